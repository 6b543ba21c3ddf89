/*
 * Sets one uniform scale from the starting x scale at each fixed step.
 */
#include "game/arcade/AlteradorDeTamanho.h"

#include <cmath>

#include "engine/core/World.h"

namespace swarmfire {

void AlteradorDeTamanho::Start() { baseSize = transform().localScale().x; }

void AlteradorDeTamanho::FixedUpdate() {
  float t = engine::Time::time();
  // The swing is a thirtieth of the base: 1 runs between about 0.967 and 1.033.
  float s = baseSize + baseSize * std::sin(5.5f * t) / 30;
  transform().SetLocalScale({s, s, s});
}

}  // namespace swarmfire
