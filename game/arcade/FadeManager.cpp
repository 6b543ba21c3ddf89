/*
 * Fade sets the starting point and direction; physics steps then move transition linearly and
 * write it as the image's alpha until it passes the end.
 */
#include "game/arcade/FadeManager.h"

#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/shared/Conforto.h"

namespace swarmfire {

engine::Ref<FadeManager> FadeManager::instance_;

FadeManager* FadeManager::Instance() { return instance_.get(); }

void FadeManager::Awake() {
  instance_ = this;
  intensidade = IntensidadeConforto(Chaves::reduzirFlash);
}

void FadeManager::Fade(bool showing, float newDuration) {
  duration = newDuration;
  isShowing = showing;
  isFading = true;
  transition = showing ? 0.0f : 1.0f;
}

void FadeManager::FixedUpdate() {
  if (!isFading) return;
  // A duration of 0 gives a step of 2, which passes either end at once, so the fade finishes in
  // one step.
  float step = duration > 0 ? engine::Time::fixedDeltaTime() / duration : 2.0f;
  transition += isShowing ? step : -step;
  if (img) img->color = engine::Color(1, 1, 1, engine::Clamp(transition, 0, 1) * intensidade);
  if (transition > 1 || transition < 0) isFading = false;
}

}  // namespace swarmfire
