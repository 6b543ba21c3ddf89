#include "engine/services/AdCountdown.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace engine {

void AdCountdown::Update() {
  if (finished_) return;
  secondsLeft -= Time::unscaledDeltaTime();
  const bool pt = System::Language() == "Portuguese";  // the platform's own texts follow the device
  if (secondsLeft > 0) {
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " s";
    if (status) status->SetText((pt ? "Recompensa em " : "Reward in ") + seconds);
    return;
  }
  finished_ = true;
  if (status) status->SetText(onFinished ? (pt ? "Recompensa recebida" : "Reward granted") : "");
  if (GameObject* c = close.get()) c->SetActive(true);
  // Paid after the state above, so a reward that throws cannot leave the player without a way out.
  if (onFinished) onFinished();
}

}  // namespace engine
