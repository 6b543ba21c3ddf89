#pragma once
// The co-op match scoreboard: one row per player of the room as it was when the match began;
// a player who leaves keeps its row with its last name, kills and colour.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/NetPlayer.h"
#include "engine/render/Color.h"

namespace engine {
class Label;
}

namespace swarmfire {

class CarregandoDadosPlayersInGame : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Label>> txtNomes, txtKills;
  std::vector<engine::net::NetPlayer> photonPlayers;
  engine::Color corSouEu = engine::Color::Hex(0xffe14d), corOutline = engine::Color::Hex(0x2ef2ff),
                corMorto = engine::Color::Hex(0xff4d6a);

  void Start() override;
  void LateUpdate() override;
};

}  // namespace swarmfire
