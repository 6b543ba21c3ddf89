/*
 * Draws the interface pieces, each into a fresh image that is returned by value. Later shapes
 * cover earlier ones, so a function goes from body to rim to highlights, and the glow, where there
 * is one, comes last. Round pieces place their parts through Frame in fractions that scale with
 * the size. Panels, buttons and bars use insets in pixels instead, so their borders keep their
 * thickness at other sizes.
 */
#include "game/art/UiArt.h"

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

// Strokes the same outline twice: 3 px in the edge colour, then a pale 1 px core on top, like a
// neon tube. Swapping the strokes would bury the core. The inset keeps free pixels around the box,
// where a glow can spread.
void Framed(Image& image, Rgba fill, Rgba edge, float radius, float inset) {
  const float w = static_cast<float>(image.Width());
  const float h = static_cast<float>(image.Height());
  image.FillRoundRect({inset, inset}, {w - inset, h - inset}, radius, fill);
  image.StrokeRoundRect({inset, inset}, {w - inset, h - inset}, radius, 3.0f, edge);
  image.StrokeRoundRect({inset, inset}, {w - inset, h - inset}, radius, 1.0f, Light(edge, 0.8f));
}

}  // namespace

Image DrawPanel(int width, int height) {
  Image image(width, height);
  // A 256 x 192 panel gets a box from (5, 5) to (251, 187). Alpha 225 lets a little of the
  // background through.
  Framed(image, Rgba{12, 16, 40, 225}, kCyan, 14.0f, 5.0f);
  image.AddGlow(6.0f, 0.8f);
  return image;
}

Image DrawButton(int width, int height, bool pressed) {
  Image image(width, height);
  const Rgba edge = pressed ? kMagenta : kCyan;
  // Both states use the same inset and radius, so the outline stays put when one picture replaces
  // the other.
  Framed(image, pressed ? Rgba{70, 20, 80, 240} : Rgba{16, 30, 70, 235}, edge, 14.0f, 5.0f);
  // A sheen on the upper half reads as a raised key; a pressed key loses it.
  if (!pressed) {
    const float w = static_cast<float>(width);
    // On a 72 px high button this covers y from 9 to about 30.
    image.FillRoundRect({10, 9}, {w - 10, static_cast<float>(height) * 0.42f}, 8.0f, Alpha(kWhite, 0.1f));
  }
  image.AddGlow(6.0f, 0.8f);
  return image;
}

Image DrawFireButton(int size) {
  Image image(size, size);
  const Frame f(image);
  image.FillCircle(f.At(0, 0), f.Len(0.85f), Rgba{60, 10, 30, 200});
  image.StrokeCircle(f.At(0, 0), f.Len(0.85f), f.Len(0.08f), kRed);
  image.StrokeCircle(f.At(0, 0), f.Len(0.4f), f.Len(0.06f), Light(kRed, 0.4f));
  for (int i = 0; i < 4; ++i) {
    // Quarter turns give four cross-hair ticks. They run from 0.2 to 0.62, crossing the inner ring
    // at 0.4 and stopping short of the rim at 0.85.
    const float a = kPi * 0.5f * static_cast<float>(i);
    image.DrawLine(f.At(std::cos(a) * 0.2f, std::sin(a) * 0.2f), f.At(std::cos(a) * 0.62f, std::sin(a) * 0.62f),
                   f.Len(0.06f), Light(kRed, 0.4f));
  }
  image.FillCircle(f.At(0, 0), f.Len(0.07f), kWhite);
  image.AddGlow(f.Len(0.1f), 0.9f);
  return image;
}

Image DrawJoystickBase(int size) {
  Image image(size, size);
  const Frame f(image);
  image.FillCircle(f.At(0, 0), f.Len(0.88f), Rgba{20, 30, 70, 120});
  image.StrokeCircle(f.At(0, 0), f.Len(0.88f), f.Len(0.05f), Alpha(kCyan, 0.8f));
  image.StrokeCircle(f.At(0, 0), f.Len(0.5f), f.Len(0.015f), Alpha(kCyan, 0.4f));
  for (int i = 0; i < 4; ++i) {  // direction arrows
    const float a = kPi * 0.5f * static_cast<float>(i);
    const float c = std::cos(a);
    const float s = std::sin(a);
    // The tip lies at 0.78 along the direction (c, s); the two base corners lie at 0.66, moved
    // 0.09 to either side along the perpendicular (-s, c). For i = 0 that is (0.78, 0), (0.66,
    // 0.09) and (0.66, -0.09).
    const shapes::Points tip{f.At(c * 0.78f, s * 0.78f), f.At(c * 0.66f - s * 0.09f, s * 0.66f + c * 0.09f),
                             f.At(c * 0.66f + s * 0.09f, s * 0.66f - c * 0.09f)};
    image.FillPolygon(tip, Alpha(kCyan, 0.8f));
  }
  image.AddGlow(f.Len(0.08f), 0.8f);
  return image;
}

Image DrawJoystickFixed(int size) {
  Image image(size, size);
  const Frame f(image);
  image.FillCircle(f.At(0, 0), f.Len(0.88f), Rgba{20, 50, 30, 150});
  image.StrokeCircle(f.At(0, 0), f.Len(0.88f), f.Len(0.06f), Alpha(kLime, 0.9f));
  image.StrokeCircle(f.At(0, 0), f.Len(0.5f), f.Len(0.02f), Alpha(kLime, 0.5f));
  // A cross of guide lines and four pins on the rim: it stays where it is.
  image.DrawLine(f.At(-0.62f, 0), f.At(0.62f, 0), f.Len(0.02f), Alpha(kLime, 0.35f));
  image.DrawLine(f.At(0, -0.62f), f.At(0, 0.62f), f.Len(0.02f), Alpha(kLime, 0.35f));
  for (int i = 0; i < 4; ++i) {
    // The quarter-turn offset puts the pins at 45, 135, 225 and 315 degrees, between the ends of
    // the guide lines.
    const float a = kPi * (0.25f + 0.5f * static_cast<float>(i));
    image.FillCircle(f.At(std::cos(a) * 0.88f, std::sin(a) * 0.88f), f.Len(0.07f), Light(kLime, 0.4f));
  }
  image.AddGlow(f.Len(0.08f), 0.8f);
  return image;
}

Image DrawJoystickKnob(int size) {
  Image image(size, size);
  const Frame f(image);
  image.FillCircle(f.At(0, 0), f.Len(0.8f), Rgba{30, 60, 120, 230});
  // Off-centre towards the top left, so the knob looks domed. It comes before the strokes, which
  // keeps the rim clean.
  image.RadialGlow(f.At(-0.2f, -0.25f), f.Len(0.7f), Alpha(kCyan, 0.6f));
  image.StrokeCircle(f.At(0, 0), f.Len(0.8f), f.Len(0.1f), kCyan);
  image.StrokeCircle(f.At(0, 0), f.Len(0.8f), f.Len(0.03f), Light(kCyan, 0.8f));
  image.AddGlow(f.Len(0.12f), 0.9f);
  return image;
}

Image DrawBarFrame(int width, int height) {
  Image image(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // Half the height of the inset box, which makes the ends full half circles: 14 for a bar 32 px
  // high.
  const float r = h * 0.5f - 2.0f;
  image.FillRoundRect({2, 2}, {w - 2, h - 2}, r, Rgba{10, 14, 34, 200});
  image.StrokeRoundRect({2, 2}, {w - 2, h - 2}, r, 2.5f, kIce);
  return image;
}

Image DrawBarFill(int width, int height, Rgba colour) {
  Image image(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // The frame's box starts at 2, so a fill of the same size sits 3 px inside it on every side.
  const float inset = 5.0f;
  // The floor of 1 keeps the radius positive for bars of 12 px or less; at 32 px it is 11.
  const float r = std::max(1.0f, h * 0.5f - inset);
  image.FillRoundRect({inset, inset}, {w - inset, h - inset}, r, colour);
  // A lighter strip over the upper half, y 6 to 16 on a 32 px bar, gives the fill a rounded look.
  image.FillRoundRect({inset + 2, inset + 1}, {w - inset - 2, h * 0.5f}, r * 0.5f, Alpha(Light(colour, 0.7f), 0.7f));
  return image;
}

Image DrawSliderKnob(int size) {
  Image image(size, size);
  const Frame f(image);
  image.FillCircle(f.At(0, 0), f.Len(0.7f), Light(kCyan, 0.3f));
  image.StrokeCircle(f.At(0, 0), f.Len(0.7f), f.Len(0.12f), kWhite);
  image.AddGlow(f.Len(0.2f), 1.0f);
  return image;
}

Image DrawToggle(int width, int height, bool on) {
  Image image(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float r = h * 0.5f - 4.0f;
  const Rgba colour = on ? kLime : Rgba{90, 100, 130, 255};
  image.FillRoundRect({4, 4}, {w - 4, h - 4}, r, Alpha(Dark(colour, 0.5f), 0.9f));
  image.StrokeRoundRect({4, 4}, {w - 4, h - 4}, r, 2.5f, colour);
  // The knob's centre is half a height from the end it rests at: x = 72 when on and 24 when off,
  // for 96 x 48.
  const float knobX = on ? w - h * 0.5f : h * 0.5f;
  image.FillCircle({knobX, h * 0.5f}, r - 4.0f, on ? Light(colour, 0.6f) : Rgba{170, 180, 200, 255});
  // Only the on state glows, so more than colour and knob position sets the two apart.
  if (on) image.AddGlow(5.0f, 0.9f);
  return image;
}

Image DrawCoin(int size) {
  Image image(size, size);
  const Frame f(image);
  image.FillCircle(f.At(0, 0), f.Len(0.8f), kGold);
  image.StrokeCircle(f.At(0, 0), f.Len(0.8f), f.Len(0.08f), Light(kYellow, 0.4f));
  image.StrokeCircle(f.At(0, 0), f.Len(0.58f), f.Len(0.05f), Dark(kGold, 0.35f));
  // Ten corners in order around the outline of a Z: top bar, diagonal, bottom bar, and back up the
  // other side. The order matters, as swapping points would make the edges cross.
  const shapes::Points z{f.At(-0.28f, -0.32f), f.At(0.28f, -0.32f), f.At(0.28f, -0.2f),  f.At(-0.08f, 0.2f),
                         f.At(0.28f, 0.2f),    f.At(0.28f, 0.32f),  f.At(-0.28f, 0.32f), f.At(-0.28f, 0.2f),
                         f.At(0.08f, -0.2f),   f.At(-0.28f, -0.2f)};
  image.FillPolygon(z, Dark(kGold, 0.45f));
  image.FillCircle(f.At(-0.35f, -0.4f), f.Len(0.1f), Alpha(kWhite, 0.8f));
  image.AddGlow(f.Len(0.12f), 0.8f);
  return image;
}

Image DrawSoundIcon(int size, bool on) {
  Image image(size, size);
  const Frame f(image);
  // Runs around the outline: a narrow box at the back, then a cone that opens to its mouth at x =
  // 0.05.
  const shapes::Points speaker{f.At(-0.7f, -0.25f), f.At(-0.35f, -0.25f), f.At(0.05f, -0.6f),
                               f.At(0.05f, 0.6f),   f.At(-0.35f, 0.25f),  f.At(-0.7f, 0.25f)};
  image.FillPolygon(speaker, kWhite);
  if (on) {
    // Both waves are centred on the cone's mouth and span 45 degrees to either side. The cross for
    // the off state takes up the same area.
    for (float r : {0.35f, 0.6f}) image.StrokeArc(f.At(0.05f, 0), f.Len(r), -kPi / 4, kPi / 4, f.Len(0.08f), kWhite);
  } else {
    image.DrawLine(f.At(0.3f, -0.3f), f.At(0.8f, 0.3f), f.Len(0.1f), kRed);
    image.DrawLine(f.At(0.3f, 0.3f), f.At(0.8f, -0.3f), f.Len(0.1f), kRed);
  }
  return image;
}

Image DrawMusicIcon(int size) {
  Image image(size, size);
  const Frame f(image);
  image.FillCircle(f.At(-0.35f, 0.45f), f.Len(0.2f), kWhite);
  image.FillCircle(f.At(0.45f, 0.3f), f.Len(0.2f), kWhite);
  // The stem stands 0.18 right of its note head's centre, just inside the radius of 0.2, so the
  // two overlap without a gap. The second stem does the same.
  image.DrawLine(f.At(-0.17f, 0.45f), f.At(-0.17f, -0.6f), f.Len(0.08f), kWhite);
  image.DrawLine(f.At(0.63f, 0.3f), f.At(0.63f, -0.75f), f.Len(0.08f), kWhite);
  // Joins the tops of both stems; its ends must move with them.
  image.DrawLine(f.At(-0.17f, -0.6f), f.At(0.63f, -0.75f), f.Len(0.16f), kWhite);
  return image;
}

Image DrawAdBanner(int width, int height) {
  Image image(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The stripes after this start at x = -h because they lean right: at 468 x 60 the one from x =
  // -24 reaches x = 24 and still covers the left corner.
  Framed(image, Rgba{40, 14, 60, 240}, kMagenta, 10.0f, 3.0f);
  // Diagonal stripes: the universal look of "something goes here".
  for (float x = -h; x < w; x += h * 0.6f)
    image.DrawLine({x, h - 4}, {x + h * 0.8f, 4}, h * 0.12f, Alpha(kYellow, 0.18f));
  image.FillCircle({h * 0.5f + 6, h * 0.5f}, h * 0.32f, kGold);
  image.StrokeCircle({w - h * 0.5f - 6, h * 0.5f}, h * 0.3f, h * 0.06f, kCyan);
  return image;
}

Image DrawAdPoster(int width, int height) {
  Image image(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  Framed(image, Rgba{18, 10, 44, 245}, kYellow, 18.0f, 6.0f);
  // Each stripe leans right by a full image height, so starting at -h fills the left side too. The
  // spacing stays 60 px at any size.
  for (float x = -h; x < w; x += 60.0f) image.DrawLine({x, h - 8}, {x + h, 8}, 18.0f, Alpha(kMagenta, 0.12f));
  // A made-up product: a big coin under a spotlight.
  image.RadialGlow({w * 0.5f, h * 0.45f}, h * 0.42f, Alpha(kCyan, 0.35f));
  // Glow, coin and rings share one centre, so they have to move together: (450, 234) on a 900 x
  // 520 poster, with a coin radius of about 114.
  image.FillCircle({w * 0.5f, h * 0.45f}, h * 0.22f, kGold);
  image.StrokeCircle({w * 0.5f, h * 0.45f}, h * 0.22f, h * 0.02f, Light(kYellow, 0.4f));
  image.StrokeCircle({w * 0.5f, h * 0.45f}, h * 0.16f, h * 0.015f, Dark(kGold, 0.35f));
  image.AddGlow(8.0f, 0.8f);
  return image;
}

}  // namespace art
