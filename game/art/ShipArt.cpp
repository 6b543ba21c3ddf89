/*
 * Draws the ship and its trails from two fixed tables, one row per shop id. An id is wrapped into
 * range, picks a row, and the row's colours and shape drive one drawing routine shared by all ids.
 * A row's position is its id, so reordering a table changes what an id looks like.
 */
#include "game/art/ShipArt.h"

#include <array>
#include <cmath>

#include "game/art/Frame.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {
namespace {

using engine::Image;
using engine::Rgba;
using namespace palette;

struct SkinLook {
  Rgba hull;
  Rgba accent;
  shapes::Points outline;  // units, nose at the top
};

// Order is the shop's: the free classic arrow first.
const std::array<SkinLook, kShipSkinCount>& Skins() {
  // Built on the first call, which C++ makes safe across threads, and kept until the program ends,
  // so references to rows stay valid. Keep the rows in step with kShipSkinCount: too many fail to
  // compile, while too few leave empty outlines at the end.
  static const std::array<SkinLook, kShipSkinCount> skins{{
      {kCyan, kWhite, {{0, -0.85f}, {0.6f, 0.7f}, {0, 0.38f}, {-0.6f, 0.7f}}},
      {kMagenta, kPink, {{0, -0.9f}, {0.32f, 0.55f}, {0.5f, 0.75f}, {0, 0.5f}, {-0.5f, 0.75f}, {-0.32f, 0.55f}}},
      {kLime, kYellow, {{0, -0.85f}, {0.7f, 0.65f}, {0.25f, 0.55f}, {0, 0.7f}, {-0.25f, 0.55f}, {-0.7f, 0.65f}}},
      {kGold,
       kOrange,
       {{0, -0.88f},
        {0.35f, -0.1f},
        {0.62f, 0.8f},
        {0.18f, 0.35f},
        {0, 0.45f},
        {-0.18f, 0.35f},
        {-0.62f, 0.8f},
        {-0.35f, -0.1f}}},
      {kRed,
       kOrange,
       {{0, -0.85f},
        {0.2f, -0.3f},
        {0.65f, 0.2f},
        {0.6f, 0.72f},
        {0.15f, 0.45f},
        {-0.15f, 0.45f},
        {-0.6f, 0.72f},
        {-0.65f, 0.2f},
        {-0.2f, -0.3f}}},
      {kPurple, kCyan, {{0, -0.8f}, {0.72f, 0.5f}, {0.4f, 0.5f}, {0, 0.15f}, {-0.4f, 0.5f}, {-0.72f, 0.5f}}},
      {kIce,
       kBlue,
       {{0, -0.9f},
        {0.22f, -0.35f},
        {0.5f, -0.2f},
        {0.3f, 0.25f},
        {0.45f, 0.75f},
        {0, 0.5f},
        {-0.45f, 0.75f},
        {-0.3f, 0.25f},
        {-0.5f, -0.2f},
        {-0.22f, -0.35f}}},
      {kOrange,
       kYellow,
       {{0, -0.88f},
        {0.5f, 0.3f},
        {0.3f, 0.25f},
        {0.42f, 0.78f},
        {0, 0.5f},
        {-0.42f, 0.78f},
        {-0.3f, 0.25f},
        {-0.5f, 0.3f}}},
  }};
  return skins;
}

// Colours run from the ship end (head) to the faded end (tail).
struct TrailLook {
  Rgba head;
  Rgba tail;
  int dots;  // 0 for a smooth ribbon
};

const std::array<TrailLook, kTrailCount>& Trails() {
  static const std::array<TrailLook, kTrailCount> trails{{
      {kWhite, kCyan, 0},
      {kYellow, kRed, 0},
      {kLime, kGreen, 7},
      {kPink, kPurple, 0},
      {kIce, kBlue, 10},
      {kGold, kMagenta, 5},
  }};
  return trails;
}

// In C++ the remainder of a negative number is negative or zero, so the count is added and the
// remainder taken again: with 8 skins, -1 gives -1 + 8 = 7, and 8 gives 0. Without this a negative
// id would turn into a huge index when cast to size_t.
int Wrap(int id, int count) { return ((id % count) + count) % count; }

}  // namespace

Image DrawShip(int size, int skin) {
  const SkinLook& look = Skins()[static_cast<std::size_t>(Wrap(skin, kShipSkinCount))];
  Image image(size, size);
  const Frame f(image);
  const shapes::Points hull = shapes::Place(f, look.outline, 0, 0, 1.0f);
  // Engine flame under the tail first, so the hull sits on top of it.
  image.RadialGlow(f.At(0, 0.62f), f.Len(0.3f), Alpha(look.accent, 0.9f));
  // The dark fill covers the part of the engine flame that lies under the hull, leaving the rest
  // visible behind the tail.
  image.FillPolygon(hull, Dark(look.hull, 0.55f));
  // Light pooled round the cockpit gives the flat hull some depth.
  image.RadialGlow(f.At(0, -0.05f), f.Len(0.45f), Alpha(look.hull, 0.35f), engine::Image::Blend::Over);
  image.StrokePolygon(hull, f.Len(0.09f), look.hull);
  // A thin pale line along the middle of the wide one, over the same outline, gives the lit edge.
  image.StrokePolygon(hull, f.Len(0.03f), Light(look.hull, 0.75f));
  // Spine and cockpit.
  image.DrawLine(f.At(0, -0.6f), f.At(0, 0.25f), f.Len(0.05f), Alpha(look.accent, 0.8f));
  image.FillCircle(f.At(0, -0.15f), f.Len(0.1f), look.accent);
  image.FillCircle(f.At(0, -0.15f), f.Len(0.05f), kWhite);
  image.AddGlow(f.Len(0.15f), 1.2f);
  return image;
}

Image DrawTrail(int length, int thickness, int trail) {
  const TrailLook& look = Trails()[static_cast<std::size_t>(Wrap(trail, kTrailCount))];
  Image image(length, thickness);
  const float mid = static_cast<float>(thickness) * 0.5f;
  const float len = static_cast<float>(length);
  if (look.dots == 0) {
    // A ribbon, one pixel column at a time, narrowing and fading towards the tail. Columns
    // meet edge to edge, so no seams show.
    for (int x = 0; x < length; ++x) {
      // Samples the middle of the pixel column, so t stays strictly between 0 and 1: a length of 4
      // gives 0.125, 0.375, 0.625 and 0.875.
      const float t = (static_cast<float>(x) + 0.5f) / len;
      // Half the ribbon's height falls from about 0.8 to 0.24 of mid; for a thickness of 20, from
      // 8 pixels to 2.4.
      const float half = mid * (1.0f - 0.7f * t) * 0.8f;
      const float fx = static_cast<float>(x);
      image.FillRoundRect({fx, mid - half}, {fx + 1.0f, mid + half}, 0, Alpha(Mix(look.head, look.tail, t), 1.0f - t));
      // A paler core, 35% of the ribbon's height, keeps the head colour along the whole length
      // while the outer band shifts towards the tail colour.
      image.FillRoundRect({fx, mid - half * 0.35f}, {fx + 1.0f, mid + half * 0.35f}, 0,
                          Alpha(Light(look.head, 0.7f), 1.0f - t));
    }
  } else {
    for (int i = 0; i < look.dots; ++i) {
      // Puts each dot in the middle of its equal share of the length: 5 dots sit at 0.1, 0.3, 0.5,
      // 0.7 and 0.9.
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(look.dots);
      const float r = mid * 0.8f * (1.0f - 0.6f * t);
      // Opacity here falls only to a fifth, not to zero as in the ribbon, so the last dots remain
      // visible.
      image.FillCircle({t * len, mid}, r, Alpha(Mix(look.head, look.tail, t), 1.0f - 0.8f * t));
      image.FillCircle({t * len, mid}, r * 0.45f, Alpha(kWhite, 1.0f - t));
    }
  }
  return image;
}

// Returns the tail colour, so trail 0 gives cyan although its streak starts white.
Rgba TrailColour(int trail) { return Trails()[static_cast<std::size_t>(Wrap(trail, kTrailCount))].tail; }

}  // namespace art
