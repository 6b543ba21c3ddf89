// The record of the font files found must only ever name files as they still are.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/FontRecord.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

// The directory stands first because members are initialised in the order they are declared, and
// the paths below are built from it.
struct Fixture {
  test::TempDirectory dir;
  FontFiles fonts{(dir.Path() / "Regular.ttf").string(), (dir.Path() / "Bold.ttf").string()};
  FontRecord record{dir.Path() / "cache"};
  std::filesystem::path file = dir.Path() / "cache" / "fonts-r1.txt";

  Fixture() {
    for (const std::string& font : fonts) std::ofstream(font) << "glyphs of " << font;
  }
};

TEST(FontRecord, ReadsBackTheFilesItRecorded) {
  Fixture f;
  EXPECT_FALSE(f.record.Load());  // nothing recorded yet
  f.record.Store(f.fonts);
  EXPECT_EQ(f.record.Load(), f.fonts);
  EXPECT_FALSE(FontRecord().Load());  // no folder keeps nothing
}

TEST(FontRecord, FilesThatChangedOrWentAreLookedUpAgain) {
  for (int change = 0; change < 3; ++change) {
    Fixture f;
    f.record.Store(f.fonts);
    // The temporary stream closes at the end of the statement, so the added bytes are on disk
    // before Load looks.
    if (change == 0) std::ofstream(f.fonts[1], std::ios::app) << " and more";
    if (change == 1) std::filesystem::remove(f.fonts[0]);
    // Moving only the write time back an hour leaves size and contents alike, so the time alone
    // has to give the change away.
    if (change == 2) std::filesystem::last_write_time(f.fonts[1], std::filesystem::last_write_time(f.fonts[1]) - std::chrono::hours(1));
    EXPECT_FALSE(f.record.Load()) << change;
  }
}

TEST(FontRecord, DamagedRecordsReadAsAbsentAndAreReplaced) {
  Fixture f;
  f.record.Store(f.fonts);
  std::string whole;
  {
    std::ifstream in(f.file);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  // In turn: an empty record, one cut in half, one whose first five characters are replaced by
  // five others so the length stays, and raw bytes. The last needs its explicit length of 6, as a
  // leading zero byte would otherwise end the string at once.
  for (std::string damaged : {std::string(), whole.substr(0, whole.size() / 2), "junk\n" + whole.substr(5),
                              std::string("\0\xff\n\n\n\n", 6)}) {
    std::ofstream(f.file, std::ios::binary | std::ios::trunc) << damaged;
    EXPECT_FALSE(f.record.Load()) << damaged;
  }
  f.record.Store(f.fonts);
  EXPECT_EQ(f.record.Load(), f.fonts);
}

}  // namespace
}  // namespace engine
