/*
 * Chooses the Portuguese or English list by system language and writes one random entry; an empty
 * list leaves the text as it was.
 */
#include "game/modes/EasterEggText.h"

#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/render/TextMesh.h"

namespace swarmfire {

void EasterEggText::Start() {
  lingua = engine::System::Language();
  const auto& textos = lingua == "Portuguese" ? textosPort : textosIngles;
  if (txtEaster && !textos.empty())
    txtEaster->text = textos[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(textos.size())))];
}

}  // namespace swarmfire
