// The software path's own compositor must give the same picture as ordinary blending.
#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace engine
