/*
 * Exercises turning text into shared textures and keeping the rendered bitmaps on disk. The
 * rasterizer tests all go through one shared instance, so an output scale or disk cache set in one
 * test would carry into the next; both are set back before the test ends. The cache tests build
 * their own caches over temporary folders and follow an entry from storing to loading, damage,
 * removal and pruning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/TextCache.h"
#include "engine/render/TextRasterizer.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/support/TempDirectory.h"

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
  // Pixels are four bytes each with alpha last, so pixel i has its alpha at i * 4 + 3. Only pixels
  // more than half covered are checked for colour, and inked guards against a blank texture
  // passing without a single check.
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
    // Render hands back the same texture for the same arguments, so comparing pointers shows that
    // Draw asked for exactly this size: 24 at scale 1, 72 at scale 3.
    EXPECT_EQ(call.texture, expected.get()) << scale;
    // ...laid over the design-size rectangle, one texel to one output pixel.
    float minX = 1e9f, maxX = -1e9f;
    for (const DrawVertex& v : call.vertices) {
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
    }
    // At scale 3 a texture 150 texels wide has to span 50 design units, since 50 * 3 = 150.
    EXPECT_NEAR((maxX - minX) * scale, static_cast<float>(expected->width()), 0.01f) << scale;
  }
  text.SetOutputScale(1);
}

size_t FilesUnder(const std::filesystem::path& folder) {
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) files += entry.is_regular_file();
  return files;
}

TEST(TextRasterizer, KeepsTextOnDiskOnlyWhileACacheIsSet) {
  test::TempDirectory dir;
  auto& text = TextRasterizer::Shared();
  text.SetDiskCache(TextCache(dir.Path()));
  ASSERT_NE(text.Render("Kept on disk", 31, true, 2, TextAlign::Left), nullptr);
  // The repeated call must not add a second file.
  ASSERT_NE(text.Render("Kept on disk", 31, true, 2, TextAlign::Left), nullptr);
  EXPECT_EQ(FilesUnder(dir.Path()), 1u);
  // The rasterizer outlives dir, so the cache has to be taken away before the folder is deleted.
  text.SetDiskCache(std::nullopt);
  ASSERT_NE(text.Render("Not kept", 31, true, 2, TextAlign::Left), nullptr);
  EXPECT_EQ(FilesUnder(dir.Path()), 1u);
}

TEST(TextCache, ReadsBackWhatItWroteAndNothingElse) {
  test::TempDirectory dir;
  const TextCache cache(dir.Path());
  // 3 * 2 pixels at four bytes each make the 24 bytes.
  const TextBitmap bitmap{3, 2, std::vector<uint8_t>(24, 7)};
  cache.Store("24|0|0|1|Play", bitmap);
  auto read = cache.Load("24|0|0|1|Play");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->rgba, bitmap.rgba);
  EXPECT_FALSE(cache.Load("24|0|0|1|Pause"));
  EXPECT_FALSE(TextCache().Load("24|0|0|1|Play"));  // no folder keeps nothing

  // A file cut short or grown reads as absent.
  ASSERT_EQ(FilesUnder(dir.Path()), 1u);
  std::filesystem::path found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
    if (entry.is_regular_file()) found = entry.path();
  const auto size = std::filesystem::file_size(found);
  std::filesystem::resize_file(found, size - 1);
  EXPECT_FALSE(cache.Load("24|0|0|1|Play"));
  // The size is absolute, so the shortened file grows by two bytes and ends one byte too long.
  std::filesystem::resize_file(found, size + 1);
  EXPECT_FALSE(cache.Load("24|0|0|1|Play"));

  // Found now and read later, as a text first drawn: a file gone in between reads as absent.
  cache.Store("24|0|0|1|Play", bitmap);
  // Finding an entry again shows that the second Store replaced the damaged file.
  auto located = cache.Find("24|0|0|1|Play");
  ASSERT_TRUE(located);
  EXPECT_EQ(TextCache::Read(*located), bitmap.rgba);
  std::filesystem::remove(located->file);
  EXPECT_FALSE(TextCache::Read(*located));
}

TEST(TextCache, PruningKeepsWhatThisLaunchUsedOnceTheFolderIsFull) {
  test::TempDirectory dir;
  const TextBitmap bitmap{1, 1, std::vector<uint8_t>(4, 1)};
  {
    const TextCache earlier(dir.Path());
    // These entries belong to an earlier cache object, so the one under test has used none of
    // them.
    for (int i = 0; i < 300; ++i) earlier.Store("old " + std::to_string(i), bitmap);
  }
  const TextCache cache(dir.Path());
  cache.Store("new", bitmap);
  // Loading counts as use just as storing does, which is why "old 7" survives the pruning while
  // its untouched neighbour "old 8" goes.
  ASSERT_TRUE(cache.Load("old 7"));
  cache.Prune();
  EXPECT_TRUE(cache.Load("new"));
  EXPECT_TRUE(cache.Load("old 7"));
  EXPECT_FALSE(cache.Load("old 8"));
}

}  // namespace
}  // namespace engine
