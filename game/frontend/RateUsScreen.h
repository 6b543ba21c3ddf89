#pragma once
// The rating prompt of the menu: shown on every tenth visit until the player rates or declines.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace swarmfire {

class RateUsScreen : public engine::Component {
 public:
  /// The store addresses, read at start from the command line (--store-id, --store-page).
  static inline std::string lojaAndroid = "org.swarmfire.game";
  static inline std::string lojaIPhone = "https://swarmfire.org/ios";

  std::string LinkParaDarRate;  // the app's store id on Android
  std::string linkIPHONE;       // the app's store page on iOS
  engine::Ref<engine::GameObject> TelaDarRate;

  /// Later: only hides the prompt.
  void CliqueRatearDps();
  /// Rate now: never asks again and opens the store page of this device.
  void RatearAgora();
  /// Never: hides the prompt for good.
  void NaoMostrarNovamente();

  void Start() override;

 private:
  void Esconder();
};

}  // namespace swarmfire
