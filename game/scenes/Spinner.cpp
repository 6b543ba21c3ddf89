/*
 * Turns its object by speed times frame time, whatever the frame rate.
 */
#include "game/scenes/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace swarmfire {

void Spinner::Update() {
  transform().SetLocalRotation(transform().localRotation() + speed * engine::Time::deltaTime());
}

}  // namespace swarmfire
