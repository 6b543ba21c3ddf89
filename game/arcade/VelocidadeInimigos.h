#pragma once
// The shared speed of every plain virus, rising in small steps during a run, and the run-wide
// run-over flag. Each step, once the speed has moved on, it aims the viruses that took their
// speed from it: one chase per ship, which the physics world follows for each of them.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct Chase;
class GameObject;
class Transform;
}  // namespace engine

namespace swarmfire {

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

  /// Aims every virus at its ship for the coming step: at the shared speed, holding still once
  /// its ship is gone, and making no move once the run is over.
  void MoverMultidao();
  /// The chase of the viruses after `ship` (guarded by `owner`; none: they hold their place).
  std::shared_ptr<const engine::Chase> ChaseOf(const engine::Transform* ship,
                                               engine::Ref<engine::GameObject> owner);

  void Start() override;
  void FixedUpdate() override;
  /// Without the ramp's steps its viruses stand still.
  void OnUpdatesChanged() override;
  static void RegisterStatics();

 private:
  struct ShipChase {
    const engine::Transform* ship;
    engine::Ref<engine::GameObject> owner;
    std::shared_ptr<engine::Chase> chase;
  };
  std::vector<ShipChase> chases_;
};

}  // namespace swarmfire
