/*
 * Runs the shield as a countdown kept in static state: enabling the object refills the timer and
 * raises the flag, physics steps drain it into the bar, and the step that uses it up lowers the
 * flag and deactivates the object.
 */
#include "game/arcade/DesativadorShield.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Slider.h"
#include "game/frontend/MuteSwitch.h"

namespace swarmfire {

float DesativadorShield::timerOficial = 0;
float DesativadorShield::timer = 0;
bool DesativadorShield::isShield = false;

void DesativadorShield::Awake() {
  anim = GetComponent<engine::Animator>();
  float length = anim ? anim->currentStateLength() : 0;
  // An animation state of 4 s gives an 8 s shield; without an animator the length is 0 and the
  // first physics step ends the shield.
  timerOficial = timerSlider = 2 * length;
}

void DesativadorShield::OnEnable() {
  isShield = true;
  timer = timerOficial;
  MostrarBarra(true);
  if (auto* source = GetComponent<engine::AudioSource>()) {
    // A true flag means full volume here; with false the clip still plays, but silently.
    source->SetVolume(MuteSwitch::isMuted ? 1 : 0);
    source->Play();
  }
}

void DesativadorShield::FixedUpdate() {
  timer -= engine::Time::fixedDeltaTime();
  if (slTimer && timerSlider > 0) slTimer->SetValue(timer / timerSlider);
  if (timer > 0) return;
  isShield = false;
  MostrarBarra(false);
  gameObject().SetActive(false);
}

void DesativadorShield::MostrarBarra(bool shown) {
  if (slTimer) slTimer->gameObject().SetActive(shown);
}

void DesativadorShield::RegisterStatics() {
  engine::RunState::Add("DesativadorShield.isShield", &isShield);
  engine::RunState::Add("DesativadorShield.timer", &timer);
  engine::RunState::Add("DesativadorShield.timerOficial", &timerOficial);
}

}  // namespace swarmfire
