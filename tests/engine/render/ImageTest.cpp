/*
 * Draws shapes on small canvases and judges them by the pixels left behind. Most tests paint in
 * opaque red and compare the summed alpha with the area geometry predicts, leaving a little slack
 * for anti-aliased edges. Others probe single pixels well inside or outside a shape, where
 * coverage must be full or nothing. Blending, glow and clipping are checked through exact or
 * nearly exact colours, and each test makes its own images, so none depends on another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace {

using engine::Image;
using engine::Rgba;
using Point = Image::Point;

constexpr Rgba kRed{255, 0, 0, 255};

// Covered area in pixels: the sum of alpha.
double Area(const Image& image) {
  // A pixel counts by its opacity alone: alpha 255 adds 1 and alpha 51 adds 0.2, so soft edges add
  // their share and colour plays no part.
  double sum = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) sum += image.At(x, y).a / 255.0;
  }
  return sum;
}

TEST(Image, StartsTransparentAndClampsBadSizes) {
  const Image image(3, 2);
  EXPECT_EQ(image.ByteSize(), 3u * 2u * 4u);
  EXPECT_EQ(image.Pitch(), 12);
  EXPECT_EQ(image.At(2, 1), (Rgba{0, 0, 0, 0}));
  EXPECT_TRUE(Image(-4, 5).Empty());
  EXPECT_EQ(Image(-4, 5).ByteSize(), 0u);
}

TEST(Image, OutsideReadsTransparentAndIgnoresWrites) {
  Image image(2, 2);
  // Valid coordinates run from 0 to 1 here, so these two writes miss by one step, on the left and
  // at the bottom.
  image.Set(-1, 0, kRed);
  image.Set(0, 2, kRed);
  EXPECT_EQ(Area(image), 0.0);
  EXPECT_EQ(image.At(5, 5).a, 0);
  image.Set(1, 1, kRed);
  EXPECT_EQ(image.At(1, 1), kRed);
}

struct CircleCase {
  float radius;
  double tolerance;  // relative
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// CircleCase.
void PrintTo(const CircleCase& c, std::ostream* os) { *os << "radius " << c.radius; }

class CircleArea : public ::testing::TestWithParam<CircleCase> {};

// Anti-aliased coverage should add up to the true area, from tiny to large radii.
TEST_P(CircleArea, MatchesPiRSquared) {
  const CircleCase c = GetParam();
  Image image(128, 128);
  image.FillCircle({64.0f, 64.0f}, c.radius, kRed);
  const double expected = std::numbers::pi * c.radius * c.radius;
  EXPECT_NEAR(Area(image), expected, expected * c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Radii, CircleArea,
                         ::testing::Values(CircleCase{1.5f, 0.1}, CircleCase{5.0f, 0.02}, CircleCase{20.3f, 0.01},
                                           CircleCase{60.0f, 0.005}),
                         [](const auto& info) {
                           // Test names may not hold a decimal point and must differ, so 1.5
                           // becomes Radius15.
                           return "Radius" + std::to_string(static_cast<int>(info.param.radius * 10));
                         });

TEST(Image, ShapesPartlyOrWhollyOutsideAreClipped) {
  Image image(16, 16);
  image.FillCircle({-30, -30}, 10, kRed);
  EXPECT_EQ(Area(image), 0.0);
  image.FillCircle({0, 0}, 8, kRed);  // a quarter inside
  EXPECT_NEAR(Area(image), std::numbers::pi * 64 / 4, 2.0);
  image.DrawLine({-100, 8}, {100, 8}, 2, kRed);
  // The rounding of 4 at the near corner ends at -1, off the canvas, so all 16 × 16 pixels are
  // covered whatever was drawn before.
  image.FillRoundRect({-5, -5}, {40, 40}, 4, kRed);
  EXPECT_NEAR(Area(image), 256.0, 0.5);
}

TEST(Image, NonsenseCoordinatesDrawNothing) {
  // Art code computes positions; a NaN or an overflowing value must not crash or scribble.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Still finite as a float, but far beyond the range of int, and its square overflows to
  // infinity.
  const float huge = 1e30f;
  Image image(16, 16);
  image.FillCircle({nan, 8}, 4, kRed);
  image.FillCircle({8, 8}, nan, kRed);
  image.DrawLine({-huge, -huge}, {-huge, huge}, 2, kRed);
  image.FillPolygon(std::vector<Point>{{nan, nan}, {4, 4}, {8, 2}}, kRed);
  image.StrokeRoundRect({huge, huge}, {huge * 2, huge * 2}, 3, 1, kRed);
  EXPECT_EQ(Area(image), 0.0);
}

TEST(Image, OverOnTransparentKeepsTheColourStraight) {
  // Straight alpha: half-covering red over nothing is still pure red, only half opaque.
  Image image(8, 8);
  image.FillRoundRect({0, 0}, {8, 8}, 0, Rgba{255, 0, 0, 128});
  EXPECT_EQ(image.At(4, 4), (Rgba{255, 0, 0, 128}));
  image.FillRoundRect({0, 0}, {8, 8}, 0, Rgba{0, 0, 255, 255});
  EXPECT_EQ(image.At(4, 4), (Rgba{0, 0, 255, 255}));
}

TEST(Image, AddSumsLightAndSaturates) {
  Image image(4, 4);
  image.FillRoundRect({0, 0}, {4, 4}, 0, Rgba{200, 0, 0, 255});
  // Red adds up to 400 and stops at 255, green goes from 0 to 100, and alpha is already full.
  image.FillRoundRect({0, 0}, {4, 4}, 0, Rgba{200, 100, 0, 255}, Image::Blend::Add);
  EXPECT_EQ(image.At(1, 1), (Rgba{255, 100, 0, 255}));
  Image soft(4, 4);
  // Colour is stored straight: two layers of alpha 64 give alpha 128, while green remains 255
  // because light and opacity grow together.
  soft.FillRoundRect({0, 0}, {4, 4}, 0, Rgba{0, 255, 0, 64}, Image::Blend::Add);
  soft.FillRoundRect({0, 0}, {4, 4}, 0, Rgba{0, 255, 0, 64}, Image::Blend::Add);
  EXPECT_EQ(soft.At(1, 1), (Rgba{0, 255, 0, 128}));
}

TEST(Image, PolygonsFollowTheEvenOddRule) {
  Image square(32, 32);
  const std::vector<Point> box{{4, 4}, {28, 4}, {28, 28}, {4, 28}};
  square.FillPolygon(box, kRed);
  EXPECT_NEAR(Area(square), 24.0 * 24.0, 1.0);

  // A pentagram crosses itself: its middle pentagon is outside under even-odd.
  Image star(64, 64);
  std::vector<Point> pentagram;
  for (int i = 0; i < 5; ++i) {
    // Each step turns 144 degrees, joining every second tip, which makes the outline cross itself.
    // The first tip points up, at (32, 4).
    const float a = -std::numbers::pi_v<float> / 2 + 4.0f * std::numbers::pi_v<float> * i / 5;
    pentagram.push_back({32 + 28 * std::cos(a), 32 + 28 * std::sin(a)});
  }
  star.FillPolygon(pentagram, kRed);
  EXPECT_EQ(star.At(32, 32).a, 0);
  // Four pixels below the top tip the spike reaches about 4 × tan 18° = 1.3 to either side, enough
  // to cover this pixel wholly.
  EXPECT_EQ(star.At(32, 8).a, 255);

  Image nothing(8, 8);
  // Two points, or none, enclose no area.
  nothing.FillPolygon(std::vector<Point>{{0, 0}, {8, 8}}, kRed);
  nothing.FillPolygon({}, kRed);
  EXPECT_EQ(Area(nothing), 0.0);
}

TEST(Image, LinesAndStrokesHaveTheirWidth) {
  Image line(64, 16);
  line.DrawLine({8, 8}, {56, 8}, 4, kRed);
  EXPECT_NEAR(Area(line), 48.0 * 4 + std::numbers::pi * 4, 2.0);  // body plus two round caps

  Image ring(64, 64);
  ring.StrokeCircle({32, 32}, 20, 2, kRed);
  // Circumference times width, 2π × 20 × 2, or about 251 pixels.
  EXPECT_NEAR(Area(ring), 2 * std::numbers::pi * 20 * 2, 3.0);
  EXPECT_EQ(ring.At(32, 32).a, 0);

  Image outline(32, 32);
  outline.StrokePolygon(std::vector<Point>{{4, 4}, {28, 4}, {28, 28}, {4, 28}}, 2, kRed);
  EXPECT_EQ(outline.At(16, 16).a, 0);
  // The stroke is centred on its edge: width 2 around y = 4 covers 3 to 5, so row 4 is full.
  EXPECT_EQ(outline.At(16, 4).a, 255);
  EXPECT_EQ(outline.At(4, 16).a, 255);  // the closing edge is drawn too
}

TEST(Image, ArcsCoverTheirSweepOnly) {
  const float pi = std::numbers::pi_v<float>;
  Image half(64, 64);
  half.StrokeArc({32, 32}, 20, 0, pi, 3, kRed);  // clockwise on screen: the lower half
  EXPECT_EQ(half.At(32, 52).a, 255);
  EXPECT_EQ(half.At(32, 12).a, 0);

  Image whole(64, 64), circle(64, 64);
  // A full turn begun at an angle other than 0 must close without a gap at its seam.
  whole.StrokeArc({32, 32}, 20, 1, 1 + 2 * pi, 3, kRed);
  circle.StrokeCircle({32, 32}, 20, 3, kRed);
  EXPECT_NEAR(Area(whole), Area(circle), 0.5);

  Image none(64, 64);
  // An end before the start is an empty sweep and does not wrap round the circle.
  none.StrokeArc({32, 32}, 20, 2, 1, 3, kRed);
  EXPECT_EQ(Area(none), 0.0);
}

TEST(Image, GlowSpreadsTheShapesOwnColourUnderIt) {
  Image image(64, 64);
  image.FillCircle({32, 32}, 8, Rgba{0, 200, 255, 255});
  // The glow is made from what is already drawn, so the circle has to come first.
  image.AddGlow(9, 1.0f);
  // Inside: untouched.
  EXPECT_EQ(image.At(32, 32), (Rgba{0, 200, 255, 255}));
  // Just outside: a halo of the same hue (premultiplied blur, so no dark fringe).
  const Rgba halo = image.At(32, 43);
  EXPECT_GT(halo.a, 10);
  EXPECT_EQ(halo.r, 0);
  EXPECT_NEAR(halo.g, 200, 2);
  EXPECT_NEAR(halo.b, 255, 2);
  // Far away: nothing.
  EXPECT_EQ(image.At(2, 2).a, 0);

  Image empty(16, 16);
  empty.AddGlow(6, 2.0f);
  EXPECT_EQ(Area(empty), 0.0);
}

TEST(Image, RadialGlowFadesToNothingAtItsRadius) {
  Image image(64, 64);
  image.RadialGlow({32, 32}, 20, Rgba{255, 255, 255, 255}, Image::Blend::Over);
  EXPECT_GT(image.At(32, 32).a, 230);
  // Row 50 is 18 from the centre, just inside the radius of 20; row 55 is 23 away and must be
  // untouched.
  EXPECT_LT(image.At(32, 50).a, 10);
  EXPECT_EQ(image.At(32, 55).a, 0);
  EXPECT_GT(image.At(32, 38).a, image.At(32, 44).a);
}

TEST(Image, BlitClipsAtEveryEdge) {
  Image source(4, 4);
  source.Fill(kRed);
  Image target(6, 6);
  target.Blit(source, -2, -2);
  target.Blit(source, 4, 4);
  target.Blit(source, 10, 0);
  // The first two copies keep a 2 × 2 corner each and the third starts beyond the right edge: 4 +
  // 4 + 0.
  EXPECT_EQ(Area(target), 8.0);
  EXPECT_EQ(target.At(0, 0), kRed);
  EXPECT_EQ(target.At(5, 5), kRed);
  EXPECT_EQ(target.At(2, 2).a, 0);
}

}  // namespace
