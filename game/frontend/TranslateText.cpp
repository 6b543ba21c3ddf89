/*
 * Reads the device language on waking and writes the matching text into the assigned label, or
 * else its own.
 */
#include "game/frontend/TranslateText.h"

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/ui/Label.h"

namespace swarmfire {

void TranslateText::Awake() {
  lingua = engine::System::Language();
  if (!txt) txt = GetComponent<engine::Label>();
  if (txt) txt->SetText(lingua == "Portuguese" ? PalavraPortugues : PalavraIngles);
}

}  // namespace swarmfire
