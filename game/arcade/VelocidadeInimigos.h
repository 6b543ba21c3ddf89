#pragma once
// The shared speed of every plain virus, rising in small steps during a run, and the run-wide
// run-over flag. Each step, once the speed has moved on, it steers the viruses that took their
// speed from it.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace swarmfire {

class ScriptInimigo;

class VelocidadeInimigos : public engine::Component {
 public:
  float veloGlobalInimigos = 6;
  float VeloMax = 6;
  float veloInicial = 3;
  float tempoAumento = 10;
  float auxTempo = 0;
  /// True from the moment the run has ended until the next run scene starts.
  static bool GameOver;

  /// One speed step of 0.05, refused when it would pass VeloMax.
  void AumentarVelo();

  /// Aims every virus in the crowd at the ship and moves it on, as each would in its own step.
  void MoverMultidao();
  /// A started, enabled virus joins the crowd; it leaves when disabled or gone.
  void Join(ScriptInimigo& virus);
  void Leave(ScriptInimigo& virus);

  void Start() override;
  void FixedUpdate() override;
  static void RegisterStatics();

 private:
  // The pointers the pass follows, side by side, so it can fetch them ahead, and the handle of
  // the ship the virus chases (taken when it starts, as its own is, and never changed).
  struct Member {
    ScriptInimigo* virus;
    engine::Transform* transform;
    engine::Rigidbody2D* body;
    uint32_t shipSlot, shipGeneration;
  };
  std::vector<Member> crowd_;
};

}  // namespace swarmfire
