#pragma once
// Brings shot training targets back. The routine runs here because a hidden target runs no
// routines of its own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace swarmfire {

class RespawnerLab : public engine::Component {
 public:
  /// Hides the object, waits 3 s, shows it again.
  engine::Routine ReativarObjeto(engine::Ref<engine::GameObject> objeto);
};

}  // namespace swarmfire
