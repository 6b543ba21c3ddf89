#pragma once
// The life of a horde mini-boss: 200 hits' worth, shown on its own bar, flashing on each hit;
// defeated once its life drops below 0.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/render/Color.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

namespace swarmfire {

class LifeMiniBoss : public engine::Component {
 public:
  /// The life bar: a sprite pivoted on its left edge, scaled across by the life left.
  engine::SpriteRenderer* imgFillLife = nullptr;
  const engine::Prefab* particluaMiniBoss = nullptr;
  std::shared_ptr<engine::AudioClip> somMorte, somHit;
  float lifeMiniBoss = 200;
  engine::Color corHit = engine::Color::Hex(0xff5a5a);
  bool isOnline = false;
  engine::SpriteRenderer* spr = nullptr;
  float vidatotal = 0;

  /// Bullets take 1, blasts 5.
  void TomarDano(engine::GameObject& fonte, float dano);
  void PlayerDestruiuMiniBoss(const engine::GameObject& fonte);
  engine::Routine PiscarHit();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool derrotado_ = false;
};

}  // namespace swarmfire
