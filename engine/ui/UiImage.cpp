/*
 * Draws an image as one textured rectangle, using a white texture when there is no sprite so that
 * only the colour shows.
 */
#include "engine/ui/UiImage.h"

namespace engine {

void UiImage::Draw(DrawList& list, const UiSpace& space) {
  if (fill_ <= 0) return;
  float x, y, w, h;
  space.ToScreen(rect(), x, y, w, h);
  const Texture* t = sprite.valid() ? sprite.texture.get() : Texture::White().get();
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (sprite.valid()) {
    float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    u0 = static_cast<float>(sprite.x) / tw;
    u1 = static_cast<float>(sprite.x + sprite.w) / tw;
    v0 = static_cast<float>(sprite.y) / th;
    v1 = static_cast<float>(sprite.y + sprite.h) / th;
  }
  // Width and texture range shrink together, so a partial fill crops the picture instead of
  // squashing it: at 0.25 a 200 pixel bar draws 50 pixels with the left quarter of the sprite.
  list.Rect(t, additive ? BlendMode::Add : BlendMode::Alpha, x, y, w * fill_, h, u0, v0, u0 + (u1 - u0) * fill_, v1,
            drawColor());
}

}  // namespace engine
