#pragma once
// The seven player names that switch on a cheat mode, and the one comparison every caller uses:
// the stored name converted to upper case, equal to a cheat name.
#include <array>
#include <string>
#include <string_view>

namespace swarmfire {

class NomesCheat {
 public:
  static constexpr std::string_view KLIFT = "KLIFT";
  static constexpr std::string_view SUPERCHARGEDWING = "SUPERCHARGEDWING";
  static constexpr std::string_view QUICKSTORM = "QUICKSTORM";
  static constexpr std::string_view STAYAWAYPAL = "STAYAWAYPAL";
  static constexpr std::string_view ZEKA = "ZEKA";
  static constexpr std::string_view BRIX = "BRIX";
  static constexpr std::string_view BLASTKING = "BLASTKING";
  /// In the order the callers test them.
  static constexpr std::array<std::string_view, 7> Todos = {KLIFT, SUPERCHARGEDWING, QUICKSTORM, STAYAWAYPAL, ZEKA,
                                                            BRIX,  BLASTKING};

  /// Letters a–z become A–Z; every other byte (digits, UTF-8 sequences) is kept as it is.
  static std::string EmMaiusculas(std::string_view nome);
  /// True when `nome`, upper-cased, is `cheat`.
  static bool Igual(std::string_view nome, std::string_view cheat);
  /// Position in Todos of the first cheat name equal to `nome` upper-cased, or -1.
  static int Indice(std::string_view nome);
  static bool EhCheat(std::string_view nome) { return Indice(nome) >= 0; }
  /// The same tests on the stored "name", read now.
  static int IndiceDoNomeSalvo();
  static bool NomeSalvoEhCheat() { return IndiceDoNomeSalvo() >= 0; }
};

}  // namespace swarmfire
