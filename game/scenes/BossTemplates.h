#pragma once
// Templates of the boss fight: the boss virus, the protector it fires and its death burst. Made
// once per process; components keep pointers to them.
#include "engine/core/Prefab.h"

namespace swarmfire {

class BossTemplates {
 public:
  static const BossTemplates& Get();

  engine::Prefab boss, protector, deathBurst;

 private:
  BossTemplates();
};

}  // namespace swarmfire
