/*
 * Linear scans of the member list. Peers keeps join order, and its default exception 0 leaves
 * nobody out, as actor numbers start at 1.
 */
#include "engine/net/Room.h"

namespace engine::net {

Room::Member* Room::FindMember(std::int32_t actor) {
  for (Member& m : members)
    if (m.actor == actor) return &m;
  return nullptr;
}

std::vector<PeerId> Room::Peers(std::int32_t except) const {
  std::vector<PeerId> peers;
  peers.reserve(members.size());
  for (const Member& m : members)
    if (m.actor != except) peers.push_back(m.peer);
  return peers;
}

}  // namespace engine::net
