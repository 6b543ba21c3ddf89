#pragma once
// The keys and pad buttons shown in the settings. They come from the README's key table, the
// one list of them (a test checks it against the pad bindings), embedded at build time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swarmfire {

struct LinhaTeclas {
  std::string acao, teclado, controle;
};

/// The rows of the first Markdown table in `markdown`: cells trimmed and without backticks, the
/// header row and the rule under it left out.
std::vector<LinhaTeclas> LerTabelaTeclas(std::string_view markdown);
/// The README's rows, in Portuguese when `portugues` (a phrase with no translation stays in English).
std::vector<LinhaTeclas> TabelaTeclas(bool portugues);
/// Portuguese for an English cell or key phrase of the table, if there is one.
std::optional<std::string> TeclaEmPortugues(std::string_view ingles);

}  // namespace swarmfire
