#pragma once
#include "engine/ui/UiGraphic.h"

namespace engine {

/// A component that draws above its whole canvas (an open drop-down list).
class UiOverlay {
 public:
  virtual ~UiOverlay() = default;
  virtual void DrawOverlay(DrawList& list, const UiSpace& space) = 0;
};

}  // namespace engine
