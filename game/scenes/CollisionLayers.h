#pragma once
// Collision categories of the arena. Bullets pair only with walls, enemies and training targets,
// never with each other or the ship, which keeps the broad phase cheap with hundreds of shots in
// flight. Pickups drift inside the walls and meet only the ship and each other.
#include <cstdint>

namespace swarmfire::layers {

constexpr uint16_t kWall = 1 << 0;
constexpr uint16_t kShip = 1 << 1;
constexpr uint16_t kVirus = 1 << 2;
constexpr uint16_t kBullet = 1 << 3;
constexpr uint16_t kEffect = 1 << 4;
constexpr uint16_t kPickup = 1 << 5;
constexpr uint16_t kGrenade = 1 << 6;
constexpr uint16_t kTarget = 1 << 7;
// The boss's protectors fly through walls and each other, by the hundred.
constexpr uint16_t kProtector = 1 << 8;

constexpr uint16_t kBulletMask = kWall | kVirus | kTarget | kProtector;
constexpr uint16_t kVirusMask = kWall | kShip | kVirus | kBullet | kEffect;
constexpr uint16_t kShipMask = kWall | kVirus | kPickup | kTarget | kProtector;
constexpr uint16_t kWallMask = kShip | kVirus | kBullet | kPickup | kGrenade;
constexpr uint16_t kEffectMask = kVirus | kTarget | kProtector;
constexpr uint16_t kPickupMask = kWall | kShip | kPickup;
constexpr uint16_t kGrenadeMask = kWall;
constexpr uint16_t kTargetMask = kShip | kBullet | kEffect;
constexpr uint16_t kProtectorMask = kShip | kBullet | kEffect;

}  // namespace swarmfire::layers
