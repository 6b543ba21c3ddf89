#pragma once
// The force shield's run state: true while the shield runs, so touches do no harm.

namespace swarmfire {

class DesativadorShield {
 public:
  static bool isShield;
};

}  // namespace swarmfire
