// A windowed launch opens sound after its first frame: the music still plays. SDL's disk driver
// writes what the device would play to a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/GameRun.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire {
namespace {

TEST(WindowedSound, TheMenuMusicReachesTheDevice) {
  engine::test::TempDirectory dir;
  const auto played = dir.Path() / "played.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
  const auto run = engine::test::RunWindowedGame(SWARMFIRE_BIN, dir.Path() / "data", 2.0, "--log-level info");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("audio: disk driver"), std::string::npos) << run.output;
  std::ifstream in(played, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<int16_t> samples(bytes.size() / 2);
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(samples.size() * 2),
            reinterpret_cast<char*>(samples.data()));
  EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](int16_t s) { return s != 0; }))
      << samples.size() << " samples, all silent";
}

}  // namespace
}  // namespace swarmfire
