/*
 * Raises one shared speed on a timer and passes it on through chase objects held jointly with the
 * viruses. FixedUpdate moves the ramp first, then MoverMultidao copies the speed and each ship's
 * position into its chase, so the viruses never have to ask. ChaseOf gives callers with the same
 * ship the same chase.
 */
#include "game/arcade/VelocidadeInimigos.h"

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Chase.h"

namespace swarmfire {

bool VelocidadeInimigos::GameOver = false;

void VelocidadeInimigos::Start() {
  GameOver = false;
  veloGlobalInimigos = veloInicial;
  auxTempo = tempoAumento;
}

void VelocidadeInimigos::FixedUpdate() {
  // The ramp ignores the run-over flag and the tutorial on purpose.
  tempoAumento -= engine::Time::fixedDeltaTime();
  if (tempoAumento < 0) {
    tempoAumento = auxTempo;
    AumentarVelo();
  }
  MoverMultidao();
}

void VelocidadeInimigos::MoverMultidao() {
  for (ShipChase& c : chases_) {
    engine::Chase& chase = *c.chase;
    chase.on = !GameOver;
    // The owner is tested before the position is read, because c.ship is a plain pointer that
    // dangles once the ship is destroyed.
    chase.toTarget = chase.on && c.owner;
    if (chase.toTarget) chase.target = c.ship->position();
    chase.speed = veloGlobalInimigos;
  }
}

std::shared_ptr<const engine::Chase> VelocidadeInimigos::ChaseOf(const engine::Transform* ship,
                                                                 engine::Ref<engine::GameObject> owner) {
  // The owner's index and generation must match as well as the address, so a new ship placed where
  // an old one was gets its own chase.
  for (const ShipChase& c : chases_)
    if (c.ship == ship && c.owner.index() == owner.index() && c.owner.generation() == owner.generation())
      return c.chase;
  chases_.push_back({ship, owner, std::make_shared<engine::Chase>()});
  return chases_.back().chase;
}

void VelocidadeInimigos::OnUpdatesChanged() {
  // No further step would refresh the chases, so they are switched off here; the next FixedUpdate
  // turns them on again unless the run is over.
  if (!getsUpdates())
    for (ShipChase& c : chases_) c.chase->on = false;
}

void VelocidadeInimigos::AumentarVelo() {
  // With the defaults, going from 3 to 6 takes about 60 steps of ten seconds, some ten minutes.
  if (!(veloGlobalInimigos + 0.05f > VeloMax)) veloGlobalInimigos += 0.05f;
}

void VelocidadeInimigos::RegisterStatics() {
  engine::RunState::Add("VelocidadeInimigos.GameOver", &GameOver);
  engine::RunState::Add("VelocidadeInimigos.veloGlobalInimigos", []() -> engine::RunStateValue {
    auto* ramp = engine::FindObjectOfType<VelocidadeInimigos>();
    return ramp ? ramp->veloGlobalInimigos : 0.0f;
  });
}

}  // namespace swarmfire
