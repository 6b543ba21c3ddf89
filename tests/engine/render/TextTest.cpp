#include <gtest/gtest.h>

#include "engine/render/TextRasterizer.h"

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

}  // namespace
}  // namespace engine
