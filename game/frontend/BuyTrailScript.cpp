/*
 * Ties the shop item logic to trails, with ownership read through OwnT and a refresh that repaints
 * the trail items found in the world.
 */
#include "game/frontend/BuyTrailScript.h"

#include "engine/core/World.h"

namespace swarmfire {

Chaves::Int BuyTrailScript::Own() const { return Chaves::OwnT(idTrail); }

void BuyTrailScript::CarregarTodos() const {
  for (BuyTrailScript* item : gameObject().world().FindObjectsOfType<BuyTrailScript>()) item->CarregarCorPreco();
}

// Trails grant no achievement.
void BuyTrailScript::Conquista(bool) const {}

}  // namespace swarmfire
