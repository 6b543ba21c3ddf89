#pragma once
// Runs a full-screen advertisement: a rewarded one counts down in real seconds (the game may be
// paused under it), then pays and shows its close control; an interstitial can be closed at once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Label;

class AdCountdown : public Component {
 public:
  /// Object names, for scripts and dumps.
  static constexpr const char* kName = "Advert";
  static constexpr const char* kStatus = "Advert.Status";
  static constexpr const char* kCloseButton = "Advert.Close";

  float secondsLeft = 0;
  std::function<void()> onFinished;
  Label* status = nullptr;
  Ref<GameObject> close;

  void Update() override;

 private:
  bool finished_ = false;
};

}  // namespace engine
