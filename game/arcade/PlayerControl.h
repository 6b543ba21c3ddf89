#pragma once
// The single-player ship: steering with the joystick, stopping at the arena walls, the shot
// energy bar and automatic fire, the special weapons and pickups, plus the run-wide statics of
// the ship.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Joystick;
class Label;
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
  /// Fireballs still to be fired in the running volley.
  int qtdFireBall = 0;
  /// Presses of the grenade / dynamite control with none left.
  int apertouGranada = 0, apertouDina = 0;
  std::shared_ptr<engine::AudioClip> somGameOver, somExplosaoPlayer, somFire, somPickUpGranada, somTiro, somFireBall,
      somBleep, somDina, somLifePickUp;
  engine::Slider* slEnergia = nullptr;
  engine::Label* txtNumGranada = nullptr;
  engine::Label* txtNumDina = nullptr;
  /// Bullet template per "shot" level.
  std::vector<const engine::Prefab*> bullets;
  /// The force-shield visual; showing it starts the shield.
  engine::Ref<engine::GameObject> forceShield;
  const engine::Prefab* Granada = nullptr;
  engine::Ref<engine::GameObject> MuzzleFlash;
  engine::Ref<engine::GameObject> TelaGameOver, TelaGamePlay;
  const engine::Prefab* ExplosaoGameOver = nullptr;
  const engine::Prefab* Fire = nullptr;
  const engine::Prefab* FireBall = nullptr;
  const engine::Prefab* ExplosaoDina = nullptr;
  const engine::Prefab* ExplosaoLife = nullptr;
  engine::Ref<engine::GameObject> BrilhoDina, LifeShield;
  /// Offset from the ship of the dynamite and life-shield explosions.
  engine::Vec3 offSet;
  /// On the scene: the delay before the first shot and the base interval. At run time: the
  /// countdown to the next shot.
  float fireRate = 0.12f;
  /// Grenade throw force.
  float VeloGranada = 200;
  engine::Joystick* joystick = nullptr;
  /// Fire-boost timer bar.
  engine::Slider* slFire = nullptr;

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
  /// Spends one charge of each owned perk: a life shield, 5 dynamite, 5 grenades.
  void CarregarPerks();
  /// Shows the grenade and dynamite stocks on their counters.
  void AtualizarQtdGranada();
  /// Throws a grenade backwards (grenade control, G key); with none, counts towards the
  /// tenth-press achievement.
  void LancarGranada();
  /// Lights a dynamite charge unless a countdown runs; with none, counts the press.
  void ExplodirDina();
  /// Five bleeps with the glow, then the blast where the ship is.
  engine::Routine AtivarDina();
  engine::Routine DesativarLuz(float seconds);
  /// The fire boost: fast, untouchable, a trail of fire.
  engine::Routine PegouFogo();
  /// Fires qtdFireBall fireballs, one a second after the first 0.5 s.
  engine::Routine AtiradorFireBall();
  /// Hides a training pickup for 3 s.
  engine::Routine DesativarPickUp(engine::Ref<engine::GameObject> pickUp);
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
  /// The pickup table, tested after the walls and the enemies.
  void PegarPickUp(engine::GameObject& pickUp);
  /// Destroys a collected pickup, or in training hides it for 3 s.
  void RemoverPickUp(engine::GameObject& pickUp);
  void ConquistaForaDoTreino(std::string_view id) const;
  /// A harmful touch: ignored once the run is over or while protected; uses the life shield,
  /// or starts the death.
  void RegraDeDano();
  void Shake(float duration, float amplitude, float frequency);
  void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1);
  void ShowMuzzleFlash(bool shown);
};

}  // namespace swarmfire
