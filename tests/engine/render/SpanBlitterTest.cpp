// The software path's own compositor must give the same picture as ordinary blending.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "engine/render/SpanBlitter.h"

namespace engine {
namespace {

constexpr uint32_t kGrey = 0x404040;

struct Canvas {
  std::vector<uint32_t> px = std::vector<uint32_t>(8 * 4, kGrey);
  SpanBlitter::Target target() { return {px.data(), 8, 8, 4}; }
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * 8 + x)]; }
};

// A 2 × 1 texture: opaque red, then half-transparent white.
std::shared_ptr<Texture> Pair() { return Texture::Create(2, 1, {255, 0, 0, 255, 255, 255, 255, 128}); }

TEST(SpanBlitter, BlendsLikeStraightAlpha) {
  Canvas c;
  SpanBlitter b;
  b.Blit(*Pair(), 0, 0, 2, 1, 3, 1, BlendMode::Alpha, Color::White(), c.target());
  EXPECT_EQ(c.at(3, 1), 0xff0000u);
  // 255 × 128/255 + 64 × 127/255 ≈ 128 + 32 per channel.
  EXPECT_EQ(c.at(4, 1), 0xa0a0a0u);
  EXPECT_EQ(c.at(2, 1), kGrey);
  EXPECT_EQ(c.at(5, 1), kGrey);
}

TEST(SpanBlitter, ClipsAtEveryEdge) {
  struct Case {
    int dx, dy;
    int drawn;  // pixels changed
  };
  for (Case k : {Case{-1, 0, 1}, Case{7, 3, 1}, Case{0, 4, 0}, Case{-2, 0, 0}, Case{3, -1, 0}}) {
    Canvas c;
    SpanBlitter b;
    b.Blit(*Pair(), 0, 0, 2, 1, k.dx, k.dy, BlendMode::Alpha, Color::White(), c.target());
    int changed = 0;
    for (uint32_t p : c.px) changed += p != kGrey;
    EXPECT_EQ(changed, k.drawn) << k.dx << "," << k.dy;
  }
}

TEST(SpanBlitter, TintAndAdditiveBlend) {
  Canvas c;
  SpanBlitter b;
  b.Blit(*Pair(), 0, 0, 1, 1, 0, 0, BlendMode::Alpha, Color(1, 1, 1, 0.5f), c.target());
  EXPECT_EQ(c.at(0, 0), 0xa02020u);  // half red over grey
  b.Blit(*Pair(), 0, 0, 1, 1, 1, 0, BlendMode::Add, Color::White(), c.target());
  EXPECT_EQ(c.at(1, 0), 0xff4040u);
  b.Blit(*Pair(), 0, 0, 1, 1, 2, 0, BlendMode::Alpha, Color(0, 1, 1), c.target());
  EXPECT_EQ(c.at(2, 0), 0x000000u);  // red tinted cyan is black
}

// Drawn again at one see-through tint, a sprite comes from a copy with the tint worked in: the
// pixels must be those of the first, directly tinted draw, faint edges included.
TEST(SpanBlitter, RepeatedSeeThroughTintDrawsTheSamePixels) {
  constexpr int kWide = 32;
  std::vector<uint8_t> rgba;
  for (int x = 0; x < kWide; ++x)
    for (int v : {255 - x * 8, x * 5, 128, x * 8 + 3}) rgba.push_back(static_cast<uint8_t>(v));
  auto sprite = Texture::Create(kWide, 1, rgba);
  for (float alpha : {0.45f, 0.02f, 0.99f}) {
    std::vector<uint32_t> px(kWide * 4, kGrey);
    SpanBlitter::Target target{px.data(), kWide, kWide, 4};
    SpanBlitter b;
    for (int row = 0; row < 4; ++row)
      b.Blit(*sprite, 0, 0, kWide, 1, 0, row, BlendMode::Alpha, Color(1, 1, 1, row == 2 ? 0.7f : alpha), target);
    std::vector<uint32_t> first(px.begin(), px.begin() + kWide);
    for (int row : {1, 3})
      EXPECT_EQ(std::vector<uint32_t>(px.begin() + row * kWide, px.begin() + (row + 1) * kWide), first)
          << "alpha " << alpha << ", row " << row;
  }
}

// Every coverage over every kind of background, along rows long and short enough to take both
// the four-pixel path and the pixel-by-pixel tail: each channel is the source's premultiplied
// value plus the background's share, rounded as the single-pixel formula rounds it.
TEST(SpanBlitter, LongRunsBlendEachPixelByTheSameFormula) {
  auto scale = [](uint32_t c, uint32_t k) { return (c * k + 127) / 255; };
  auto share = [](uint32_t d, uint32_t keep) {
    uint32_t x = d * keep + 128;
    return (x + (x >> 8)) >> 8;
  };
  constexpr int kWide = 255;  // alpha 1..254 once each, plus the tail
  std::vector<uint8_t> rgba;
  std::vector<uint32_t> row(kWide + 2), expected(kWide + 2);
  uint32_t seed = 7;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 24; };
  for (int x = 0; x < kWide; ++x) {
    const uint32_t r = next(), g = next(), b = next(), a = 1 + static_cast<uint32_t>(x) % 254;
    rgba.insert(rgba.end(), {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                             static_cast<uint8_t>(a)});
    const uint32_t d = (next() << 16) | (next() << 8) | next();
    row[static_cast<size_t>(x) + 1] = d;
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
      const uint32_t c = shift == 16 ? r : shift == 8 ? g : b;
      out |= (scale(c, a) + share((d >> shift) & 0xff, 255 - a)) << shift;
    }
    expected[static_cast<size_t>(x) + 1] = out;
  }
  auto texture = Texture::Create(kWide, 1, rgba);
  for (int width : {kWide, 3, 6}) {
    std::vector<uint32_t> px = row;
    SpanBlitter().Blit(*texture, 0, 0, width, 1, 1, 0, BlendMode::Alpha, Color::White(), {px.data(), kWide + 2, kWide + 2, 1});
    for (int x = 1; x <= width; ++x) ASSERT_EQ(px[static_cast<size_t>(x)], expected[static_cast<size_t>(x)]) << width << " at " << x;
    EXPECT_EQ(px[static_cast<size_t>(width) + 1], row[static_cast<size_t>(width) + 1]) << "past the run";
  }
  // One colour over the same row (a dimming panel), for every coverage.
  for (uint32_t a = 1; a < 255; a += 3) {
    std::vector<uint32_t> px = row;
    const uint8_t colour[4] = {200, 40, 90, static_cast<uint8_t>(a)};
    auto texel = Texture::Create(1, 1, {colour[0], colour[1], colour[2], colour[3]});
    SpanBlitter().BlitScaled(*texel, 0, 0, 1, 1, 0, 0, kWide + 2, 1, BlendMode::Alpha, Color::White(),
                             {px.data(), kWide + 2, kWide + 2, 1});
    for (size_t x = 0; x < px.size(); ++x) {
      uint32_t out = 0;
      for (int shift : {16, 8, 0})
        out |= (scale(colour[shift == 16 ? 0 : shift == 8 ? 1 : 2], a) + share((row[x] >> shift) & 0xff, 255 - a)) << shift;
      ASSERT_EQ(px[x], out) << "alpha " << a << " at " << x;
    }
  }
}

TEST(SpanBlitter, ScaledCopiesAverageTheSource) {
  Canvas c;
  SpanBlitter b;
  auto stripes = Texture::Create(4, 2, {255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255,
                                        255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255});
  b.BlitScaled(*stripes, 0, 0, 4, 2, 0, 0, 2, 1, BlendMode::Alpha, Color::White(), c.target());
  EXPECT_EQ(c.at(0, 0), 0x800080u);  // red and blue averaged
  EXPECT_EQ(c.at(1, 0), 0x800080u);
  b.BlitScaled(*stripes, 0, 0, 1, 1, 4, 0, 3, 2, BlendMode::Alpha, Color::White(), c.target());
  EXPECT_EQ(c.at(6, 1), 0xff0000u);  // one texel enlarged
  EXPECT_EQ(c.at(7, 1), kGrey);
}

TEST(SpanBlitter, StretchedTexelDrawsLikeAStretchedCopyOfItsColour) {
  struct Case {
    BlendMode blend;
    Color tint;
  };
  for (uint8_t alpha : {255, 128, 0})
    for (Case k : {Case{BlendMode::Alpha, Color::White()}, Case{BlendMode::Alpha, Color(1, 1, 1, 0.5f)},
                   Case{BlendMode::Alpha, Color(0.2f, 1, 0.6f, 0.7f)}, Case{BlendMode::Add, Color::White()},
                   Case{BlendMode::Add, Color(1, 0.5f, 1, 0.5f)}}) {
      auto texel = Texture::Create(1, 1, {200, 90, 30, alpha});
      auto same = Texture::Create(2, 2, {200, 90, 30, alpha, 200, 90, 30, alpha, 200, 90, 30, alpha, 200, 90, 30, alpha});
      Canvas fill, copy;
      SpanBlitter b;
      b.BlitScaled(*texel, 0, 0, 1, 1, -1, 1, 7, 4, k.blend, k.tint, fill.target());
      b.BlitScaled(*same, 0, 0, 2, 2, -1, 1, 7, 4, k.blend, k.tint, copy.target());
      EXPECT_EQ(fill.px, copy.px) << int(alpha) << " " << int(k.blend);
    }
}

TEST(SpanBlitter, TurnedQuadsComeFromATurnedCopy) {
  Canvas c;
  SpanBlitter b;
  // 4 × 2, red on the left half and blue on the right, turned a quarter on screen about (4, 2):
  // its width now runs down the screen.
  std::vector<uint8_t> px;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) px.insert(px.end(), {uint8_t(x < 2 ? 255 : 0), 0, uint8_t(x < 2 ? 0 : 255), 255});
  auto t = Texture::Create(4, 2, px);
  auto v = [](float x, float y, float u, float w) { return DrawVertex{x, y, 255, 255, 255, 255, u, w}; };
  ASSERT_TRUE(b.BlitRotated(*t, v(5, 0, 0, 0), v(5, 4, 1, 0), v(3, 4, 1, 1), v(3, 0, 0, 1), BlendMode::Alpha,
                            Color::White(), c.target()));
  EXPECT_EQ(c.at(4, 0), 0xff0000u);
  EXPECT_EQ(c.at(3, 1), 0xff0000u);
  EXPECT_EQ(c.at(4, 3), 0x0000ffu);
  EXPECT_EQ(c.at(1, 1), kGrey);
  EXPECT_EQ(c.at(6, 2), kGrey);
  // A sheared quad is not a turned rectangle: left to SDL.
  EXPECT_FALSE(b.BlitRotated(*t, v(0, 0, 0, 0), v(4, 1, 1, 0), v(5, 3, 1, 1), v(1, 2, 0, 1), BlendMode::Alpha,
                             Color::White(), c.target()));
}

// A rehearsal draws nothing and only notes what the draws would first make; made side by side,
// it gives the very pixels the draws make for themselves.
TEST(SpanBlitter, RehearsedDrawsMakeTheSamePixelsAhead) {
  std::vector<std::shared_ptr<Texture::DeferredPixels>> pixels;
  auto deferred = [&pixels](int w, int h) {
    pixels.push_back(std::make_shared<Texture::DeferredPixels>([w, h] {
      std::vector<uint8_t> px;
      for (int i = 0; i < w * h; ++i)
        px.insert(px.end(), {uint8_t(40 * i), uint8_t(255 - 30 * i), 90, uint8_t(i % 3 ? 255 : 100)});
      return px;
    }));
    return Texture::Create(w, h, pixels.back());
  };
  auto whole = deferred(3, 2), resized = deferred(4, 4), turned = deferred(4, 2);
  auto v = [](float x, float y, float u, float w) { return DrawVertex{x, y, 255, 255, 255, 255, u, w}; };
  auto draw = [&](SpanBlitter& b, Canvas& c) {
    b.Blit(*whole, 0, 0, 3, 2, 0, 0, BlendMode::Alpha, Color::White(), c.target());
    b.Blit(*whole, 1, 0, 2, 2, 4, 2, BlendMode::Alpha, Color(1, 0.5f, 1), c.target());
    b.BlitScaled(*resized, 0, 0, 4, 4, 5, 0, 2, 2, BlendMode::Alpha, Color::White(), c.target());
    b.BlitRotated(*turned, v(3, 0, 0, 0), v(3, 4, 1, 0), v(1, 4, 1, 1), v(1, 0, 0, 1), BlendMode::Add,
                  Color::White(), c.target());
  };
  Canvas plain;
  SpanBlitter direct;
  draw(direct, plain);

  // The same pictures again, not yet made.
  whole = deferred(3, 2);
  resized = deferred(4, 4);
  turned = deferred(4, 2);
  Canvas rehearsed;
  SpanBlitter b;
  b.SetRehearsing(true);
  draw(b, rehearsed);
  b.SetRehearsing(false);
  EXPECT_EQ(rehearsed.px, Canvas().px);
  for (size_t i = 3; i < pixels.size(); ++i) EXPECT_FALSE(pixels[i]->ready());
  WorkerPool helpers(3);
  b.MakeNoted(helpers);
  for (size_t i = 3; i < pixels.size(); ++i) EXPECT_TRUE(pixels[i]->ready());
  draw(b, rehearsed);
  EXPECT_EQ(rehearsed.px, plain.px);
}

// Pixels that fail to be made in a rehearsal fail where they are drawn, as they would unrehearsed.
TEST(SpanBlitter, AFailureMakingAheadShowsWhenDrawn) {
  auto broken = Texture::Create(2, 2, std::make_shared<Texture::DeferredPixels>([]() -> std::vector<uint8_t> {
    throw std::runtime_error("no pixels");
  }));
  Canvas c;
  SpanBlitter b;
  b.SetRehearsing(true);
  b.Blit(*broken, 0, 0, 2, 2, 0, 0, BlendMode::Alpha, Color::White(), c.target());
  b.BlitScaled(*broken, 0, 0, 2, 2, 0, 0, 1, 1, BlendMode::Alpha, Color::White(), c.target());
  b.SetRehearsing(false);
  WorkerPool helpers(2);
  b.MakeNoted(helpers);
  EXPECT_THROW(b.Blit(*broken, 0, 0, 2, 2, 0, 0, BlendMode::Alpha, Color::White(), c.target()), std::runtime_error);
  EXPECT_THROW(b.BlitScaled(*broken, 0, 0, 2, 2, 0, 0, 1, 1, BlendMode::Alpha, Color::White(), c.target()),
               std::runtime_error);
}

}  // namespace
}  // namespace engine
