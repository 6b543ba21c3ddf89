#pragma once

#include <cstdint>

namespace engine::net {

// Network object ids. A spawned object's id carries the spawning actor in its upper half,
// so a client can name its objects at once and the relay can check the claim. Ids with an
// upper half of 0 belong to views placed in scenes (the same on every peer).
using ViewId = std::uint64_t;

inline constexpr ViewId MakeViewId(std::int32_t actor, std::uint32_t sequence) {
  return (static_cast<ViewId>(static_cast<std::uint32_t>(actor)) << 32) | sequence;
}
inline constexpr std::int32_t ViewActor(ViewId id) { return static_cast<std::int32_t>(id >> 32); }
inline constexpr bool IsSceneView(ViewId id) { return (id >> 32) == 0; }

// Owner value of objects that belong to the room rather than to a player.
inline constexpr std::int32_t kRoomOwner = 0;

}  // namespace engine::net
