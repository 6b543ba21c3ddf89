#pragma once
// The online menu's greeting: a salutation by the hour, then the player's name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace swarmfire {

class BemVindoOnlineScript : public engine::Component {
 public:
  std::string lingua;
  engine::Ref<engine::Label> txt;

  void Start() override;
  void LateUpdate() override;
  void DarBoasVindas();
  std::string MsgComBaseHora(int hora) const;
};

}  // namespace swarmfire
