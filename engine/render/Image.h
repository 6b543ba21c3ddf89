#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Rgba.h"

namespace engine {

// A CPU-side RGBA8888 picture with straight alpha, plus the anti-aliased drawing the
// procedural art needs. Pixel (x, y) covers [x, x+1) × [y, y+1); y grows downwards.
// Pixels are stored row by row, four bytes each in the order R, G, B, A: upload them as an
// SDL_PIXELFORMAT_RGBA32 texture (that byte order on any machine) with pitch Pitch().
class Image {
 public:
  struct Point {
    float x = 0;
    float y = 0;
  };
  // Over: ordinary alpha compositing. Add: premultiplied colours add up (neon light).
  enum class Blend { Over, Add };

  Image() = default;
  // A fully transparent image; sizes below zero count as zero.
  Image(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  const std::uint8_t* Data() const { return pixels_.data(); }
  std::size_t ByteSize() const { return pixels_.size(); }
  int Pitch() const { return width_ * 4; }

  // Reads a pixel; outside the image reads as transparent black.
  Rgba At(int x, int y) const;
  // Writes a pixel as is; outside the image does nothing.
  void Set(int x, int y, Rgba colour);
  void Fill(Rgba colour);

  void FillCircle(Point centre, float radius, Rgba colour, Blend blend = Blend::Over);
  void StrokeCircle(Point centre, float radius, float width, Rgba colour, Blend blend = Blend::Over);
  // An arc of the circle from angle `from` to `to` (radians, clockwise on screen), round ends.
  void StrokeArc(Point centre, float radius, float from, float to, float width, Rgba colour, Blend blend = Blend::Over);
  // Any simple or self-intersecting polygon (even-odd rule); fewer than 3 points draw nothing.
  void FillPolygon(std::span<const Point> points, Rgba colour, Blend blend = Blend::Over);
  // The closed outline of the polygon.
  void StrokePolygon(std::span<const Point> points, float width, Rgba colour, Blend blend = Blend::Over);
  // A segment with round caps.
  void DrawLine(Point from, Point to, float width, Rgba colour, Blend blend = Blend::Over);
  void FillRoundRect(Point min, Point max, float radius, Rgba colour, Blend blend = Blend::Over);
  void StrokeRoundRect(Point min, Point max, float radius, float width, Rgba colour, Blend blend = Blend::Over);
  // A soft disc whose alpha falls smoothly from the colour's alpha at the centre to 0 at radius.
  void RadialGlow(Point centre, float radius, Rgba colour, Blend blend = Blend::Add);
  // Composites `source` with its top-left corner at (x, y); parts outside are clipped.
  void Blit(const Image& source, int x, int y, Blend blend = Blend::Over);
  // Puts a blurred copy of the current picture, scaled by `strength`, underneath it: a halo
  // reaching about `radius` pixels out. Anything beyond the border is treated as transparent.
  void AddGlow(float radius, float strength);

 private:
  template <typename Distance>
  void Shade(float minX, float minY, float maxX, float maxY, Distance distance, Rgba colour, Blend blend);
  void BlendPixel(std::uint8_t* pixel, Rgba colour, float coverage, Blend blend);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
