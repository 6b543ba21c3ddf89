/*
 * Turns a sprite into one textured screen quad: corners are laid out around the pivot in world
 * units, rotated, moved to the position, projected by the view and queued in the draw list. Draw
 * feeds the component's own transform and fields into the static DrawSprite, which keeps no state.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// Corners run clockwise from the top-left with y up and the pivot at the origin. A 200 × 100
// sprite at 100 pixels per unit, centred, starts at (-1, 0.5).
void LocalCorners(const Sprite& s, Vec2 scale, Vec2 out[4]) {
  Vec2 size = s.size();
  float w = size.x * scale.x, h = size.y * scale.y;
  float left = -s.pivot.x * w, bottom = -s.pivot.y * h;
  out[0] = {left, bottom + h};
  out[1] = {left + w, bottom + h};
  out[2] = {left + w, bottom};
  out[3] = {left, bottom};
}
}  // namespace

void SpriteRenderer::DrawSprite(DrawList& list, const View& view, const Sprite& sprite, Vec2 position,
                                float rotation, Vec2 scale, Color color, bool flipX, bool flipY, bool additive) {
  if (!sprite.valid()) return;
  Vec2 c[4];
  LocalCorners(sprite, scale, c);
  if (rotation != 0) {
    float r = rotation * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    for (auto& p : c) p = {p.x * cs - p.y * sn, p.x * sn + p.y * cs};
  }
  for (auto& p : c) p = view.ToScreen(p + position);
  const Texture& t = *sprite.texture;
  float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
  float u0 = static_cast<float>(sprite.x) / tw, u1 = static_cast<float>(sprite.x + sprite.w) / tw;
  float v0 = static_cast<float>(sprite.y) / th, v1 = static_cast<float>(sprite.y + sprite.h) / th;
  // Swapping texture coordinates mirrors the picture but leaves the corners, and so the pivot, in
  // place.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  list.Quad(&t, additive ? BlendMode::Add : BlendMode::Alpha, c, u0, v0, u1, v1, color);
}

void SpriteRenderer::Draw(DrawList& list, const View& view) {
  const Transform& t = transform();
  Vec3 s = t.lossyScale();
  DrawSprite(list, view, sprite, t.position().xy(), t.rotation(), {s.x, s.y}, color, flipX, flipY, additive);
}

}  // namespace engine
