/*
 * Paints a pickup badge in layers on one image: a dark disc with a coloured ring, an icon over it,
 * and a glow added to the finished picture. The public function picks the ring colour from the
 * kind, then passes image and Frame through the local helpers, whose sizes are in drawing units
 * rather than pixels. Kinds are strings compared exactly, in separate if-chains for icon and
 * colour. The icon chain throws on a name it does not know, while the colour chain falls through
 * to a default, so a new kind needs an icon branch first.
 */
#include "game/art/PickupArt.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "game/art/Frame.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {
namespace {

using engine::Image;
using engine::Rgba;
using namespace palette;

constexpr float kPi = std::numbers::pi_v<float>;

// Lays the backdrop from back to front: a nearly opaque disc, a faint tint, then the ring. The
// icon has to be drawn after this, or the disc would cover it.
void Badge(Image& image, const Frame& f, Rgba colour) {
  image.FillCircle(f.At(0, 0), f.Len(0.8f), Rgba{10, 12, 30, 230});
  image.RadialGlow(f.At(0, 0), f.Len(0.8f), Alpha(colour, 0.35f));
  image.StrokeCircle(f.At(0, 0), f.Len(0.78f), f.Len(0.1f), colour);
  // The same radius at about a third of the width puts a pale line in the middle of the coloured
  // ring, which makes it read as a lit tube.
  image.StrokeCircle(f.At(0, 0), f.Len(0.78f), f.Len(0.035f), Light(colour, 0.7f));
}

// Both outlines go through Place with the same x, y and s, so the yellow core stays inside the
// orange flame at any position or scale. The outline reaches from -0.9 to 0.7 before scaling; with
// s = 0.6 and y = 0.02 the tip lands at 0.02 - 0.54 = -0.52.
void Flame(Image& image, const Frame& f, float x, float y, float s) {
  const shapes::Points outer = shapes::Place(f,
                                             {{0, -0.9f},
                                              {0.35f, -0.3f},
                                              {0.45f, 0.25f},
                                              {0.25f, 0.6f},
                                              {0, 0.7f},
                                              {-0.25f, 0.6f},
                                              {-0.45f, 0.25f},
                                              {-0.2f, -0.1f},
                                              {-0.2f, -0.4f}},
                                             x, y, s);
  const shapes::Points inner = shapes::Place(
      f, {{0.02f, -0.3f}, {0.22f, 0.15f}, {0.15f, 0.5f}, {0, 0.58f}, {-0.15f, 0.5f}, {-0.22f, 0.2f}}, x, y, s);
  image.FillPolygon(outer, kOrange);
  image.FillPolygon(inner, kYellow);
}

// Each offset, radius and line width is multiplied by s, so a small bomb is an exact miniature of
// a large one. The body's centre sits 0.1 * s below y, which leaves room above for cap, fuse and
// spark.
void RoundBomb(Image& image, const Frame& f, float x, float y, float s, Rgba colour) {
  image.FillCircle(f.At(x, y + 0.1f * s), f.Len(0.5f * s), Dark(colour, 0.55f));
  image.StrokeCircle(f.At(x, y + 0.1f * s), f.Len(0.5f * s), f.Len(0.08f * s), colour);
  image.FillCircle(f.At(x - 0.17f * s, y - 0.08f * s), f.Len(0.12f * s), Alpha(kWhite, 0.8f));
  // The cap's lower edge at -0.36 * s dips below the body's top at 0.1 - 0.5 = -0.4 * s, so no gap
  // opens between them.
  image.FillRoundRect(f.At(x - 0.15f * s, y - 0.52f * s), f.At(x + 0.15f * s, y - 0.36f * s), f.Len(0.03f * s), colour);
  image.DrawLine(f.At(x, y - 0.5f * s), f.At(x + 0.25f * s, y - 0.75f * s), f.Len(0.06f * s), kIce);
  // The spark is centred just past the fuse's end and is wide enough to hide it.
  image.FillCircle(f.At(x + 0.28f * s, y - 0.78f * s), f.Len(0.1f * s), kYellow);
  image.FillCircle(f.At(x + 0.28f * s, y - 0.78f * s), f.Len(0.05f * s), kWhite);
}

// Draws over the badge without clearing anything, and within each branch later shapes cover
// earlier ones, so fills come before outlines and highlights.
void Icon(Image& image, const Frame& f, std::string_view kind) {
  if (kind == "FireSpeed") {
    Flame(image, f, 0.12f, 0.02f, 0.6f);
    for (int i = 0; i < 3; ++i) {  // speed lines behind the flame
      const float y = -0.25f + 0.25f * static_cast<float>(i);
      // The lines end at x = -0.2, just short of the flame, whose left edge is at 0.12 - 0.45 *
      // 0.6 = -0.15.
      image.DrawLine(f.At(-0.55f, y), f.At(-0.2f, y), f.Len(0.07f), kWhite);
    }
  } else if (kind == "FireBall") {
    // The tip lies down and to the left of the head, so the ball appears to fly up and to the
    // right. Each hotter layer is smaller and its centre moves a little further that way.
    image.FillPolygon(shapes::Comet(f, 0.12f, -0.1f, 0.32f, -0.55f, 0.58f), kRed);
    image.FillPolygon(shapes::Comet(f, 0.14f, -0.12f, 0.24f, -0.3f, 0.36f), kOrange);
    image.FillCircle(f.At(0.15f, -0.13f), f.Len(0.19f), kYellow);
    image.FillCircle(f.At(0.18f, -0.16f), f.Len(0.08f), kWhite);
  } else if (kind == "Granada") {
    image.FillCircle(f.At(0, 0.12f), f.Len(0.36f), Dark(kGreen, 0.4f));
    image.StrokeCircle(f.At(0, 0.12f), f.Len(0.36f), f.Len(0.07f), kLime);
    image.DrawLine(f.At(-0.24f, 0.12f), f.At(0.24f, 0.12f), f.Len(0.04f), kLime);
    image.DrawLine(f.At(0, -0.12f), f.At(0, 0.4f), f.Len(0.04f), kLime);
    image.FillRoundRect(f.At(-0.13f, -0.4f), f.At(0.13f, -0.22f), f.Len(0.03f), kIce);
    image.DrawLine(f.At(0.1f, -0.36f), f.At(0.38f, -0.18f), f.Len(0.07f), kIce);
    image.StrokeCircle(f.At(-0.25f, -0.42f), f.Len(0.1f), f.Len(0.05f), kYellow);
  } else if (kind == "life") {
    const shapes::Points heart = shapes::Heart(f, 0, 0, 0.48f);
    image.FillPolygon(heart, kRed);
    image.StrokePolygon(heart, f.Len(0.05f), Light(kPink, 0.5f));
    // Both bars are 0.36 long and cross at (0, 0.06), giving a cross with equal arms.
    image.DrawLine(f.At(0, -0.12f), f.At(0, 0.24f), f.Len(0.08f), kWhite);
    image.DrawLine(f.At(-0.18f, 0.06f), f.At(0.18f, 0.06f), f.Len(0.08f), kWhite);
  } else if (kind == "ammo") {
    for (int i = 0; i < 3; ++i) {  // three cartridges
      // Gives centres at -0.26, 0 and 0.26. Each case is 0.18 wide, so a gap of 0.08 remains
      // between neighbours.
      const float x = -0.26f + 0.26f * static_cast<float>(i);
      image.FillRoundRect(f.At(x - 0.09f, -0.05f), f.At(x + 0.09f, 0.42f), f.Len(0.02f), kGold);
      // The triangle's base is the top edge of the case, so bullet and case join exactly.
      image.FillPolygon(shapes::Points{f.At(x - 0.09f, -0.05f), f.At(x, -0.4f), f.At(x + 0.09f, -0.05f)},
                        Light(kGold, 0.5f));
      image.DrawLine(f.At(x - 0.09f, 0.3f), f.At(x + 0.09f, 0.3f), f.Len(0.04f), Dark(kGold, 0.4f));
    }
  } else if (kind == "Dina") {
    // A dynamite stick, tilted, with a burning fuse.
    const shapes::Points stick =
        shapes::Place(f, {{-0.14f, -0.38f}, {0.14f, -0.38f}, {0.14f, 0.42f}, {-0.14f, 0.42f}}, 0, 0, 1);
    image.FillPolygon(stick, kRed);
    image.StrokePolygon(stick, f.Len(0.04f), Light(kRed, 0.5f));
    image.DrawLine(f.At(-0.14f, -0.15f), f.At(0.14f, -0.15f), f.Len(0.05f), Dark(kRed, 0.5f));
    image.DrawLine(f.At(-0.14f, 0.2f), f.At(0.14f, 0.2f), f.Len(0.05f), Dark(kRed, 0.5f));
    image.DrawLine(f.At(0, -0.38f), f.At(0.18f, -0.55f), f.Len(0.05f), kIce);
    image.FillPolygon(shapes::Star(f, 0.22f, -0.58f, 0.16f, 0.06f, 5), kYellow);
  } else if (kind == "shield") {
    const shapes::Points crest = shapes::Place(f,
                                               {{0, -0.5f},
                                                {0.4f, -0.35f},
                                                {0.36f, 0.1f},
                                                {0.18f, 0.38f},
                                                {0, 0.52f},
                                                {-0.18f, 0.38f},
                                                {-0.36f, 0.1f},
                                                {-0.4f, -0.35f}},
                                               0, 0, 1);
    image.FillPolygon(crest, Dark(kBlue, 0.3f));
    image.StrokePolygon(crest, f.Len(0.07f), kCyan);
    image.DrawLine(f.At(0, -0.36f), f.At(0, 0.38f), f.Len(0.05f), Light(kCyan, 0.6f));
  } else if (kind == "bomb") {
    RoundBomb(image, f, 0, 0.08f, 0.9f, kPurple);
  } else if (kind == "cluster") {
    // The lower pair goes first, so the upper bomb, drawn last, overlaps them and stands in front.
    RoundBomb(image, f, -0.24f, 0.2f, 0.5f, kOrange);
    RoundBomb(image, f, 0.24f, 0.2f, 0.5f, kOrange);
    RoundBomb(image, f, 0, -0.12f, 0.5f, kOrange);
  } else if (kind == "raio") {
    const shapes::Points bolt = shapes::Bolt(f, 0, 0, 0.55f);
    image.FillPolygon(bolt, kYellow);
    image.StrokePolygon(bolt, f.Len(0.04f), kWhite);
  } else {
    // Reached only after the badge has been painted, but the image is a local of DrawPickup, so
    // the caller never receives a half-drawn one.
    throw std::invalid_argument("unknown pickup kind: " + std::string(kind));
  }
}

Rgba KindColour(std::string_view kind, bool daltonico) {
  // The flag has the same name as the palette's namespace. A namespace alias looks up namespace
  // names only, so the alias below still finds the colour set despite the parameter.
  if (daltonico) {
    // The icon tells the kinds apart; the rings keep weapons warm and protection cool.
    namespace cb = daltonico;
    if (kind == "FireSpeed") return cb::kOrange;
    // Eight colours serve ten kinds, so two pairs share a ring: this one, and "ammo" with "raio".
    if (kind == "FireBall" || kind == "Dina") return cb::kVermillion;
    if (kind == "Granada") return cb::kBluishGreen;
    if (kind == "life") return cb::kReddishPurple;
    if (kind == "ammo" || kind == "raio") return cb::kYellow;
    if (kind == "shield") return cb::kSkyBlue;
    if (kind == "bomb") return cb::kWhite;
    // Among the listed kinds only "cluster" gets this far.
    return cb::kBlue;
  }
  if (kind == "FireSpeed") return kOrange;
  if (kind == "FireBall") return kRed;
  if (kind == "Granada") return kLime;
  if (kind == "life") return kPink;
  if (kind == "ammo") return kGold;
  if (kind == "Dina") return kMagenta;
  if (kind == "shield") return kCyan;
  if (kind == "bomb") return kPurple;
  if (kind == "cluster") return kBlue;
  // Here "raio" is the listed kind left over, not "cluster" as in the other set.
  return kYellow;
}

}  // namespace

Image DrawPickup(int size, std::string_view kind, bool daltonico) {
  Image image(size, size);
  const Frame f(image);
  Badge(image, f, KindColour(kind, daltonico));
  Icon(image, f, kind);
  // Comes last so that ring and icon are both in the picture when the glow is added.
  image.AddGlow(f.Len(0.12f), 0.9f);
  return image;
}

}  // namespace art
