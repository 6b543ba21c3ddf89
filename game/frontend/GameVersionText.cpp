/*
 * Writes the version label once, on waking, choosing the word by the device language; with no
 * label found, only lingua is set.
 */
#include "game/frontend/GameVersionText.h"

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/ui/Label.h"

namespace swarmfire {

void GameVersionText::Awake() {
  lingua = engine::System::Language();
  if (!txt) txt = GetComponent<engine::Label>();
  if (txt) txt->SetText((lingua == "Portuguese" ? "Versão " : "Version ") + engine::System::Version());
}

}  // namespace swarmfire
