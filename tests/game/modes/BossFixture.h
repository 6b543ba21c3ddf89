#pragma once
// A bare arcade world with a boss in it: its protectors and death bursts are recorded, and the
// shots that hit it are plain tagged objects.
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire {
class VirusBoss;
}

namespace swarmfire::testing {

class BossTest : public ArcadeTest {
 public:
  struct Shot {
    double time;
    float rotation;
  };

 protected:
  /// Clears the score and the boss-mode win flag a test before may have left.
  void SetUp() override;
  /// A boss at `at` with 500 life; its Start runs on the next frame.
  VirusBoss& MakeBoss(engine::Vec2 at = {});
  /// An object of `tag` entering the boss's trigger area.
  engine::GameObject& Hit(VirusBoss& boss, const std::string& tag);

  /// Every protector fired, in order, with the game time and the rotation it was given.
  std::vector<Shot> shots;
  int bursts = 0;
  engine::Prefab protector;
  engine::Prefab burst{"burst", [this](engine::GameObject&) { ++bursts; }};

  BossTest();
};

}  // namespace swarmfire::testing
