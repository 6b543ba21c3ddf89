/*
 * Hides a cluster's viruses on waking, then a routine shows them one by one, sets them moving
 * together and destroys the cluster object.
 */
#include "game/arcade/AtivarAglomerado.h"

#include "engine/core/World.h"
#include "game/arcade/ScriptInimigo.h"
#include "game/arcade/VelocidadeInimigos.h"

namespace swarmfire {

void AtivarAglomerado::Awake() {
  // Members are held back before they wake, so each one counts as a live virus only once released.
  DesativarVirus();
  StartRoutine(AtivarViruses());
}

void AtivarAglomerado::DesativarVirus() {
  for (auto& virus : Viruses)
    if (virus) virus->gameObject().SetActive(false);
}

engine::Routine AtivarAglomerado::AtivarViruses() {
  co_await engine::Wait(0.3f);
  for (size_t i = 0;; ++i) {
    // Game over ends the release early. Otherwise three viruses appear at about 0.3, 0.45 and 0.6
    // s and move at 0.75 s; an empty entry still takes its 0.15 s.
    if (i >= Viruses.size() || VelocidadeInimigos::GameOver) {
      AtivarMovimentoVirus();
      co_return;
    }
    if (ScriptInimigo* virus = Viruses[i].get()) {
      virus->gameObject().SetActive(true);
      // Detached so that destroying the cluster object at the end doesn't take the virus with it.
      virus->transform().DetachFromParent();
    }
    co_await engine::Wait(0.15f);
  }
}

void AtivarAglomerado::AtivarMovimentoVirus() {
  for (auto& ref : Viruses) {
    if (ScriptInimigo* virus = ref.get()) {
      virus->ToggleCanMove();
      virus->ToggleCircleCollider(false);
    }
  }
  engine::Destroy(gameObject());
}

}  // namespace swarmfire
