#pragma once
// An element drawn in two language versions: shows the Portuguese one on a Portuguese device and
// the English one on any other, chosen once when it first becomes active.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace swarmfire {

class Translater : public engine::Component {
 public:
  engine::GameObject* txtIngles = nullptr;
  engine::GameObject* txtPort = nullptr;
  std::string lingua;

  void Awake() override;
};

}  // namespace swarmfire
