/*
 * Pauses the game through a time scale of 0 until ViuTuto restores it and saves the key that makes
 * later starts skip the tutorial.
 */
#include "game/modes/ScriptTutoHorda.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void ScriptTutoHorda::Start() {
  if (Chaves::tutoHorda.Existe()) return;
  engine::Time::SetTimeScale(0);
  if (telaTuto) telaTuto->SetActive(true);
}

void ScriptTutoHorda::ViuTuto() {
  if (telaTuto) telaTuto->SetActive(false);
  engine::Time::SetTimeScale(1);
  Chaves::tutoHorda.Gravar(1);
}

}  // namespace swarmfire
