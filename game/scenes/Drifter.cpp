/*
 * Gives a decorative object a random place and velocity once, then moves it every frame and brings
 * it back on the opposite side when it leaves the view.
 */
#include "game/scenes/Drifter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace swarmfire {

void Drifter::Awake() {
  velocity = engine::Vec2{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
  transform().SetPosition({engine::Random::Range(-halfWidth, halfWidth), engine::Random::Range(-halfHeight, halfHeight)});
}

void Drifter::Update() {
  engine::Vec3 p = transform().position() + engine::Vec3(velocity * engine::Time::deltaTime());
  // Shifts by a full width, keeping the overshoot: x 17.2 with half 17 becomes -16.8.
  auto wrap = [](float v, float half) { return v > half ? v - 2 * half : (v < -half ? v + 2 * half : v); };
  transform().SetPosition({wrap(p.x, halfWidth), wrap(p.y, halfHeight), p.z});
}

}  // namespace swarmfire
