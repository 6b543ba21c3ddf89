// A stream of requests from four connections, cut from the input: the relay's rules never
// crash, whatever the order, and never send to a connection that is gone.
#include <cstdint>
#include <cstdlib>
#include <set>

#include <spdlog/spdlog.h>

#include "engine/net/Codec.h"
#include "engine/net/RelayCore.h"

using namespace engine::net;

namespace {

class CheckingOutbox : public RelayOutbox {
 public:
  void Send(const std::vector<PeerId>& to, const ServerMessage& message, bool) override {
    for (PeerId p : to)
      if (!connected.contains(p)) std::abort();
    Codec::EncodeEvent(message);
  }
  std::set<PeerId> connected;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  spdlog::set_level(spdlog::level::off);
  RelayStats stats;
  CheckingOutbox out;
  RelayCore core(3, out, stats);
  // Each record: one byte (peer in the low 2 bits, 0xF0 = disconnect and reconnect), one
  // length byte, then that many bytes of request.
  std::size_t i = 0;
  PeerId generation[4] = {1, 2, 3, 4};
  for (PeerId p : generation) {
    out.connected.insert(p);
    core.Connect(p);
  }
  while (i + 2 <= size) {
    const std::uint8_t head = data[i], length = data[i + 1];
    i += 2;
    PeerId& peer = generation[head & 3];
    if ((head & 0xF0) == 0xF0) {
      core.Disconnect(peer);
      out.connected.erase(peer);
      peer += 4;
      out.connected.insert(peer);
      core.Connect(peer);
    }
    const std::size_t n = std::min<std::size_t>(length, size - i);
    const auto decoded = Codec::DecodeRequest(data + i, n);
    i += n;
    if (decoded.message) core.Handle(peer, *decoded.message);
    if (head & 0x08) core.FlushTransforms();
  }
  return 0;
}
