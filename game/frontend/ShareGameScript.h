#pragma once
// The menu's share button: shares the boast in the device's language.
#include "engine/core/Component.h"
#include "game/frontend/NativeShare.h"

namespace swarmfire {

class ShareGameScript : public engine::Component {
 public:
  NativeShare share;

  void Compartilhar();
};

}  // namespace swarmfire
