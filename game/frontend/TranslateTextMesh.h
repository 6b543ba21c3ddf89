#pragma once
// World-space text with its two texts: Portuguese on a Portuguese device, English on any other,
// written once when the text first becomes active.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextMesh;
}

namespace swarmfire {

class TranslateTextMesh : public engine::Component {
 public:
  std::string textPort;
  std::string textIngles;
  engine::TextMesh* txt = nullptr;  // its own text mesh when not set
  std::string Lingua;

  void Awake() override;
};

}  // namespace swarmfire
