#pragma once
// A training target: circles its orbit centre upright, one degree per frame, and vanishes for
// 3 s when a shot or an explosion hits it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace swarmfire {

class OrbitarEmPowerUp : public engine::Component {
 public:
  /// The centre of the orbit.
  engine::Ref<engine::GameObject> pontoOrbita;
  const engine::Prefab* ParticulaExplosao = nullptr;
  const engine::Prefab* ParticulaTiro = nullptr;
  std::shared_ptr<engine::AudioClip> somMorte;
  engine::Transform* tf = nullptr;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Atingido(const engine::Prefab* particula);
};

}  // namespace swarmfire
