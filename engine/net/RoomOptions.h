#pragma once

#include <cstdint>

namespace engine::net {

struct RoomOptions {
  std::int32_t maxPlayers = 0;  // 0: the relay's largest room
  bool open = true;
  bool visible = true;  // offered to random joins
};

}  // namespace engine::net
