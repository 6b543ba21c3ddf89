#pragma once
// A label laid out in a scene with its two texts: Portuguese on a Portuguese device, English on
// any other, written once when the label first becomes active.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace swarmfire {

class TranslateText : public engine::Component {
 public:
  std::string PalavraIngles;
  std::string PalavraPortugues;
  std::string lingua;
  engine::Label* txt = nullptr;  // its own label when not set

  void Awake() override;
};

}  // namespace swarmfire
