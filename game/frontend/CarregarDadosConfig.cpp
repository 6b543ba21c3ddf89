/*
 * Applies the saved layout to its own rectangle, then, for the joystick alone, picks the picture
 * for the saved mode.
 */
#include "game/frontend/CarregarDadosConfig.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/LayoutControle.h"
#include "game/shared/Chaves.h"
#include "game/shared/Controles.h"

namespace swarmfire {

void CarregarDadosConfig::Awake() {
  if (auto* rect = GetComponent<engine::RectTransform>()) LayoutControle(*rect).Carregar(objetoSendoMovido);
  if (objetoSendoMovido != controles::kJoystick) return;
  const int fixo = Chaves::staticJoystick.Ler();
  if (fixo == 1) {
    // Made transparent rather than deactivated, so the movable background's object stays active. A
    // mode other than 0 or 1 leaves both pictures as they were.
    if (imgMovable) imgMovable->color = imgMovable->color.WithAlpha(0);
    if (imgStatic) imgStatic->SetActive(true);
  } else if (fixo == 0) {
    if (imgStatic) imgStatic->SetActive(false);
  }
}

}  // namespace swarmfire
