/*
 * Draws shots and the muzzle flash by stacking shapes from the coolest, widest layer to the
 * hottest, smallest one. Bullets take a separate width and height, so they are laid out directly
 * in pixels, with thickness as a fraction of the width and position along the flight axis as a
 * fraction of the height. The square sprites use Frame units instead. Each function builds and
 * returns its own image, and they share no state.
 */
#include "game/art/ProjectileArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/Frame.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {
namespace {

using engine::Image;
using engine::Rgba;
using namespace palette;

constexpr float kPi = std::numbers::pi_v<float>;

// A glowing capsule along the image's vertical axis, in pixel units.
void Capsule(Image& image, float x, float top, float bottom, float width, Rgba colour) {
  image.DrawLine({x, top}, {x, bottom}, width, colour);
  // The pale core is under half as wide and is pulled in at both ends, so colour shows all round
  // it. With top 14, bottom 26 and width 4.4 it runs from 14.88 to 25.56.
  image.DrawLine({x, top + width * 0.2f}, {x, bottom - width * 0.1f}, width * 0.45f, Light(colour, 0.85f));
}

}  // namespace

Image DrawBullet(int width, int height, int level) {
  // After this, level 9 acts as 5 and -2 as 0, so the default branch below serves level 5 alone.
  // Raising kBulletLevels without adding a case would send the new levels there too.
  level = std::clamp(level, 0, kBulletLevels - 1);
  Image image(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float cx = w * 0.5f;
  switch (level) {
    case 0:  // a short cyan dash
      Capsule(image, cx, h * 0.35f, h * 0.65f, w * 0.22f, kCyan);
      break;
    case 1:  // a long yellow bolt
      Capsule(image, cx, h * 0.22f, h * 0.78f, w * 0.26f, kYellow);
      break;
    case 2:  // twin orange tracers
      // The centres are 0.34 * w apart and each tracer is 0.2 * w wide, leaving a gap of 0.14 * w.
      Capsule(image, cx - w * 0.17f, h * 0.25f, h * 0.72f, w * 0.2f, kOrange);
      Capsule(image, cx + w * 0.17f, h * 0.25f, h * 0.72f, w * 0.2f, kOrange);
      break;
    case 3: {  // a green plasma arrowhead with a tail
      image.DrawLine({cx, h * 0.45f}, {cx, h * 0.85f}, w * 0.14f, Alpha(kGreen, 0.6f));
      // The third corner is a notch at 0.45 * h, above the barbs at 0.55 * h, which makes the
      // outline concave. The tail starts at that notch.
      const shapes::Points head{
          {cx, h * 0.15f}, {cx + w * 0.32f, h * 0.55f}, {cx, h * 0.45f}, {cx - w * 0.32f, h * 0.55f}};
      image.FillPolygon(head, kGreen);
      image.StrokePolygon(head, w * 0.06f, Light(kGreen, 0.7f));
      break;
    }
    case 4: {  // a magenta diamond inside a ring
      const shapes::Points diamond{
          {cx, h * 0.2f}, {cx + w * 0.28f, h * 0.45f}, {cx, h * 0.7f}, {cx - w * 0.28f, h * 0.45f}};
      // Drawn before the diamond, whose lower tip at 0.7 * h hides the start of the tail.
      image.DrawLine({cx, h * 0.55f}, {cx, h * 0.9f}, w * 0.12f, Alpha(kMagenta, 0.5f));
      image.FillPolygon(diamond, kMagenta);
      // Core and ring share the diamond's centre, halfway between 0.2 * h and 0.7 * h.
      image.FillCircle({cx, h * 0.45f}, w * 0.1f, kWhite);
      image.StrokeCircle({cx, h * 0.45f}, w * 0.38f, w * 0.06f, Light(kPink, 0.3f));
      break;
    }
    default: {  // a white-hot lance with three prongs
      image.RadialGlow({cx, h * 0.4f}, w * 0.42f, Alpha(kBlue, 0.9f));
      Capsule(image, cx - w * 0.24f, h * 0.3f, h * 0.75f, w * 0.13f, kIce);
      Capsule(image, cx + w * 0.24f, h * 0.3f, h * 0.75f, w * 0.13f, kIce);
      // The middle lance follows the side prongs so that it lies over them and over the blue haze.
      Capsule(image, cx, h * 0.16f, h * 0.84f, w * 0.3f, Light(kBlue, 0.4f));
      image.FillCircle({cx, h * 0.24f}, w * 0.2f, kWhite);
      break;
    }
  }
  // Both values rise with the level: from 0.12 * w and 1.0 at level 0 to 0.22 * w and 1.75 at
  // level 5.
  image.AddGlow(w * (0.12f + 0.02f * static_cast<float>(level)), 1.0f + 0.15f * static_cast<float>(level));
  return image;
}

Image DrawFireBall(int size) {
  Image image(size, size);
  const Frame f(image);
  // The flame trails downwards, away from the direction of flight.
  image.FillPolygon(shapes::Comet(f, -0.12f, -0.1f, 0.3f, -0.4f, 0.7f), kRed);
  image.FillPolygon(shapes::Comet(f, 0.12f, -0.1f, 0.3f, 0.4f, 0.7f), kRed);
  image.FillPolygon(shapes::Comet(f, 0, -0.2f, 0.45f, 0, 0.88f), kRed);
  // This tail stops at 0.5 while the red one runs on to 0.88, so the flame cools to red towards
  // its end.
  image.FillPolygon(shapes::Comet(f, 0, -0.22f, 0.34f, 0, 0.5f), kOrange);
  image.FillCircle(f.At(0, -0.24f), f.Len(0.26f), kYellow);
  image.FillCircle(f.At(0, -0.28f), f.Len(0.13f), kWhite);
  image.AddGlow(f.Len(0.2f), 1.3f);
  return image;
}

Image DrawGrenade(int size) {
  Image image(size, size);
  const Frame f(image);
  image.FillCircle(f.At(0, 0.1f), f.Len(0.55f), Dark(kGreen, 0.5f));
  image.StrokeCircle(f.At(0, 0.1f), f.Len(0.55f), f.Len(0.1f), kGreen);
  // At y = 0.4, the band furthest from the centre, the body is still about 0.46 wide on each side,
  // so ends at 0.4 stay inside it.
  for (float y : {-0.1f, 0.15f, 0.4f}) image.DrawLine(f.At(-0.4f, y), f.At(0.4f, y), f.Len(0.05f), Alpha(kLime, 0.7f));
  image.FillRoundRect(f.At(-0.2f, -0.62f), f.At(0.2f, -0.38f), f.Len(0.05f), kIce);
  image.DrawLine(f.At(0.15f, -0.58f), f.At(0.55f, -0.3f), f.Len(0.09f), kIce);
  image.StrokeCircle(f.At(-0.32f, -0.62f), f.Len(0.14f), f.Len(0.06f), kYellow);
  image.AddGlow(f.Len(0.16f), 1.0f);
  return image;
}

Image DrawMuzzleFlash(int size) {
  Image image(size, size);
  const Frame f(image);
  image.RadialGlow(f.At(0, 0), f.Len(0.9f), Alpha(kYellow, 1.0f));
  // Turning by minus a quarter circle points the first tip straight up, because y grows downwards.
  image.FillPolygon(shapes::Star(f, 0, 0, 0.85f, 0.25f, 6, -kPi * 0.5f), Alpha(Light(kYellow, 0.3f), 0.9f));
  image.FillCircle(f.At(0, 0), f.Len(0.25f), kWhite);
  return image;
}

}  // namespace art
