#pragma once
// Fades a full-screen white image in or out; the usual flash is Fade(true, 1) then Fade(false, 1).
// The player's flash setting dims the image (or keeps it clear); the fade itself runs the same.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UiImage;
}

namespace swarmfire {

class FadeManager : public engine::Component {
 public:
  /// The fader of the latest scene that has one.
  static FadeManager* Instance();
  engine::Ref<engine::UiImage> img;
  bool isFading = false;
  float transition = 0;
  bool isShowing = false;
  float duration = 0;
  /// The image's strongest alpha, from the flash setting when the fader wakes.
  float intensidade = 1;

  void Fade(bool showing, float duration);

  void Awake() override;
  void FixedUpdate() override;

 private:
  static engine::Ref<FadeManager> instance_;
};

}  // namespace swarmfire
