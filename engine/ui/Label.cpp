/*
 * Turns a label's rectangle, font settings and optional Outline into one TextRasterizer call,
 * scaling canvas units to screen pixels.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Outline.h"

namespace engine {

void Label::Draw(DrawList& list, const UiSpace& space) {
  if (text_.empty()) return;
  float x, y, w, h;
  space.ToScreen(rect(), x, y, w, h);
  TextStyle style;
  style.pixelSize = static_cast<int>(std::lround(fontSize * space.scale));
  style.bold = bold;
  style.align = alignment;
  style.color = drawColor();
  if (auto* outline = GetComponent<Outline>(); outline && outline->isActiveAndEnabled()) {
    style.outlineColor = outline->effectColor;
    style.outlineColor.a *= style.color.a;
    // At least one pixel, so a thin outline survives a small scale: distance 2 at scale 0.2 gives
    // 0.4, which rounds to 0 and is raised to 1.
    style.outlinePixels = std::max(1, static_cast<int>(std::lround(outline->effectDistance * space.scale)));
  }
  float ax = alignment == TextAlign::Left ? x : alignment == TextAlign::Right ? x + w : x + w * 0.5f;
  TextRasterizer::Shared().Draw(list, text_, {ax, y + h * 0.5f}, style);
}

}  // namespace engine
