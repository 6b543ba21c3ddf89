/*
 * Defines six prefabs, each a name with a function that fills an empty root, and registers them
 * under the path by which the network spawns them. Both ship prefabs share one recipe, and three
 * room objects are left bare.
 */
#include "game/scenes/OnlineTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/SpriteRenderer.h"
#include "game/online/NaveOnlineProvisoria.h"
#include "game/online/PhotonPlayer.h"
#include "game/scenes/GameArt.h"

namespace swarmfire {

namespace {

void Ship(engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>(GameArt::Get().spriteWide("ship_skin_0", 1.6f), engine::Color::White(), 10);
  root.AddComponent<NaveOnlineProvisoria>();
}

// Room objects whose behaviour the match modes bring; here they only take their place.
void Empty(engine::GameObject&) {}

}  // namespace

void RegisterOnlineTemplates() {
  // Static, so the prefabs outlive this call and a repeated call registers the same objects again.
  static const engine::Prefab networkPlayer("PhotonNetworkPlayer",
                                            [](engine::GameObject& root) { root.AddComponent<PhotonPlayer>(); });
  // Mind the names: this prefab is the ship, while the PhotonPlayer component belongs to the
  // PhotonNetworkPlayer prefab above.
  static const engine::Prefab coopShip("PhotonPlayer", Ship);
  static const engine::Prefab arenaShip("PhotonPlayerArena", Ship);
  static const engine::Prefab bonus("PhotonSpawnerBonus", Empty);
  static const engine::Prefab portal("PortalHolder", Empty);
  static const engine::Prefab arena("SpawnerArena", Empty);
  engine::PrefabRegistry::Add("PhotonPrefabs/PhotonNetworkPlayer", networkPlayer);
  engine::PrefabRegistry::Add("PhotonPrefabs/PhotonPlayer", coopShip);
  engine::PrefabRegistry::Add("PhotonPrefabs/PhotonPlayerArena", arenaShip);
  engine::PrefabRegistry::Add("Spawners/PhotonSpawnerBonus", bonus);
  engine::PrefabRegistry::Add("Spawners/PortalHolder", portal);
  engine::PrefabRegistry::Add("Spawners/SpawnerArena", arena);
}

}  // namespace swarmfire
