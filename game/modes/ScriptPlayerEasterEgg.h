#pragma once
// The mini game's ship and rules: a "3!", "2!", "1!", "Go!" countdown with the ship hanging
// still, then gravity and obstacles; a tap or Space jumps, a gap passed scores a point, a wall
// touched ends the game and shows the points. Nothing is saved.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioClip;
class Label;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace swarmfire {

class SoundManager;

class ScriptPlayerEasterEgg : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  engine::Ref<engine::GameObject> TelaGameOver, TelaGamePlay;
  engine::Label* txtPontosGamePlay = nullptr;
  engine::Label* txtCountDown = nullptr;
  engine::Label* txtPontoGameOver = nullptr;
  engine::Rigidbody2D* rb = nullptr;  // gravity scale 0 until "Go!" is over
  Clip jumpSound, countDownSound, gameOverSound, scoreSound;
  float jumpForce = 1000;
  engine::SpriteRenderer* spr = nullptr;
  std::vector<engine::Sprite> sprites;  // indexed by skin id
  engine::Ref<SoundManager> emissor;
  int Pontos = 0;
  /// True once the game is over; the obstacles read it.
  static bool GameOverEaster;

  /// The countdown, 4 s; then gravity and the obstacle routine.
  engine::Routine IniciarPartida();
  /// The same lift whatever the fall speed; nothing before play or after the end.
  void Jump();
  void GameOver();
  void DarPonto();

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void RegisterStatics();

 private:
  void Tocar(const Clip& clip);
};

}  // namespace swarmfire
