#pragma once
// A world text that shows one secret message drawn at random, in the device's language.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class TextMesh;
}

namespace swarmfire {

class EasterEggText : public engine::Component {
 public:
  engine::TextMesh* txtEaster = nullptr;
  std::vector<std::string> textosPort, textosIngles;
  std::string lingua;

  void Start() override;
};

}  // namespace swarmfire
