#pragma once
// A bomb pickup: when the ship touches it, it goes off with its explosion, sound, shake and
// (for some kinds) a white flash, and reports the achievement of its kind.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace swarmfire {

class CameraShake;
class FadeManager;
class SoundManager;

class BombTrigger : public engine::Component {
 public:
  const engine::Prefab* Explosao = nullptr;
  bool flashScreen = false;
  bool shake = true;
  std::shared_ptr<engine::AudioClip> somExplosao;
  /// "bomb", "cluster" or "raio" (lightning).
  std::string nomeBomba;
  engine::Ref<FadeManager> fm;
  engine::Ref<CameraShake> cs;
  engine::Ref<SoundManager> emissor;
  bool isTraining = false;

  /// Goes off once per showing, whichever of the ship and the bomb hears of the touch first.
  void Explodir();
  void VerificarConquista() const;

  void Awake() override;
  void OnEnable() override { explodiu_ = false; }
  void Start() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  bool explodiu_ = false;
};

}  // namespace swarmfire
