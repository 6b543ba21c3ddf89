#pragma once
// A notification badge on a menu button: visible until it has been tapped `valorNotifica` times,
// counted in saved data ("not" + id) across launches.
#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

namespace swarmfire {

class ScriptNotificacao : public engine::Component {
 public:
  int idNotifica = 0;
  int valorNotifica = 1;
  engine::UiImage* img = nullptr;

  /// Counts a tap and hides the badge, while taps are still below `valorNotifica`.
  void CliqueNotifica();

  void Start() override;

 private:
  void Esconder();
};

}  // namespace swarmfire
