/*
 * Takes the length of the animator's current state as a countdown and destroys its own object when
 * it runs out; without an animator that is the first physics step.
 */
#include "game/arcade/ScriptExplosao.h"

#include "engine/core/World.h"
#include "engine/render/Animator.h"

namespace swarmfire {

void ScriptExplosao::Start() {
  anim = GetComponent<engine::Animator>();
  timer = anim ? anim->currentStateLength() : 0;
}

void ScriptExplosao::FixedUpdate() {
  timer -= engine::Time::fixedDeltaTime();
  if (timer <= 0) engine::Destroy(gameObject());
}

}  // namespace swarmfire
