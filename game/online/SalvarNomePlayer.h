#pragma once
// The online menu's name field: shows the stored name, stores a typed one, and unlocks the
// secret achievement for a cheat name.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class TextField;
}  // namespace engine

namespace swarmfire {

class SalvarNomePlayer : public engine::Component {
 public:
  engine::Ref<engine::TextField> txtNome;
  engine::Ref<engine::Label> txtPlaceHolder;

  void Start() override { LoadName(); }
  void LoadName();
  void SalvarNome();
};

}  // namespace swarmfire
