#pragma once
// The arcade fixture with the horde statics reset and helpers to make portal viruses and to
// report a touch by a tagged object, as the physics world would.
#include <string>

#include "engine/core/GameObject.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire {
class VirusPortalScript;
}

namespace swarmfire::testing {

class HordaTest : public ArcadeTest {
 protected:
  void SetUp() override;
  /// A portal virus (or mini-boss) with a trigger body at `at`.
  VirusPortalScript& MakeVirus(engine::Vec2 at, bool miniBoss = false);
  /// An object of that tag with a collider, for contact callbacks.
  engine::Collider2D& Tagged(const std::string& tag);
};

}  // namespace swarmfire::testing
