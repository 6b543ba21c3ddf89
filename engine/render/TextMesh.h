#pragma once
// Text placed in the world (floating scores, signs), centred vertically on its transform.
#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class TextMesh : public Renderable {
 public:
  std::string text;
  /// Line height in world units.
  float characterSize = 0.5f;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  Color color = Color::White();
  Color outlineColor = Color::Black();
  /// Outline width as a fraction of the line height (0: none).
  float outlineWidth = 0;

  void Draw(DrawList& list, const View& view) override;
};

}  // namespace engine
