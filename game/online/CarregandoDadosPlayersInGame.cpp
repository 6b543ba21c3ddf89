/*
 * Start copies the room's player list once; LateUpdate then refreshes each copy from the client by
 * actor number and writes it to the name and kill labels at the same index. Because the copies are
 * kept, a player the client no longer finds still has values to draw, and the row order stays
 * fixed.
 */
#include "game/online/CarregandoDadosPlayersInGame.h"

#include "engine/core/GameObject.h"
#include "engine/net/NetworkClient.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "game/online/ServicoRede.h"

namespace swarmfire {

namespace {
const engine::net::Value* Propriedade(const engine::net::NetPlayer& jogador, const char* chave) {
  auto it = jogador.Properties().find(chave);
  return it == jogador.Properties().end() ? nullptr : &it->second;
}

// Converts text and 32-bit integers; other kinds give an empty string. This lets "isDead" match
// "1" whether it arrives as text or as a number.
std::string Texto(const engine::net::Value& valor) {
  if (const auto* s = std::get_if<std::string>(&valor)) return *s;
  if (const auto* i = std::get_if<std::int32_t>(&valor)) return std::to_string(*i);
  return {};
}

void Colorir(engine::Label* rotulo, engine::Color cor, const engine::Color* contorno) {
  if (!rotulo) return;
  rotulo->color = cor;
  if (auto* outline = rotulo->gameObject().GetComponent<engine::Outline>(); outline && contorno)
    outline->effectColor = *contorno;
}
}  // namespace

void CarregandoDadosPlayersInGame::Start() {
  if (const engine::net::NetworkClient* client = ServicoRede::Cliente()) photonPlayers = client->Players();
}

void CarregandoDadosPlayersInGame::LateUpdate() {
  const engine::net::NetworkClient* client = ServicoRede::Cliente();
  for (size_t i = 0; i < photonPlayers.size(); ++i) {
    engine::net::NetPlayer& jogador = photonPlayers[i];
    if (const engine::net::NetPlayer* vivo = client ? client->FindPlayer(jogador.actor) : nullptr) jogador = *vivo;
    const engine::net::Value* nome = Propriedade(jogador, "nomePlayer");
    const engine::net::Value* kills = Propriedade(jogador, "kills");
    // Rows are filled in order, so the first player lacking either property ends the pass, and the
    // rows after it keep their old text until a later frame.
    if (!nome || !kills) return;
    engine::Label* txtNome = i < txtNomes.size() ? txtNomes[i].get() : nullptr;
    engine::Label* txtKill = i < txtKills.size() ? txtKills[i].get() : nullptr;
    if (jogador.isLocal) {
      Colorir(txtNome, corSouEu, &corOutline);
      Colorir(txtKill, corSouEu, &corOutline);
    } else {
      const engine::net::Value* morto = Propriedade(jogador, "isDead");
      const bool estaMorto = morto && Texto(*morto) == "1";
      Colorir(txtNome, estaMorto ? corMorto : corOutline, nullptr);
    }
    if (txtNome) txtNome->SetText(std::to_string(i + 1) + " - " + Texto(*nome));
    if (txtKill) txtKill->SetText(": " + Texto(*kills));
  }
}

}  // namespace swarmfire
