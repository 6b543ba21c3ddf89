/*
 * Each button handler passes its click to the IAPManager instance as one pack's purchase; with no
 * instance alive the click does nothing.
 */
#include "game/frontend/ComprarMoedasLoja.h"

#include "game/frontend/IAPManager.h"

namespace swarmfire {

void ComprarMoedasLoja::Clique500() {
  if (IAPManager::Instance) IAPManager::Instance->Buy500Coins();
}

void ComprarMoedasLoja::Clique1000() {
  if (IAPManager::Instance) IAPManager::Instance->Buy1000Coins();
}

void ComprarMoedasLoja::Clique3000() {
  if (IAPManager::Instance) IAPManager::Instance->Buy3000Coins();
}

}  // namespace swarmfire
