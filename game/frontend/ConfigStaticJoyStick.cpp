/*
 * Mirrors the stored joystick flag in a toggle, where 1 shows as on and every other stored value
 * as off.
 */
#include "game/frontend/ConfigStaticJoyStick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void ConfigStaticJoyStick::Start() {
  tglJoy = GetComponent<engine::Toggle>();
  if (tglJoy) tglJoy->SetIsOn(Chaves::staticJoystick.Ler() == 1, false);
}

void ConfigStaticJoyStick::TrocarOpcao() {
  // Written as 1 or 0, the form Start compares against.
  if (tglJoy) Chaves::staticJoystick.Gravar(tglJoy->isOn() ? 1 : 0);
}

}  // namespace swarmfire
