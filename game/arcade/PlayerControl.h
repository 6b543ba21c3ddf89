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
  std::shared_ptr<engine::AudioClip> somTiro;
  engine::Slider* slEnergia = nullptr;
  /// Bullet template per "shot" level.
  std::vector<const engine::Prefab*> bullets;
  engine::Ref<engine::GameObject> MuzzleFlash;
  engine::Ref<engine::GameObject> TelaGameOver, TelaGamePlay;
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

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;
  static void RegisterStatics();

 private:
  void SetWallFlag(const std::string& tag, bool touching);
  void ShowMuzzleFlash(bool shown);
};

}  // namespace swarmfire
