#pragma once
// The boss virus: 500 life, still for 3 s, then it chases the ship, fires protectors at it and
// after every 50 aimed shots sprays a spiral of 108. In a classic run its defeat pays 1,500,000
// points and switches the normal spawner back on; in boss mode it wins the run.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/arcade/BossRemovivel.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace swarmfire {

class BossSpawnerClassic;
class SoundManager;
class VelocidadeInimigos;

class VirusBoss : public engine::Component, public BossRemovivel {
 public:
  /// The classic spawner; empty in boss mode, which is how the boss tells the two apart.
  engine::Ref<BossSpawnerClassic> spawnBoss;
  engine::Rigidbody2D* rb = nullptr;
  engine::Ref<engine::GameObject> posicaoPlayer;
  engine::SpriteRenderer* spr = nullptr;
  engine::Ref<VelocidadeInimigos> veloGlob;
  /// True while the spiral runs; aimed fire waits.
  bool recarregando = false;
  /// False until released; gates movement and aimed fire.
  bool podeAndar = false;
  /// Aimed shots since the last spiral.
  int tiros = 0;
  float health = 500;
  /// Life at full, read by the life bar; must equal `health` on the template.
  float vidaBaseBoss = 500;
  /// Seconds to the next aimed shot.
  float spawnRate = 1.5f;
  engine::Ref<SoundManager> emissor;
  bool isAlive = true;
  engine::Color corHit = engine::Color::Hex(0xff3b5c);
  std::shared_ptr<engine::AudioClip> somHit, somMorte;
  const engine::Prefab* virusProtetor = nullptr;
  const engine::Prefab* ParticulasMorte = nullptr;

  /// Removal without reward (the ship's death sweep).
  void MorteBoss() override;
  /// The defeat, processed once: the reward of the run's kind, the boss counter, achievements.
  void PlayerDestruiuBoss();
  void Movimentacao();
  /// Aimed fire: a protector every 0.25 s after the first 1.5 s; the 50th starts the spiral.
  void SpawnarProtetores();
  /// +1 or −1, each half the time.
  static int RandomSentido();

  /// Waits 3 s, then the boss moves, fires and turns solid.
  engine::Routine LiberarMovimento();
  /// 3 s pause, 108 protectors 10° apart every 0.05 s, 0.5 s pause.
  engine::Routine AtaqueRotario();
  engine::Routine PiscarHit();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void RegisterStatics();

 private:
  void EfeitosHit();
  void Dano(float quanto);
  void SpawnarProtetor(float rotation);
  void TocarNoLugar(const std::shared_ptr<engine::AudioClip>& clip) const;
  void SpawnarParticulas() const;
};

}  // namespace swarmfire
