#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/TextRasterizer.h"
#include "tests/engine/render/RecordingRenderer.h"

namespace engine {
namespace {

TEST(TextRasterizer, DrawsAccentedTextOnceAndReusesIt) {
  auto& text = TextRasterizer::Shared();
  ASSERT_TRUE(text.available());
  auto first = text.Render("Configurações", 24, false, 0, TextAlign::Center);
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->width(), first->height());
  EXPECT_EQ(text.Render("Configurações", 24, false, 0, TextAlign::Center), first);
  EXPECT_NE(text.Render("Configurações", 24, false, 2, TextAlign::Center), first);
  EXPECT_EQ(text.Render("", 24, false, 0, TextAlign::Center), nullptr);
  // Two lines are taller than one.
  EXPECT_GT(text.Measure("a\nb", 24, false).y, text.Measure("ab", 24, false).y * 1.5f);
  // Coverage is in alpha, colour is white for tinting.
  bool inked = false;
  for (int i = 0; i < first->width() * first->height(); ++i)
    if (first->pixels()[i * 4 + 3] > 128) {
      inked = true;
      EXPECT_EQ(first->pixels()[i * 4], 255);
    }
  EXPECT_TRUE(inked);
}

TEST(TextRasterizer, RasterisesAtTheOutputSizeAndDrawsAtTheDesignSize) {
  auto& text = TextRasterizer::Shared();
  ASSERT_TRUE(text.available());
  for (float scale : {1.0f, 3.0f}) {  // 720p and a 4K window
    text.SetOutputScale(scale);
    DrawList list;
    TextStyle style;
    style.pixelSize = 24;
    text.Draw(list, "Sharp", {100, 100}, style);
    RecordingRenderer renderer;
    list.Submit(renderer);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const RecordingRenderer::Call& call = renderer.calls[0];
    // The texture has the output's pixels...
    auto expected = text.Render("Sharp", static_cast<int>(24 * scale), false, 0, TextAlign::Center);
    EXPECT_EQ(call.texture, expected.get()) << scale;
    // ...laid over the design-size rectangle, one texel to one output pixel.
    float minX = 1e9f, maxX = -1e9f;
    for (const DrawVertex& v : call.vertices) {
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
    }
    EXPECT_NEAR((maxX - minX) * scale, static_cast<float>(expected->width()), 0.01f) << scale;
  }
  text.SetOutputScale(1);
}

}  // namespace
}  // namespace engine
