#pragma once
// Staged release of a cluster's viruses: one every 0.15 s after 0.3 s, then all move at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace swarmfire {

class ScriptInimigo;

class AtivarAglomerado : public engine::Component {
 public:
  std::vector<engine::Ref<ScriptInimigo>> Viruses;

  void DesativarVirus();
  engine::Routine AtivarViruses();
  void AtivarMovimentoVirus();

  void Awake() override;
};

}  // namespace swarmfire
