#pragma once
// The watch-an-advertisement-for-10-coins button. The button turns interactable once an
// advertisement has loaded and stays so; one advertisement is loaded per component life.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/frontend/AdUnitIds.h"

namespace engine {
class Advert;
class AudioClip;
class Button;
}  // namespace engine

namespace swarmfire {

class GoogleRewardScript : public engine::Component {
 public:
  static constexpr int kRecompensa = 10;

  std::shared_ptr<engine::Advert> _rewardedAd;
  engine::GameObject* telaAward = nullptr;
  engine::GameObject* btnAd = nullptr;
  engine::GameObject* imgBlock = nullptr;
  std::shared_ptr<engine::AudioClip> gotCoinsAudio;
  std::string adIDAndroid = AdUnitIds::kRewardedAndroid;
  std::string adIDIPhone = AdUnitIds::kRewardedIos;
  bool isReady = false;
  std::string adIDFinal;
  engine::Button* adButton = nullptr;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  /// Shows the loaded advertisement; nothing when none can be shown.
  void ShowAd();
  /// The advertisement paid out: 10 coins, the coin sound, and the reward panel 0.5 s later.
  void RewardPlayer();

 private:
  engine::Routine MostrarTelaAward();
};

}  // namespace swarmfire
