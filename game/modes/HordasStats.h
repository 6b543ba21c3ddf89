#pragma once
// The ship's side of horde mode: three lives, lost to unprotected touches of portal viruses and
// mini-bosses, a respawn under a flash and a shield, the eliminations label, and the death once
// the last life is gone.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Label;
class Transform;
}  // namespace engine

namespace swarmfire {

class CameraShake;
class FadeManager;
class SoundManager;

class HordasStats : public engine::Component {
 public:
  engine::Ref<engine::GameObject> telaGameOver;
  /// The shield given at each respawn.
  const engine::Prefab* escudo = nullptr;
  const engine::Prefab* ExplosaoGameOver = nullptr;
  engine::Ref<engine::GameObject> TelaGamePlay;
  engine::Label* txtNumKills = nullptr;
  engine::Label* txtLife = nullptr;
  std::vector<engine::Ref<engine::GameObject>> Respawns;
  std::shared_ptr<engine::AudioClip> somGameOver, somExplosaoPlayer, somHitPortal;
  engine::Transform* tf = nullptr;
  /// Lives left.
  int qtdVidas = 3;
  std::string lingua;
  /// Eliminations in this run.
  static int qtdKills;
  engine::Ref<SoundManager> emissor;
  engine::Ref<CameraShake> cs;
  engine::Ref<FadeManager> fm;

  /// Back at a random respawn point, under a white flash and a fresh shield.
  void Respawnar();
  /// The last life: the run ends at once, the ship blows up after 2 s, the panel opens after 3.3 s.
  engine::Routine GameOver();

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void RegisterStatics();

 private:
  void Tocar(const std::shared_ptr<engine::AudioClip>& clip, float volume);
};

}  // namespace swarmfire
