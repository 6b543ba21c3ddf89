/*
 * Calls the RegisterStatics of the arcade classes in one place, so tools need a single entry
 * point. A further class with run state in statics has to be added here to be registered.
 */
#include "game/arcade/ArcadeStatics.h"

#include "game/arcade/DesativadorShield.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/Pontuacao.h"
#include "game/arcade/SpawnerBonus.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/arcade/VelocidadeInimigos.h"

namespace swarmfire {

void RegisterArcadeStatics() {
  VelocidadeInimigos::RegisterStatics();
  SpawnerInimigos::RegisterStatics();
  Pontuacao::RegisterStatics();
  PlayerControl::RegisterStatics();
  SpawnerBonus::RegisterStatics();
  DesativadorShield::RegisterStatics();
}

}  // namespace swarmfire
