/*
 * Gives each arcade test the same starting state, moves its world forward in fixed frames and
 * collects the achievements reported on the way.
 */
#include "tests/game/arcade/ArcadeFixture.h"

#include "engine/core/Random.h"
#include "engine/store/SavedData.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SpawnerBonus.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/MuteSwitch.h"

namespace swarmfire::testing {

void ArcadeTest::SetUp() {
  engine::SavedData::OpenInMemory();
  engine::ServiceReports::Clear();
  engine::Random::InitState(7);
  // These are statics and outlive the world, so values left by an earlier test would otherwise
  // leak into this one.
  VelocidadeInimigos::GameOver = false;
  SpawnerInimigos::isTutorial = false;
  SpawnerInimigos::qtdInimigos = 0;
  SpawnerBonus::qtdBonus = 0;
  MuteSwitch::isMuted = true;
}

// The time scale is global too.
void ArcadeTest::TearDown() { engine::Time::SetTimeScale(1); }

void ArcadeTest::Step(int n) {
  for (int i = 0; i < n; ++i) world.Frame(0.02);
}

void ArcadeTest::Run(float seconds) {
  // The 1e-9 below keeps rounding in the summed frame times from adding an extra frame.
  double end = world.clock().time + seconds;
  while (world.clock().time + 1e-9 < end) world.Frame(1.0 / 60);
}

std::vector<std::string> ArcadeTest::Achievements() const {
  std::vector<std::string> ids;
  for (const auto& r : engine::ServiceReports::All())
    if (r.kind == engine::ServiceReport::Kind::Achievement) ids.push_back(r.id);
  return ids;
}

}  // namespace swarmfire::testing
