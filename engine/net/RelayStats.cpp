/*
 * Gives each refusal reason the fixed label used in log summaries, and sums the per-reason
 * counters.
 */
#include "engine/net/RelayStats.h"

namespace engine::net {

const char* RefusalName(Refusal reason) {
  switch (reason) {
    case Refusal::NotInRoom: return "not_in_room";
    case Refusal::HostOnly: return "host_only";
    case Refusal::OwnerOnly: return "owner_only";
    case Refusal::UnknownTarget: return "unknown_target";
    case Refusal::OverLimit: return "over_limit";
    case Refusal::Malformed: return "malformed";
    case Refusal::WrongChannel: return "wrong_channel";
    // Bounds loops over the reasons; it is not one itself, so it falls through to "other".
    case Refusal::kCount: break;
  }
  return "other";
}

// Reads the counters one by one, so a total taken while refusals are being counted is not an exact
// snapshot.
std::uint64_t RelayStats::RefusedTotal() const {
  std::uint64_t total = 0;
  for (const auto& count : refused) total += count.load(std::memory_order_relaxed);
  return total;
}

}  // namespace engine::net
