/*
 * Rebuilds the greeting on each LateUpdate from the local hour and the stored name, so a change of
 * either shows without a reload. Start has to run first: it reads the language and, when no label
 * was assigned, takes the one on the same object.
 */
#include "game/online/BemVindoOnlineScript.h"

#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/ui/Label.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

namespace {
int HoraLocal() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour;
}
}  // namespace

void BemVindoOnlineScript::Start() {
  lingua = engine::System::Language();
  if (!txt) txt = engine::Ref<engine::Label>(GetComponent<engine::Label>());
}

void BemVindoOnlineScript::LateUpdate() { DarBoasVindas(); }

void BemVindoOnlineScript::DarBoasVindas() {
  if (!txt) return;
  const bool pt = lingua == "Portuguese";
  std::string texto = MsgComBaseHora(HoraLocal());
  if (Chaves::name.Existe()) texto += Chaves::name.Ler() + "!";
  else texto += pt ? "Jogador!" : "Player!";
  txt->SetText(std::move(texto));
}

// Hours 19 to 23 and 0 count as night, 1 to 4 get a neutral welcome, 5 to 11 are morning, and 12
// to 18 fall through to the afternoon.
std::string BemVindoOnlineScript::MsgComBaseHora(int hora) const {
  const bool pt = lingua == "Portuguese";
  if (hora == 0 || (hora >= 19 && hora <= 23)) return pt ? "Boa Noite, " : "Good Night, ";
  if (hora >= 1 && hora <= 4) return pt ? "Bem Vindo, " : "Welcome, ";
  if (hora >= 5 && hora <= 11) return pt ? "Bom dia, " : "Good Morning, ";
  return pt ? "Boa Tarde, " : "Good Afternoon, ";
}

}  // namespace swarmfire
