// Fan-out through the relay beside plain ENet forwarding, in the same run: deliveries per
// second under bursts sent and received by several client threads (so the server thread, not
// the clients, is what saturates), the server thread's CPU time per delivery, and the latency
// of one message through the server.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <pthread.h>
#include <span>
#include <time.h>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "BareFanoutServer.h"
#include "engine/net/Codec.h"
#include "engine/net/EnetLibrary.h"
#include "engine/net/Limits.h"
#include "engine/net/RelayServer.h"

using namespace engine::net;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kRoomSize = 4;
const Clock::time_point kEpoch = Clock::now();
std::int32_t MicrosNow() {
  return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - kEpoch).count());
}

enum class Server { Relay, BareEnet };

// A server on its own thread and raw ENet clients in rooms of four, all serviced here.
class Rig {
 public:
  Rig(Server kind, std::size_t clients) : kind_(kind) {
    EnetLibrary::Acquire();
    spdlog::set_level(spdlog::level::warn);
    std::uint16_t port;
    if (kind == Server::Relay) {
      RelayConfig config;
      config.port = 0;
      config.peersPerAddress = 4000;
      relay_ = std::make_unique<RelayServer>(config);
      relay_->Bind();
      port = relay_->Port();
      thread_ = std::thread([this] { relay_->Run(stop_); });
    } else {
      bare_ = std::make_unique<BareFanoutServer>(kRoomSize);
      bare_->Bind();
      port = bare_->Port();
      thread_ = std::thread([this] { bare_->Run(stop_); });
    }
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    for (std::size_t i = 0; i < clients; ++i) {
      Client c;
      c.host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
      c.peer = enet_host_connect(c.host, &address, kChannelCount, kProtocolVersion);
      clients_.push_back(c);
      // Connect one at a time so the bare server groups them in order too.
      WaitUntil([&] { return clients_.back().connected; });
      if (kind == Server::Relay) {
        const std::string room = "BENCH_" + std::to_string(i / kRoomSize);
        if (i % kRoomSize == 0) Send(clients_.back(), request::CreateRoom{room, kRoomSize, true, false});
        else Send(clients_.back(), request::JoinRoom{room});
        WaitUntil([&] { return clients_.back().joined; });
      }
    }
  }
  ~Rig() {
    for (Client& c : clients_) {
      enet_peer_disconnect_now(c.peer, 0);
      enet_host_destroy(c.host);
    }
    stop_ = true;
    thread_.join();
    relay_.reset();
    bare_.reset();
    EnetLibrary::Release();
  }

  // Every client sends count remote calls to its room; returns once all have arrived. Each of
  // `threads` threads sends for and services its own whole rooms.
  void Burst(int count, std::size_t threads) {
    const std::size_t rooms = clients_.size() / kRoomSize;
    const std::size_t perThread = (rooms + threads - 1) / threads * kRoomSize;
    std::vector<std::thread> workers;
    for (std::size_t first = 0; first < clients_.size(); first += perThread) {
      std::span<Client> mine(clients_.begin() + static_cast<std::ptrdiff_t>(first),
                             std::min(perThread, clients_.size() - first));
      workers.emplace_back([this, mine, count] {
        for (Client& c : mine) c.received = 0;
        for (Client& c : mine)
          for (int i = 0; i < count; ++i) Send(c, Call());
        const int want = count * static_cast<int>(kRoomSize - 1);
        WaitUntil(mine, [&] { return std::all_of(mine.begin(), mine.end(), [&](const Client& c) { return c.received >= want; }); });
      });
    }
    for (std::thread& w : workers) w.join();
  }

  // CPU seconds the server thread has used so far.
  double ServerCpuSeconds() {
    clockid_t clock;
    timespec t{};
    if (pthread_getcpuclockid(thread_.native_handle(), &clock) != 0 || clock_gettime(clock, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }

  // One call from the first client; the latencies seen by its room-mates.
  void Ping(std::vector<double>& latencies) {
    for (Client& c : clients_) c.received = 0;
    Send(clients_[0], Call());
    WaitUntil([&] { return std::all_of(clients_.begin() + 1, clients_.begin() + kRoomSize, [](const Client& c) { return c.received > 0; }); });
    for (std::size_t i = 1; i < kRoomSize; ++i) latencies.push_back(clients_[i].lastLatencyUs);
  }

 private:
  struct Client {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool connected = false, joined = false;
    int received = 0;
    double lastLatencyUs = 0;
  };

  static ClientMessage Call() { return request::Rpc{1, "RPC_Bench", RpcTarget::All, {std::int32_t{0}, MicrosNow()}}; }

  void Send(Client& c, const ClientMessage& m) {
    const auto bytes = Codec::EncodeRequest(m);
    enet_peer_send(c.peer, kReliableChannel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(c.host);
  }

  // The bare server forwards the request bytes; the relay sends its own event.
  void Receive(Client& c, const ENetPacket& packet) {
    const Arguments* args = nullptr;
    Decoded<ServerMessage> event;
    Decoded<ClientMessage> request;
    if (kind_ == Server::Relay) {
      event = Codec::DecodeEvent(packet.data, packet.dataLength);
      if (!event.message) return;
      if (std::holds_alternative<event::Joined>(*event.message)) c.joined = true;
      if (const auto* rpc = std::get_if<event::Rpc>(&*event.message)) args = &rpc->args;
    } else {
      request = Codec::DecodeRequest(packet.data, packet.dataLength);
      if (request.message)
        if (const auto* rpc = std::get_if<request::Rpc>(&*request.message)) args = &rpc->args;
    }
    if (!args) return;
    ++c.received;
    c.lastLatencyUs = MicrosNow() - std::get<std::int32_t>((*args)[1]);
  }

  template <typename Done>
  void WaitUntil(Done done) { WaitUntil(clients_, done); }

  template <typename Done>
  void WaitUntil(std::span<Client> clients, Done done) {
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (!done()) {
      for (Client& c : clients) {
        ENetEvent e;
        while (enet_host_service(c.host, &e, 0) > 0) {
          if (e.type == ENET_EVENT_TYPE_CONNECT) c.connected = true;
          if (e.type == ENET_EVENT_TYPE_RECEIVE) {
            Receive(c, *e.packet);
            enet_packet_destroy(e.packet);
          }
        }
      }
      if (Clock::now() > end) throw std::runtime_error("bench: timed out waiting for the server");
    }
  }

  Server kind_;
  std::unique_ptr<RelayServer> relay_;
  std::unique_ptr<BareFanoutServer> bare_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<Client> clients_;
};

// Arguments: clients, client threads. server_busy near 1 means the server thread is saturated.
void FanOut(benchmark::State& state, Server kind) {
  const auto clients = static_cast<std::size_t>(state.range(0));
  const auto threads = static_cast<std::size_t>(state.range(1));
  constexpr int kBurst = 50;
  Rig rig(kind, clients);
  const double cpuBefore = rig.ServerCpuSeconds();
  const auto wallBefore = Clock::now();
  for (auto _ : state) rig.Burst(kBurst, threads);
  const double cpu = rig.ServerCpuSeconds() - cpuBefore;
  const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
  const auto deliveries = state.iterations() * static_cast<std::int64_t>(clients * kBurst * (kRoomSize - 1));
  state.SetItemsProcessed(deliveries);
  state.counters["server_cpu_ns_per_delivery"] = cpu * 1e9 / static_cast<double>(deliveries);
  state.counters["server_busy"] = cpu / wall;
}

void Latency(benchmark::State& state, Server kind) {
  Rig rig(kind, kRoomSize);
  std::vector<double> latencies;
  for (auto _ : state) rig.Ping(latencies);
  std::sort(latencies.begin(), latencies.end());
  state.counters["p50_us"] = latencies[latencies.size() / 2];
  state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
}

double Minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

void FanOutCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"clients", "threads"})->Args({64, 1})->Args({64, 4})->Args({256, 4})->Args({256, 8});
  b->Repetitions(5)->ComputeStatistics("min", Minimum)->ReportAggregatesOnly(true)->UseRealTime();
}

BENCHMARK_CAPTURE(FanOut, Relay, Server::Relay)->Apply(FanOutCases);
BENCHMARK_CAPTURE(FanOut, BareEnet, Server::BareEnet)->Apply(FanOutCases);
BENCHMARK_CAPTURE(Latency, Relay, Server::Relay)->Iterations(2000)->Repetitions(5)->ComputeStatistics("min", Minimum)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK_CAPTURE(Latency, BareEnet, Server::BareEnet)->Iterations(2000)->Repetitions(5)->ComputeStatistics("min", Minimum)->ReportAggregatesOnly(true)->UseRealTime();

// The relay's and the bare server's repetitions run in random interleaved order unless told
// otherwise, so both see the same machine.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
