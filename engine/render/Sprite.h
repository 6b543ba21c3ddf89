#pragma once
// A region of a texture with its world size (pixels per unit) and pivot.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
  std::shared_ptr<Texture> texture;
  int x = 0, y = 0, w = 0, h = 0;  // pixel rectangle inside the texture
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};          // 0..1 from the bottom-left corner

  /// The whole texture as a sprite.
  static Sprite Of(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100) {
    Sprite s;
    if (texture) {
      s.w = texture->width();
      s.h = texture->height();
    }
    s.texture = std::move(texture);
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
  }
  bool valid() const { return texture && w > 0 && h > 0; }
  /// Size in world units at scale 1.
  Vec2 size() const { return {static_cast<float>(w) / pixelsPerUnit, static_cast<float>(h) / pixelsPerUnit}; }
};

}  // namespace engine
