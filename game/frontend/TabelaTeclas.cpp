/*
 * Turns the key table embedded from the README into rows for the settings. LerTabelaTeclas cuts
 * the Markdown into cleaned English cells; for Portuguese, TabelaTeclas then replaces the action
 * cell as a whole and the two key cells phrase by phrase. Lookups go by exact English text, so
 * rewording the README without the map leaves that phrase in English.
 */
#include "game/frontend/TabelaTeclas.h"

#include <map>
#include <sstream>

#include "game/frontend/TabelaTeclasReadme.h"  // kTabelaTeclasReadme, written from the README by the build

namespace swarmfire {

namespace {

// Backticks go first, so that spaces just inside a pair of them are trimmed too.
std::string Limpar(std::string cell) {
  std::string out;
  for (char c : cell)
    if (c != '`') out += c;
  const size_t a = out.find_first_not_of(' '), b = out.find_last_not_of(' ');
  // A cell of nothing but spaces has no first character to find and comes back empty.
  return a == std::string::npos ? std::string() : out.substr(a, b - a + 1);
}

// Built once, on first use; the transparent comparison lets find take a string_view without making
// a string.
const std::map<std::string, std::string, std::less<>>& Traducoes() {
  static const std::map<std::string, std::string, std::less<>> t = {
      {"steer", "pilotar"},
      {"fire on or off", "ligar ou desligar o tiro"},
      {"throw a grenade", "lançar uma granada"},
      {"light a dynamite charge", "acender uma dinamite"},
      {"pause a run (Start again resumes)", "pausar a partida (Start de novo continua)"},
      {"back: close a menu panel or ask to quit, pause a run, leave Training or the Gallery",
       "voltar: fecha um painel ou pergunta se quer sair, pausa a partida, sai do Treino ou da Galeria"},
      {"move the focus between buttons", "mover o foco entre os botões"},
      {"press the focused button", "apertar o botão em foco"},
      {"next trail (Gallery)", "próximo rastro (Galeria)"},
      {"jump (mini game)", "pular (minigame)"},
      {"tilt the world (mini game's end panel)", "inclinar o mundo (painel final do minigame)"},
      {"fullscreen on or off", "tela cheia ou janela"},
      {"arrow keys", "setas"},
      {"left stick", "analógico esquerdo"},
      {"D-pad", "direcional"},
      {"Space", "Espaço"},
  };
  return t;
}

// Each comma-separated phrase of a key cell on its own.
std::string TraduzirTeclas(const std::string& cell) {
  std::string out;
  std::stringstream in(cell);
  // "arrow keys, W" becomes "setas, W": the second piece is trimmed, finds no translation and is
  // kept.
  for (std::string phrase; std::getline(in, phrase, ',');) {
    phrase = Limpar(phrase);
    if (!out.empty()) out += ", ";
    out += TeclaEmPortugues(phrase).value_or(phrase);
  }
  return out;
}

}  // namespace

std::vector<LinhaTeclas> LerTabelaTeclas(std::string_view markdown) {
  std::vector<LinhaTeclas> rows;
  std::istringstream in{std::string(markdown)};
  bool header = true;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("|", 0) != 0) {
      // The header flag falls at the first table line, so text before the table is skipped and
      // text after it ends the reading.
      if (!rows.empty() || !header) break;  // the table has ended
      continue;
    }
    std::vector<std::string> cells;
    // Without its leading bar, "| fire | F | A |" splits into exactly fire, F and A, with no empty
    // cell in front.
    std::stringstream row(line.substr(1));
    for (std::string c; std::getline(row, c, '|');) cells.push_back(Limpar(c));
    // The first table line is dropped as the header, the rule under it by its dashes.
    if (header || cells.empty() || cells[0].find("---") != std::string::npos) {
      header = false;
      continue;
    }
    // Short rows gain empty cells and long ones lose the extras, which keeps the three indexes
    // below in range.
    cells.resize(3);
    rows.push_back({cells[0], cells[1], cells[2]});
  }
  return rows;
}

std::vector<LinhaTeclas> TabelaTeclas(bool portugues) {
  std::vector<LinhaTeclas> rows = LerTabelaTeclas(kTabelaTeclasReadme);
  if (portugues)
    for (LinhaTeclas& r : rows) {
      // Looked up whole because some actions contain commas of their own.
      r.acao = TeclaEmPortugues(r.acao).value_or(r.acao);
      r.teclado = TraduzirTeclas(r.teclado);
      r.controle = TraduzirTeclas(r.controle);
    }
  return rows;
}

std::optional<std::string> TeclaEmPortugues(std::string_view ingles) {
  const auto& t = Traducoes();
  if (auto it = t.find(ingles); it != t.end()) return it->second;
  return std::nullopt;
}

}  // namespace swarmfire
