#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "tests/support/TempDirectory.h"
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {

constexpr int kCycles = 100;
constexpr int kMaxKillDelayUs = 12000;

StoredValue ValueFor(int cycle, std::int32_t step) {
  switch (step % 3) {
    case 0: return step;
    case 1: return static_cast<float>(step) * 0.25f + static_cast<float>(cycle);
    default: return fmt::format("{:a>{}}", step, step % 50);
  }
}

std::string KeyFor(int cycle, std::int32_t step) {
  return fmt::format("c{}/{}", cycle, step);
}

// Writes one new key and the running counter per step, reporting each step once both
// writes have returned as committed. Runs until killed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int cycle, int reportFd) {
  KeyValueStore store = KeyValueStore::Open(dir);
  for (std::int32_t step = 0;; ++step) {
    const bool committed = store.Set(KeyFor(cycle, step), ValueFor(cycle, step)) && store.SetInt("last", step);
    if (!committed || write(reportFd, &step, sizeof step) != sizeof step) _exit(1);
  }
}

TEST(StoreKillTest, EveryReportedWriteSurvivesSigkill) {
  test::TempDirectory dir;
  std::mt19937 random(20261223);
  std::map<std::string, StoredValue> confirmed;
  int killedWhileWriting = 0;

  for (int cycle = 0; cycle < kCycles; ++cycle) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      spdlog::set_level(spdlog::level::warn);
      WriteUntilKilled(dir.Path(), cycle, pipeFds[1]);
    }
    close(pipeFds[1]);
    std::int32_t step = 0;
    std::int32_t lastReported = -1;
    auto record = [&] {
      confirmed[KeyFor(cycle, step)] = ValueFor(cycle, step);
      lastReported = step;
    };
    // Most kills land among the writes, timed from the first one (opening is slow under
    // sanitizers); the others are timed from the start and may hit the open.
    if (cycle % 5 != 0 && read(pipeFds[0], &step, sizeof step) == sizeof step) record();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % kMaxKillDelayUs));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in cycle " << cycle;
    while (read(pipeFds[0], &step, sizeof step) == sizeof step) record();
    close(pipeFds[0]);
    if (lastReported >= 0) ++killedWhileWriting;

    const KeyValueStore store = KeyValueStore::Open(dir.Path());
    ASSERT_EQ(store.BackedBy(), KeyValueStore::Backing::File) << "cycle " << cycle;
    for (const auto& [key, value] : confirmed) {
      ASSERT_TRUE(store.HasKey(key)) << key << " lost in cycle " << cycle;
      switch (value.index()) {
        case 0: ASSERT_EQ(store.GetInt(key), std::get<std::int32_t>(value)) << key; break;
        case 1: ASSERT_EQ(store.GetFloat(key), std::get<float>(value)) << key; break;
        default: ASSERT_EQ(store.GetString(key), std::get<std::string>(value)) << key; break;
      }
    }
    // The step after the last report may have committed before the kill, never more.
    if (lastReported >= 0) {
      const std::int32_t last = store.GetInt("last");
      EXPECT_TRUE(last == lastReported || last == lastReported + 1) << last << " vs " << lastReported;
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
  }
  EXPECT_GE(killedWhileWriting, kCycles * 4 / 5);
}

}  // namespace
}  // namespace engine
