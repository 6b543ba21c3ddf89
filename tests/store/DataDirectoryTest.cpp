/*
 * Checks that the default data folder follows XDG_DATA_HOME, ends in a path separator, and is
 * already on disk by the time its path is returned.
 */
#include "engine/store/DataDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

TEST(DataDirectoryTest, DefaultIsThePerUserFolderAndExists) {
  test::TempDirectory home;
  ASSERT_EQ(setenv("XDG_DATA_HOME", home.Path().c_str(), 1), 0);
  const std::filesystem::path folder = DataDirectory::Default();
  EXPECT_EQ(folder, home.Path() / "Swarmfire" / "Swarmfire" / "");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace engine
