/*
 * Keeps the player's name in the stored key: the placeholder shows it at start, and a typed name
 * replaces it.
 */
#include "game/online/SalvarNomePlayer.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/shared/Chaves.h"
#include "game/shared/NomesCheat.h"

namespace swarmfire {

void SalvarNomePlayer::LoadName() {
  const std::string salvo = Chaves::name.Ler();
  if (!salvo.empty() && txtPlaceHolder) txtPlaceHolder->SetText(salvo);
}

void SalvarNomePlayer::SalvarNome() {
  const std::string digitado = txtNome ? txtNome->text() : std::string();
  if (digitado.empty()) {
    // An empty field leaves the stored name untouched and puts it back on show.
    if (txtPlaceHolder) txtPlaceHolder->SetText(Chaves::name.Ler());
    return;
  }
  Chaves::name.Gravar(digitado);
  // The check takes no argument, so the name has to be stored first.
  if (NomesCheat::NomeSalvoEhCheat())
    PlayGamesScript::LiberarConquista(GPGSIds::achievement_youve_discovered_a_secret_cheat_code_xd);
}

}  // namespace swarmfire
