/*
 * Moves the virus along two slow sine waves around its starting point while a random countdown
 * runs, then starts its farewell and a delayed destruction.
 */
#include "game/frontend/MovimentoVirusMenu.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "game/frontend/MuteSwitch.h"

namespace swarmfire {

namespace {
// The result is -1 or 1 and never 0, which would stop the sway on that axis.
int Sinal() { return engine::Random::Range(0, 2) == 0 ? -1 : 1; }
}  // namespace

void MovimentoVirusMenu::Start() {
  const engine::Vec3 p = transform().position();
  localX = p.x;
  localY = p.y;
  multX = Sinal();
  multY = Sinal();
  timer = engine::Random::Range(15.0f, 60.0f);
}

void MovimentoVirusMenu::FixedUpdate() {
  const float t = engine::Time::time();
  // The sway reaches 1 unit sideways over about 50 s and 2 units vertically over about 38 s.
  transform().SetPosition({localX + std::sin(t * 0.125f) * static_cast<float>(multX),
                           localY + 2 * std::sin(t / 6) * static_cast<float>(multY), 0});
  timer -= engine::Time::fixedDeltaTime();
  if (timer >= 0.25f || destruido) return;
  // Fixed steps go on during the 0.35 s before destruction; the flag keeps the farewell from
  // repeating.
  destruido = true;
  gameObject().world().Destroy(gameObject(), 0.35f);
  if (animator) animator->SetBool("bye", true);
  if (MuteSwitch::isMuted && somSpawn) engine::AudioSource::PlayClipAtPoint(somSpawn, transform().position(), 1);
}

}  // namespace swarmfire
