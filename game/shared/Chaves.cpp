/*
 * Composes the saved-data keys that contain an id or a name, and builds the table of known keys.
 * Each row takes its name from a typed key and its default from the matching overload of Linha, so
 * a row cannot disagree with the type its key is read with.
 */
#include "game/shared/Chaves.h"

#include "game/shared/Controles.h"

namespace swarmfire {

namespace {
std::string Juntar(std::string_view a, std::string_view b) {
  std::string key(a);
  key += b;
  return key;
}

EntradaChave Linha(const Chaves::Int& chave, bool testaExistencia = false) {
  return {chave.nome(), std::int32_t{0}, testaExistencia};
}
EntradaChave Linha(const Chaves::Float& chave, bool testaExistencia = false) {
  return {chave.nome(), 0.0f, testaExistencia};
}
EntradaChave Linha(const Chaves::Texto& chave) { return {chave.nome(), std::string(), false}; }

// The table with the layout keys of every movable control after it.
std::vector<EntradaChave> ComLayouts(std::vector<EntradaChave> tabela) {
  // Three keys for each of the five controls add 15 rows, all marked as tested for existence.
  for (std::string_view controle : controles::kTodos)
    for (const Chaves::Float& chave : {Chaves::Tam(controle), Chaves::PosicaoX(controle), Chaves::PosicaoY(controle)})
      tabela.push_back(Linha(chave, true));
  return tabela;
}
}  // namespace

Chaves::Int Chaves::Own(int idSkin) { return Int(Juntar("own", std::to_string(idSkin))); }
Chaves::Int Chaves::OwnT(int idTrail) { return Int(Juntar("ownT", std::to_string(idTrail))); }
Chaves::Int Chaves::Perk(std::string_view nomePerk) { return Int(Juntar("perk", nomePerk)); }
Chaves::Float Chaves::Tam(std::string_view controle) { return Float(Juntar("tam", controle)); }
// Here the control name comes first: "joystick" gives "joystickX", while Tam gives "tamjoystick".
Chaves::Float Chaves::PosicaoX(std::string_view controle) { return Float(Juntar(controle, "X")); }
Chaves::Float Chaves::PosicaoY(std::string_view controle) { return Float(Juntar(controle, "Y")); }
Chaves::Int Chaves::Notifica(int idNotifica) { return Int(Juntar("not", std::to_string(idNotifica))); }

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The 34 rows listed below and the 15 layout rows make 49. A key declared in Chaves but not listed
// here can still be read and written, yet is absent from the table.
const std::vector<EntradaChave>& Chaves::Tabela() {
  static const std::vector<EntradaChave> tabela = ComLayouts({
      Linha(Moedas),
      Linha(skinAtual),
      Linha(trailAtual),
      Linha(speed),
      Linha(ammo),
      Linha(carregamento),
      Linha(shot),
      Linha(combo),
      Linha(FireRate),
      Linha(Perk("Granada")),
      Linha(Perk("Dina")),
      Linha(Perk("Life")),
      Linha(Recorde),
      Linha(recExtreme),
      Linha(maiorcombo),
      Linha(qtdKills),
      Linha(bosscount),
      Linha(wave),
      Linha(tempoBoss, true),
      Linha(recordeOnlineHorda, true),
      Linha(ArenaKills),
      Linha(name),
      Linha(gameMode),
      Linha(tutorial),
      Linha(tutoHorda, true),
      Linha(ViuTutoConfig, true),
      Linha(viuAviso),
      Linha(loteria, true),
      Linha(RateUs),
      Linha(staticJoystick),
      Linha(reduzirFlash),
      Linha(reduzirTremor),
      Linha(paletaDaltonica),
      Linha(telaCheia),
  });
  return tabela;
}

}  // namespace swarmfire
