#pragma once
// Draws a sprite at its object's transform, tinted, flipped, in sorting order.
#include "engine/render/Color.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite s, Color c = Color::White(), int order = 0) : sprite(std::move(s)), color(c) {
    sortingOrder = order;
  }

  Sprite sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  /// Light-like: colours add up (glows, flashes).
  bool additive = false;

  void Draw(DrawList& list, const View& view) override;
  /// Draws `sprite` the way a SpriteRenderer would, for effects that copy one.
  static void DrawSprite(DrawList& list, const View& view, const Sprite& sprite, Vec2 position, float rotation,
                         Vec2 scale, Color color, bool flipX, bool flipY, bool additive);
};

}  // namespace engine
