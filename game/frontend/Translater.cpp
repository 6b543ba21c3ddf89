/*
 * Activates one of two objects by device language and deactivates the other, whatever state the
 * scene gave them.
 */
#include "game/frontend/Translater.h"

#include "engine/core/GameObject.h"
#include "engine/core/System.h"

namespace swarmfire {

void Translater::Awake() {
  lingua = engine::System::Language();
  const bool pt = lingua == "Portuguese";
  if (txtPort) txtPort->SetActive(pt);
  if (txtIngles) txtIngles->SetActive(!pt);
}

}  // namespace swarmfire
