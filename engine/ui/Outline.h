#pragma once
// An outline drawn around the label on the same object.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Outline : public Component {
 public:
  Color effectColor = Color::Black().WithAlpha(0.8f);
  /// Outline width in canvas units.
  float effectDistance = 2;
};

}  // namespace engine
