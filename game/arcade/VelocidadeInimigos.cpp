#include "game/arcade/VelocidadeInimigos.h"

#include "engine/core/RunState.h"
#include "engine/core/World.h"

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
}

void VelocidadeInimigos::AumentarVelo() {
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
