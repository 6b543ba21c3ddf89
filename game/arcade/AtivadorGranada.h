#pragma once
// A thrown grenade: after its fuse it stops, spawns its explosion with a shake and goes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
}  // namespace engine

namespace swarmfire {

class CameraShake;
class SoundManager;

class AtivadorGranada : public engine::Component {
 public:
  /// Fuse in seconds; set to 5 after the explosion.
  float TimerBomb = 1.5f;
  const engine::Prefab* Explosao = nullptr;
  std::shared_ptr<engine::AudioClip> somGranada;
  engine::Ref<SoundManager> emissor;
  engine::Rigidbody2D* rb = nullptr;
  engine::Ref<CameraShake> cs;
  bool explodiu = false;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace swarmfire
