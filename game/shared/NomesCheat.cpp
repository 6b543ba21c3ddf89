/*
 * Upper-cases a player name and looks it up among the cheat names, for a name passed in or the
 * stored one.
 */
#include "game/shared/NomesCheat.h"

#include "game/shared/Chaves.h"

namespace swarmfire {

std::string NomesCheat::EmMaiusculas(std::string_view nome) {
  std::string upper(nome);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// Only `nome` is converted, so a `cheat` containing letters a–z can never match.
bool NomesCheat::Igual(std::string_view nome, std::string_view cheat) { return EmMaiusculas(nome) == cheat; }

int NomesCheat::Indice(std::string_view nome) {
  const std::string upper = EmMaiusculas(nome);
  for (size_t i = 0; i < Todos.size(); ++i)
    if (upper == Todos[i]) return static_cast<int>(i);
  return -1;
}

int NomesCheat::IndiceDoNomeSalvo() { return Indice(Chaves::name.Ler()); }

}  // namespace swarmfire
