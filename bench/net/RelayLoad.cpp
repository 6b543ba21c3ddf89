// swarmfire-relay-load: many clients in rooms against a relay process, checking that no
// reliable message is lost, duplicated or reordered, and measuring latency and the relay's
// CPU and memory.
#include <arpa/inet.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "engine/net/NetworkClient.h"

using namespace engine::net;
using Clock = std::chrono::steady_clock;

namespace {

// Sender and receiver live in this one process and share this epoch, so subtracting a received
// timestamp from MicrosNow() gives a one-way latency without synchronising clocks.
const Clock::time_point kEpoch = Clock::now();
std::int32_t MicrosNow() {
  return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - kEpoch).count());
}

// One simulated player.
struct LoadClient : NetworkListener {
  NetworkClient net;
  bool connected = false, joined = false, creator = false;
  ViewId ship = 0;
  // Doubles as the next sequence number: after three calls the numbers 0 to 2 are out and this is
  // 3, so the final check walks 0 to sent - 1.
  std::int32_t sent = 0;
  // Per sender actor: how many times each sequence number arrived, and the highest seen.
  std::map<std::int32_t, std::vector<std::uint8_t>> arrivals;
  std::map<std::int32_t, std::int32_t> highest;
  std::uint64_t reordered = 0, transforms = 0;
  std::vector<std::int32_t> latencies;

  void OnConnectedToMaster() override { connected = true; }
  void OnJoinedRoom() override { joined = true; }
  // Records each call from another player for the loss, duplicate and order check in main(). The
  // client's own calls are skipped because the expected total counts room-mates only.
  void OnRpc(ViewId, const std::string& name, const Arguments& args, std::int32_t sender) override {
    if (name != "RPC_Load" || args.size() != 2 || sender == net.LocalPlayer()->actor) return;
    const std::int32_t seq = std::get<std::int32_t>(args[0]);
    auto& seen = arrivals[sender];
    // Grows to cover seq and fills the gap with zeros. If 5 arrives first the size becomes 6 and
    // entries 0 to 4 stay zero until those calls arrive, which is how a loss shows later.
    if (seen.size() <= static_cast<std::size_t>(seq)) seen.resize(seq + 1, 0);
    ++seen[seq];
    // Only the first call from a sender inserts. After that, a number below the highest seen
    // counts as reordered: 0, 2, 1 gives one, and the highest stays 2. An equal number is a
    // duplicate and is left to the arrival counts.
    auto [it, fresh] = highest.try_emplace(sender, seq);
    if (!fresh) {
      if (seq < it->second) ++reordered;
      it->second = std::max(it->second, seq);
    }
    latencies.push_back(MicrosNow() - std::get<std::int32_t>(args[1]));
  }
};

struct ProcessUsage {
  double cpuSeconds = 0;
  long rssKb = 0, peakKb = 0;
};

// Reads the totals of a process from Linux's /proc. CPU time is cumulative since the process
// started, so callers take the difference of two readings.
ProcessUsage Usage(pid_t pid) {
  ProcessUsage u;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name sits in parentheses and may itself contain spaces or parentheses, so parsing
  // starts after the last ')' and the space behind it. The first field read is then number 3,
  // which is where the loop counter begins.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) { stime = std::stol(field); break; }
  }
  // The kernel reports clock ticks: at 100 ticks per second, 200 user and 50 system ticks make 2.5
  // s.
  u.cpuSeconds = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // rfind with position 0 tests for a prefix. stol skips the padding before the number and stops
    // at the unit.
    if (line.rfind("VmRSS:", 0) == 0) u.rssKb = std::stol(line.substr(6));
    if (line.rfind("VmHWM:", 0) == 0) u.peakKb = std::stol(line.substr(6));
  }
  return u;
}

// Binds to port 0 so the kernel picks a port, reads the choice back, then closes the socket so
// that the relay process can bind the same number.
std::uint16_t FreeUdpPort() {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  close(fd);
  return ntohs(a.sin_port);
}

// Runs fn(client) for every client, split over threads that each own their clients' hosts.
template <typename Fn>
void ForAll(std::vector<std::unique_ptr<LoadClient>>& clients, int threads, Fn fn) {
  // Thread t takes clients t, t + threads, t + 2 * threads and so on: with 3 threads and 8
  // clients, thread 0 gets 0, 3 and 6. No client is touched by two threads at once, so the clients
  // need no locks. The join lets the caller use them again straight after.
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      for (std::size_t i = t; i < clients.size(); i += threads) fn(*clients[i]);
    });
  for (auto& th : pool) th.join();
}

// Services every client until done() holds for all of them or the time runs out.
template <typename Done>
bool ServiceUntil(std::vector<std::unique_ptr<LoadClient>>& clients, int threads, Done done, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  // Shared by the workers and only ever lowered, so one thread running out of time makes the whole
  // call return false.
  std::atomic<bool> ok{true};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      for (;;) {
        bool all = true;
        for (std::size_t i = t; i < clients.size(); i += threads) {
          clients[i]->net.Service();
          // Once one client is not done, done() is skipped for the rest of this pass, but
          // Service() above still runs for each client in the share.
          all = all && done(*clients[i]);
        }
        // Tested before the clock, so a pass that finishes the work just after the limit still
        // counts as success. A thread leaves as soon as its own share is done.
        if (all) return;
        if (Clock::now() > end) { ok = false; return; }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  for (auto& th : pool) th.join();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"swarmfire-relay-load: load a relay with simulated rooms"};
  int clientCount = 500, roomSize = 4, threads = 4;
  double seconds = 10, transformHz = 20, rpcHz = 2;
  // By default the relay program is looked for in the directory this program was started from.
  std::string relayPath = (std::filesystem::path(argv[0]).parent_path() / "swarmfire-relay").string();
  app.add_option("--clients", clientCount)->check(CLI::Range(2, 4000))->capture_default_str();
  app.add_option("--room-size", roomSize)->check(CLI::Range(2, 16))->capture_default_str();
  app.add_option("--seconds", seconds)->check(CLI::Range(1.0, 3600.0))->capture_default_str();
  app.add_option("--transform-hz", transformHz)->check(CLI::Range(1.0, 120.0))->capture_default_str();
  app.add_option("--rpc-hz", rpcHz)->check(CLI::Range(0.1, 120.0))->capture_default_str();
  app.add_option("--threads", threads, "Client threads")->check(CLI::Range(1, 64))->capture_default_str();
  app.add_option("--relay", relayPath, "The relay program to start")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  spdlog::set_level(spdlog::level::warn);

  const std::uint16_t port = FreeUdpPort();
  const pid_t relay = fork();
  if (relay == 0) {
    // Leaves 16 peers to spare: 500 clients ask for 516. The same number is used as the
    // per-address limit, because all clients connect from loopback.
    const std::string p = std::to_string(port), peers = std::to_string(std::min(clientCount + 16, 4095));
    execl(relayPath.c_str(), relayPath.c_str(), "--port", p.c_str(), "--max-peers", peers.c_str(), "--peers-per-address",
          peers.c_str(), "--max-rooms", "4000", "--metrics", "", "--log-level", "warn", static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit ends the child without running the exit handlers or
    // flushing the stdio buffers it copied from the parent.
    _exit(127);
  }
  // Gives the relay time to start and bind its port before the clients connect.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // Held by pointer because each client registers itself as a listener on its own net, so its
  // address must stay the same while the vector grows.
  std::vector<std::unique_ptr<LoadClient>> clients;
  for (int i = 0; i < clientCount; ++i) {
    clients.push_back(std::make_unique<LoadClient>());
    clients.back()->net.AddListener(clients.back().get());
    clients.back()->net.SetTransformInterval(1.0 / transformHz);
  }
  // Ends the relay as well, so a failed run leaves no child process behind, and returns main()'s
  // exit code.
  const auto fail = [&](const char* what) {
    std::fprintf(stderr, "load: %s\n", what);
    kill(relay, SIGKILL);
    return 1;
  };
  ForAll(clients, threads, [&](LoadClient& c) { c.net.Connect("127.0.0.1", port); });
  if (!ServiceUntil(clients, threads, [](LoadClient& c) { return c.connected; }, std::chrono::seconds(30))) {
    const auto n = std::count_if(clients.begin(), clients.end(), [](const auto& c) { return c->connected; });
    std::fprintf(stderr, "load: %ld of %zu clients connected\n", static_cast<long>(n), clients.size());
    return fail("clients did not connect");
  }
  // Rounds down: 10 clients in rooms of 4 make 2 rooms, and the last 2 clients connect but never
  // join.
  const int rooms = clientCount / roomSize;
  for (int r = 0; r < rooms; ++r) {
    clients[r * roomSize]->creator = true;
    clients[r * roomSize]->net.CreateRoom("LOAD_" + std::to_string(r), RoomOptions{roomSize, true, false});
  }
  // Clients that are not creators pass at once. Every room has to exist before the others ask to
  // join it.
  if (!ServiceUntil(clients, threads, [](LoadClient& c) { return !c.creator || c.joined; }, std::chrono::seconds(30)))
    return fail("rooms were not created");
  for (int i = 0; i < rooms * roomSize; ++i)
    if (i % roomSize != 0) clients[i]->net.JoinRoom("LOAD_" + std::to_string(i / roomSize));
  // Drops the clients left over from the division, which would otherwise keep the next wait from
  // finishing. From here on client i belongs to room i / roomSize, and the final check depends on
  // that.
  clients.resize(static_cast<std::size_t>(rooms * roomSize));
  if (!ServiceUntil(clients, threads, [](LoadClient& c) { return c.joined; }, std::chrono::seconds(30))) return fail("clients did not join");
  for (auto& c : clients) c->ship = c->net.Spawn("PhotonPrefabs/PhotonPlayer", {0, 0, 0});

  // Read after connecting, joining and spawning, so the difference at the end leaves out the
  // relay's start-up cost.
  const ProcessUsage before = Usage(relay);
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      while (Clock::now() < end) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        for (std::size_t i = t; i < clients.size(); i += threads) {
          LoadClient& c = *clients[i];
          const float a = static_cast<float>(elapsed + i);
          c.net.SetTransform(c.ship, {std::cos(a) * 10, std::sin(a) * 10, a * 57.0f});
          // Spread the calls over the period so the relay sees a steady stream.
          const auto due = static_cast<std::int32_t>((elapsed + static_cast<double>(i % 97) / 97.0 / rpcHz) * rpcHz);
          while (c.sent < due) c.net.SendRpc(c.ship, "RPC_Load", RpcTarget::All, {c.sent++, MicrosNow()});
          c.net.Service();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  for (auto& th : pool) th.join();
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const ProcessUsage after = Usage(relay);
  // The predicate never holds, so this services the clients for the full second and its false
  // result is ignored. It comes after the second usage reading, which keeps this time out of the
  // CPU figure.
  ServiceUntil(clients, threads, [](LoadClient&) { return false; }, std::chrono::seconds(1));  // let the last ones land

  std::uint64_t sentTotal = 0, expected = 0, received = 0, lost = 0, duplicated = 0, reordered = 0;
  std::vector<std::int32_t> latencies;
  for (auto& c : clients) sentTotal += c->sent;
  // For each receiver, checks every number sent by each of its room-mates. If a room-mate sent 3
  // calls and the counts are 1, 0, 2, then expected grows by 3, lost by 1, duplicated by 1 and
  // received by 3, since received includes duplicates.
  for (std::size_t i = 0; i < clients.size(); ++i) {
    LoadClient& c = *clients[i];
    const std::size_t room = i / roomSize;
    for (std::size_t k = room * roomSize; k < (room + 1) * roomSize; ++k) {
      if (k == i) continue;
      const LoadClient& from = *clients[k];
      // Creates an empty entry when nothing came from this sender, so all of its calls then count
      // as lost.
      const auto& seen = c.arrivals[from.net.LocalPlayer()->actor];
      expected += from.sent;
      for (std::int32_t s = 0; s < from.sent; ++s) {
        // The list ends at the highest number that arrived, so calls missing at the tail lie
        // beyond its size.
        const int n = static_cast<std::size_t>(s) < seen.size() ? seen[s] : 0;
        lost += n == 0;
        duplicated += n > 1 ? n - 1 : 0;
        received += n;
      }
    }
    reordered += c.reordered;
    latencies.insert(latencies.end(), c.latencies.begin(), c.latencies.end());
  }
  std::sort(latencies.begin(), latencies.end());
  // Takes a sample without interpolating: for 200 sorted latencies, p99 is index 197 (0.99 * 199
  // cut down). With no samples it gives 0.
  auto pct = [&](double p) { return latencies.empty() ? 0 : latencies[static_cast<std::size_t>(p * (latencies.size() - 1))]; };
  const double cpu = after.cpuSeconds - before.cpuSeconds;
  std::printf("clients %zu in %d rooms of %d for %.1f s, transforms %.0f Hz, remote calls %.1f Hz\n", clients.size(), rooms,
              roomSize, wall, transformHz, rpcHz);
  std::printf("reliable: sent %llu, expected deliveries %llu, received %llu, lost %llu, duplicated %llu, reordered %llu\n",
              (unsigned long long)sentTotal, (unsigned long long)expected, (unsigned long long)received,
              (unsigned long long)lost, (unsigned long long)duplicated, (unsigned long long)reordered);
  std::printf("latency us: p50 %d, p99 %d, max %d\n", pct(0.5), pct(0.99), latencies.empty() ? 0 : latencies.back());
  std::printf("relay: cpu %.2f s over %.1f s (%.1f%% of one core), rss %ld KiB, peak %ld KiB\n", cpu, wall, 100 * cpu / wall,
              after.rssKb, after.peakKb);
  kill(relay, SIGTERM);
  int status = 0;
  // Waits for the relay to exit so that it isn't left as a zombie. Its exit status does not affect
  // the result.
  waitpid(relay, &status, 0);
  // 3 marks a delivery fault, apart from the 1 returned when the setup fails.
  return lost == 0 && duplicated == 0 && reordered == 0 ? 0 : 3;
}
