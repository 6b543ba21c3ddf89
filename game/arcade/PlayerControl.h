#pragma once
// The single-player ship: steering with the joystick, stopping at the arena walls, the shot
// energy bar and automatic fire, plus the run-wide statics of the ship.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Joystick;
class Rigidbody2D;
class Slider;
}  // namespace engine

namespace swarmfire {

class CameraShake;
class FadeManager;
class SoundManager;

class PlayerControl : public engine::Component {
 public:
  float veloMovimento = 5;
  bool isTraining = false;
  engine::Ref<FadeManager> fm;
  engine::Rigidbody2D* rb = nullptr;
  engine::Ref<CameraShake> cs;
  engine::Ref<SoundManager> emissor;
  float auxTimer = 0;
  float refenergiaTiro = 100;
  float energiaAtual = 0;
  float veloCarreg = 1;
  bool tocandoCima = false, tocandoBaixo = false, tocandoEsquerda = false, tocandoDireita = false;
  std::shared_ptr<engine::AudioClip> somGameOver, somExplosaoPlayer, somTiro, somDina;
  engine::Slider* slEnergia = nullptr;
  /// Bullet template per "shot" level.
  std::vector<const engine::Prefab*> bullets;
  engine::Ref<engine::GameObject> MuzzleFlash;
  engine::Ref<engine::GameObject> TelaGameOver, TelaGamePlay;
  const engine::Prefab* ExplosaoGameOver = nullptr;
  const engine::Prefab* ExplosaoLife = nullptr;
  engine::Ref<engine::GameObject> LifeShield;
  /// Offset from the ship of the life-shield explosion.
  engine::Vec3 offSet;
  /// On the scene: the delay before the first shot and the base interval. At run time: the
  /// countdown to the next shot.
  float fireRate = 0.12f;
  engine::Joystick* joystick = nullptr;

  static int qtdGranadas;
  static int qtdDina;
  static bool atirando;
  static bool atirandoFireBall;
  static bool explodindoDina;
  static bool temUmaLife;
  static bool tirandoLife;
  static bool peganoFogo;

  /// Toggles automatic fire; switching it off hides the muzzle flash (fire control, Space).
  void ApertouAtirar();
  /// Stops automatic fire if it is on.
  void PauseDeAtirar();
  void Atirar();
  void AtualizarBarraEnergia();
  void ControladorMovimento();
  void CarregarAprimoramentos();
  /// Uses up the life shield: flash, shake, a burst at the ship.
  engine::Routine TirarVida();
  /// The death: the run ends at once, the ship blows up after 2 s, the panel opens after 3.3 s.
  engine::Routine GameOver();
  /// Sweeps every remaining virus away, one per frame at most.
  engine::Routine DestruirViruses();
  /// Ends a won boss-mode run: panel at once, viruses left frozen.
  void GanhouBossMode();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void RegisterStatics();

 private:
  void SetWallFlag(const std::string& tag, bool touching);
  /// A harmful touch: ignored once the run is over or while protected; uses the life shield,
  /// or starts the death.
  void RegraDeDano();
  void Shake(float duration, float amplitude, float frequency);
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  void ShowMuzzleFlash(bool shown);
};

}  // namespace swarmfire
