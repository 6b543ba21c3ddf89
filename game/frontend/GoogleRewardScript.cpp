/*
 * Offers a rewarded advertisement and pays coins for it. Awake locks the button, Start requests
 * the advertisement, and FixedUpdate unlocks the button once the loaded one can be shown. ShowAd
 * passes a callback that leads to RewardPlayer, which adds the coins and starts the delayed award
 * screen.
 */
#include "game/frontend/GoogleRewardScript.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"
#include "game/frontend/MuteSwitch.h"
#include "game/shared/Chaves.h"
#include "game/shared/RegrasSalvas.h"

namespace swarmfire {

void GoogleRewardScript::Awake() {
  adButton = btnAd ? btnAd->GetComponent<engine::Button>() : nullptr;
  // Locked until an advertisement is ready, so an early click has nothing to act on.
  if (adButton) adButton->interactable = false;
}

void GoogleRewardScript::Start() {
  adIDFinal = engine::AdNetwork::ChooseUnitId(adIDAndroid, adIDIPhone, adIDFinal);
  engine::AdNetwork::Load(engine::AdFormat::Rewarded, adIDFinal,
                          [self = engine::Ref<GoogleRewardScript>(this)](std::shared_ptr<engine::Advert> ad,
                                                                        const std::string& error) {
                            // On failure isReady and _rewardedAd are left as they were, so this
                            // load does not unlock the button.
                            if (!ad || !error.empty()) {
                              spdlog::error("Rewarded ad failed to load an ad with error : {}", error);
                              return;
                            }
                            spdlog::debug("Rewarded ad loaded with response : {}", ad->ResponseInfo());
                            GoogleRewardScript* me = self.get();
                            if (!me) return;
                            me->_rewardedAd = std::move(ad);
                            me->isReady = true;
                          });
}

void GoogleRewardScript::FixedUpdate() {
  // Polled at each fixed step because loading ends at an unknown time. This only ever unlocks the
  // button, which is why ShowAd checks CanShow again.
  if (isReady && _rewardedAd && _rewardedAd->CanShow() && adButton) adButton->interactable = true;
}

void GoogleRewardScript::ShowAd() {
  if (!_rewardedAd || !_rewardedAd->CanShow()) return;
  _rewardedAd->Show(*engine::World::Current(), [self = engine::Ref<GoogleRewardScript>(this)] {
    // The component may be destroyed while the advertisement is on screen; in that case no reward
    // is paid.
    if (GoogleRewardScript* me = self.get()) me->RewardPlayer();
  });
}

void GoogleRewardScript::RewardPlayer() {
  // The coins are added before the award screen's half-second wait, so the credit does not depend
  // on that routine finishing.
  RegrasSalvas::Somar(Chaves::Moedas, kRecompensa);
  if (MuteSwitch::isMuted && gotCoinsAudio) engine::AudioSource::PlayClipAtPoint(gotCoinsAudio, {0, 0, 0}, 1);
  StartRoutine(MostrarTelaAward());
}

engine::Routine GoogleRewardScript::MostrarTelaAward() {
  co_await engine::Wait(0.5f);
  if (imgBlock) imgBlock->SetActive(true);
  if (telaAward) telaAward->SetActive(true);
}

}  // namespace swarmfire
