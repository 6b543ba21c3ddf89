#pragma once
// Collision categories of the arena. Bullets pair only with walls and enemies, never with each
// other or the ship, which keeps the broad phase cheap with hundreds of shots in flight.
#include <cstdint>

namespace swarmfire::layers {

constexpr uint16_t kWall = 1 << 0;
constexpr uint16_t kShip = 1 << 1;
constexpr uint16_t kVirus = 1 << 2;
constexpr uint16_t kBullet = 1 << 3;
constexpr uint16_t kEffect = 1 << 4;

constexpr uint16_t kBulletMask = kWall | kVirus;
constexpr uint16_t kVirusMask = kWall | kShip | kVirus | kBullet | kEffect;
constexpr uint16_t kShipMask = kWall | kVirus;
constexpr uint16_t kWallMask = kShip | kVirus | kBullet;

}  // namespace swarmfire::layers
