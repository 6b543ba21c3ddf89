/*
 * Checks that pictures and sounds stored by one ArtCache are found by a later one on the same
 * folder, and that a file which is damaged, of another shape or of another revision counts as
 * absent. The tests reach into the cache's folder to spoil files directly. The last test hashes
 * all the art the recipes make, which ties the revision number, and so the folder name, to the
 * actual content.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/art/ArtCache.h"
#include "game/art/SoundBank.h"
#include "game/art/SoundRecipes.h"
#include "game/art/SpriteRegistry.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// Four bytes a pixel, so 2 × 1 takes eight.
const std::vector<std::uint8_t> kPixels{1, 2, 3, 4, 5, 6, 7, 8};  // 2 × 1
const std::vector<std::int16_t> kSamples{-3, 7, 100, -32768};    // stereo, 2 frames

// Repeats the cache's own layout, one subfolder for each revision, and has to change along with
// it.
fs::path FileOf(const fs::path& folder, const char* name) {
  return folder / ("art-r" + std::to_string(art::kArtRevision)) / name;
}

TEST(ArtCache, KeepsPicturesAndSoundsForTheNextRun) {
  engine::test::TempDirectory dir;
  // Each store uses its own short-lived cache, so what `next` loads can only have come from disk.
  art::ArtCache(dir.Path()).StorePixels("dot", 2, 1, kPixels);
  art::ArtCache(dir.Path()).StoreSamples("blip", 2, kSamples);
  const art::ArtCache next(dir.Path());
  EXPECT_EQ(next.LoadPixels("dot", 2, 1), kPixels);
  EXPECT_EQ(next.LoadSamples("blip", 2, 2), kSamples);
  // Asked for another size, a file is not what the recipe makes now.
  EXPECT_FALSE(next.LoadPixels("dot", 1, 2));
  // One channel of four frames has as many samples as two channels of two, so the byte count alone
  // cannot tell them apart.
  EXPECT_FALSE(next.LoadSamples("blip", 1, 4));
  EXPECT_FALSE(next.LoadPixels("other", 2, 1));
  // No folder keeps nothing.
  art::ArtCache().StorePixels("dot", 2, 1, kPixels);
  EXPECT_FALSE(art::ArtCache().LoadPixels("dot", 2, 1));
}

TEST(ArtCache, DamagedOrForeignFilesReadAsAbsentAndAreReplaced) {
  engine::test::TempDirectory dir;
  const art::ArtCache cache(dir.Path());
  cache.StorePixels("dot", 2, 1, kPixels);
  const fs::path file = FileOf(dir.Path(), "dot.rgba");
  // Measured while the file is intact; the "cut short" case trims one byte from this size.
  const auto whole = fs::file_size(file);
  struct Case {
    const char* what;
    void (*damage)(const fs::path&, std::uintmax_t);
  };
  for (Case k : {Case{"cut short", [](const fs::path& f, std::uintmax_t size) { fs::resize_file(f, size - 1); }},
                 Case{"too long", [](const fs::path& f, std::uintmax_t) { std::ofstream(f, std::ios::app) << 'x'; }},
                 Case{"not ours", [](const fs::path& f, std::uintmax_t) {
                   // Opening for both reading and writing does not truncate: the first four bytes
                   // change and the size stays right.
                   std::fstream(f, std::ios::in | std::ios::out | std::ios::binary).write("JUNK", 4);
                 }},
                 Case{"empty", [](const fs::path& f, std::uintmax_t) { fs::resize_file(f, 0); }}}) {
    // Every case starts from an intact file, whatever the case before did to it. The second store,
    // after the damage, shows that a bad file gets overwritten.
    cache.StorePixels("dot", 2, 1, kPixels);
    k.damage(file, whole);
    EXPECT_FALSE(cache.LoadPixels("dot", 2, 1)) << k.what;
    cache.StorePixels("dot", 2, 1, kPixels);
    EXPECT_EQ(cache.LoadPixels("dot", 2, 1), kPixels) << k.what;
  }
  // Another revision's folder is never read, nor are temporary files left behind.
  fs::create_directories(dir.Path() / "art-r0");
  // An intact file under a name the current folder lacks, so a hit could only come from the art-r0
  // folder.
  fs::copy_file(file, dir.Path() / "art-r0" / "old.rgba");
  EXPECT_FALSE(cache.LoadPixels("old", 2, 1));
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// A cache filled by an older build must not be read after the art changes. This records what
// this revision makes; when it fails, bump art::kArtRevision and record the new fingerprint.
TEST(ArtCache, RevisionMatchesWhatTheRecipesMake) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](const void* data, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ static_cast<const std::uint8_t*>(data)[i]) * 1099511628211ull;
  };
  const art::SpriteRegistry sprites = art::SpriteRegistry::Build();
  // Only pixel and sample bytes go into the hash, not names or sizes, so the order in which
  // Names() lists them affects the result.
  for (const std::string& name : sprites.Names()) mix(sprites.Get(name).Data(), sprites.Get(name).ByteSize());
  const art::SoundBank sounds = art::SoundBank::Build();
  for (const std::string& name : sounds.Names()) mix(sounds.Get(name).Samples().data(), sounds.Get(name).Samples().size_bytes());
  EXPECT_EQ(art::kArtRevision, 4);
  EXPECT_EQ(hash, 12633587305270592533ull) << "the art changed: bump art::kArtRevision and record the new fingerprint here";
}

}  // namespace
