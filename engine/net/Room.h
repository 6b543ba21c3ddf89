#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/Messages.h"
#include "engine/net/PeerId.h"

namespace engine::net {

// One room's state on the relay. The rules that change it live in RelayCore.
struct Room {
  struct Member {
    PeerId peer = 0;
    std::int32_t actor = 0;
    PropertyTable properties;
  };
  struct Object {
    std::string path;
    std::int32_t owner = 0;  // actor, or kRoomOwner
    TransformState state;
    std::uint64_t order = 0;  // spawn order, for replay to late joiners
  };
  struct PendingTransform {
    std::int32_t actor = 0;
    TransformEntry entry;
  };

  std::string name;
  std::int32_t maxPlayers = 0;
  bool open = true, visible = true;
  std::vector<Member> members;  // join order; actor numbers only grow
  std::int32_t hostActor = 0;
  std::int32_t nextActor = 1;
  std::int32_t scene = -1;
  PropertyTable properties;
  std::unordered_map<ViewId, Object> objects;
  std::uint64_t nextObjectOrder = 0;
  std::vector<PendingTransform> pendingTransforms;  // one per view, latest state
  std::unordered_map<ViewId, std::size_t> pendingIndex;

  Member* FindMember(std::int32_t actor);
  bool IsFull() const { return members.size() >= static_cast<std::size_t>(maxPlayers); }
  std::vector<PeerId> Peers(std::int32_t except = 0) const;
};

}  // namespace engine::net
