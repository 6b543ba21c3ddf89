/*
 * Chooses the Portuguese or English string once on waking and puts it into the assigned or own
 * text mesh.
 */
#include "game/frontend/TranslateTextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/render/TextMesh.h"

namespace swarmfire {

void TranslateTextMesh::Awake() {
  Lingua = engine::System::Language();
  if (!txt) txt = GetComponent<engine::TextMesh>();
  if (txt) txt->text = Lingua == "Portuguese" ? textPort : textIngles;
}

}  // namespace swarmfire
