#pragma once
// Puts the selected skin and trail on a single-player ship when it first becomes active; a
// change in the shop shows in the next run.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteTrail.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace swarmfire {

class CarregarSkinGameplay : public engine::Component {
 public:
  std::vector<engine::Sprite> skins;  // indexed by skin id
  engine::SpriteRenderer* spr = nullptr;
  engine::TrailRenderer* trailClassica = nullptr;
  engine::SpriteTrail* trailNova = nullptr;
  std::vector<engine::SpriteTrailPreset> customTrails;  // entry n − 1 belongs to trail id n

  void Start() override;
  /// 0: the classic ribbon; n ≥ 1: the sprite trail with preset n − 1.
  void AplicarTrail(int idTrail);
};

}  // namespace swarmfire
