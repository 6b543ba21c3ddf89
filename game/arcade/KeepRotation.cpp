/*
 * Writes the rotation noted in Awake back after each frame's Updates may have turned the parent.
 */
#include "game/arcade/KeepRotation.h"

#include "engine/core/GameObject.h"

namespace swarmfire {

void KeepRotation::Awake() { rotation = transform().rotation(); }

void KeepRotation::LateUpdate() { transform().SetRotation(rotation); }

}  // namespace swarmfire
