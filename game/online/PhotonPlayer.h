#pragma once
// One per player on every peer: the player's own copy spawns the player's ship at a random
// spawn point, the co-op ship or the arena ship by the room's "GameMode".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace net {
class NetworkView;
}
}  // namespace engine

namespace swarmfire {

class PhotonPlayer : public engine::Component {
 public:
  engine::net::NetworkView* PV = nullptr;
  engine::Ref<engine::GameObject> myPlayer, myPlayerArena;

  void Start() override;
};

}  // namespace swarmfire
