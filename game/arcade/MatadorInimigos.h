#pragma once
// Death of a plain virus: by a bullet or an explosion it scores a kill; the run-end sweep removes
// it without scoring.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace swarmfire {

class Pontuacao;

class MatadorInimigos : public engine::Component {
 public:
  const engine::Prefab* ParticulaExplosao = nullptr;
  const engine::Prefab* ParticulaTiro = nullptr;
  const engine::Prefab* ParticulaFumaca = nullptr;
  std::shared_ptr<engine::AudioClip> somMorte;
  bool isDead = false;
  engine::Ref<Pontuacao> pontos;

  /// Removes this virus without scoring (the ship's death sweep, the extreme boss sweep).
  void DestruirGameOver();
  /// The kill rule: points, combo window, streak and multiplier.
  void Pontuar();
  void TocarSomMorte();

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void SpawnEffect(const engine::Prefab* effect);
};

}  // namespace swarmfire
