#pragma once

#include <cstdint>
#include <string>

#include "engine/net/Messages.h"

namespace engine::net {

// A network-spawned object as this client knows it.
struct NetObject {
  ViewId view = 0;
  std::string path;
  std::int32_t owner = 0;  // actor, or kRoomOwner
  TransformState state;
};

}  // namespace engine::net
