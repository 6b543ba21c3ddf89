#include "game/frontend/LoteriaScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void LoteriaScript::Start() {
  if (Chaves::loteria.Existe()) return;
  // Written before the panel shows, so quitting on the panel cannot earn a second draw.
  Chaves::loteria.Gravar(1);
  if (engine::Random::Range(0, 99) <= 15 && telaLoteria) telaLoteria->SetActive(true);
}

void LoteriaScript::DarPremio() {
  Chaves::Moedas.Gravar(Chaves::Moedas.Ler() + 500);
  if (soundWin) engine::AudioSource::PlayClipAtPoint(soundWin, {0, 0, 0}, 1);
}

}  // namespace swarmfire
