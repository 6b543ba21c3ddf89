/*
 * Converts a world-space text's line height to pixels under the current view and passes it to the
 * shared rasteriser, anchored at the transform's screen position.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void TextMesh::Draw(DrawList& list, const View& view) {
  if (text.empty()) return;
  TextStyle style;
  style.pixelSize = static_cast<int>(std::lround(characterSize * transform().lossyScale().y * view.pixelsPerUnit));
  style.bold = bold;
  style.align = align;
  style.color = color;
  style.outlineColor = outlineColor;
  // Taken from the rounded size: 0.1 of 36 pixels gives 4.
  style.outlinePixels = static_cast<int>(std::lround(outlineWidth * static_cast<float>(style.pixelSize)));
  TextRasterizer::Shared().Draw(list, text, view.ToScreen(transform().position().xy()), style);
}

}  // namespace engine
