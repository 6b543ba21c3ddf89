#include "game/art/ArenaArt.h"

#include "game/art/Frame.h"
#include "game/art/Palette.h"

namespace art {
namespace {

using engine::Image;
using engine::Rgba;
using namespace palette;

// Horizontal neon tube; drawn past both ends so the ends match when tiled.
void Tube(Image& image, float length, float thickness) {
  const float mid = thickness * 0.5f;
  // Bands of rising brightness towards the core stand in for a glow across the tube.
  const float bands[][2] = {{0.48f, 0.08f}, {0.4f, 0.12f}, {0.32f, 0.2f}, {0.25f, 0.35f}};
  for (const auto& [half, alpha] : bands) {
    image.FillRoundRect({-thickness, mid - thickness * half}, {length + thickness, mid + thickness * half}, 0,
                        Alpha(kCyan, alpha));
  }
  image.FillRoundRect({-thickness, mid - thickness * 0.16f}, {length + thickness, mid + thickness * 0.16f}, 0, kCyan);
  image.FillRoundRect({-thickness, mid - thickness * 0.06f}, {length + thickness, mid + thickness * 0.06f}, 0,
                      Light(kCyan, 0.85f));
  // Studs every quarter keep long walls from looking flat; they divide the length evenly.
  for (int i = 0; i < 4; ++i) {
    const float x = length * (static_cast<float>(i) + 0.5f) / 4.0f;
    image.FillCircle({x, mid}, thickness * 0.16f, kWhite);
  }
}

}  // namespace

Image DrawWallHorizontal(int length, int thickness) {
  Image image(length, thickness);
  Tube(image, static_cast<float>(length), static_cast<float>(thickness));
  return image;
}

Image DrawWallVertical(int length, int thickness) {
  const Image across = DrawWallHorizontal(length, thickness);
  Image image(thickness, length);
  for (int y = 0; y < length; ++y) {
    for (int x = 0; x < thickness; ++x) image.Set(x, y, across.At(y, x));
  }
  return image;
}

Image DrawWallCorner(int size) {
  Image image(size, size);
  const Frame f(image);
  image.FillRoundRect(f.At(-0.9f, -0.9f), f.At(0.9f, 0.9f), f.Len(0.3f), Dark(kBlue, 0.7f));
  image.StrokeRoundRect(f.At(-0.8f, -0.8f), f.At(0.8f, 0.8f), f.Len(0.25f), f.Len(0.2f), kCyan);
  image.FillCircle(f.At(0, 0), f.Len(0.3f), Light(kCyan, 0.8f));
  return image;
}

Image DrawPillar(int length, int thickness) {
  Image image(thickness, length);
  const float w = static_cast<float>(thickness);
  const float h = static_cast<float>(length);
  image.FillRoundRect({w * 0.18f, w * 0.3f}, {w * 0.82f, h + w}, w * 0.1f, Alpha(Dark(kMagenta, 0.55f), 0.9f));
  image.StrokeRoundRect({w * 0.18f, w * 0.3f}, {w * 0.82f, h + w}, w * 0.1f, w * 0.06f, kMagenta);
  image.FillRoundRect({w * 0.08f, w * 0.12f}, {w * 0.92f, w * 0.42f}, w * 0.08f, kMagenta);
  image.FillRoundRect({w * 0.14f, w * 0.2f}, {w * 0.86f, w * 0.3f}, w * 0.04f, Light(kMagenta, 0.7f));
  image.AddGlow(w * 0.08f, 1.0f);
  return image;
}

Image DrawArenaFloor(int size) {
  Image image(size, size);
  image.Fill(kArena);
  const float s = static_cast<float>(size);
  // Lines sit on the tile's edges, half on each side, so neighbouring tiles join into one grid.
  for (float edge : {0.0f, s}) {
    image.DrawLine({edge, 0}, {edge, s}, 2.0f, kGrid);
    image.DrawLine({0, edge}, {s, edge}, 2.0f, kGrid);
  }
  image.DrawLine({s * 0.5f, 0}, {s * 0.5f, s}, 1.0f, Alpha(kGrid, 0.5f));
  image.DrawLine({0, s * 0.5f}, {s, s * 0.5f}, 1.0f, Alpha(kGrid, 0.5f));
  return image;
}

}  // namespace art
