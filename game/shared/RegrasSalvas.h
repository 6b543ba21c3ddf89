#pragma once
// The read-then-write rules of records, totals, balances and levels. Each reads the store, decides,
// and writes at most once; none writes a value that is not a finite number.
#include <cstdint>

#include "game/shared/ChaveSalva.h"

namespace swarmfire {

class RegrasSalvas {
 public:
  static constexpr std::int32_t NivelMaximo = 5;

  /// Records "Recorde", "recExtreme", "maiorcombo", "wave": replaced when `valor` is higher.
  static bool GuardarSeMaior(const ChaveSalva<std::int32_t>& chave, std::int32_t valor);
  /// "recordeOnlineHorda": replaced when `valor` is at least the stored one (also when absent).
  static bool GuardarSeAoMenosIgual(const ChaveSalva<float>& chave, float valor);
  /// "tempoBoss": replaced when `valor` is lower, or the stored one is 0 (no record).
  static bool GuardarSeMenorOuZero(const ChaveSalva<float>& chave, float valor);
  /// Totals and balances only grow here: a negative amount is ignored, and the sum stops at the
  /// largest 32-bit value instead of wrapping. Returns the stored value after the call.
  static std::int32_t Somar(const ChaveSalva<std::int32_t>& chave, std::int32_t quantia);
  /// Takes `quantia` (coins, a perk charge) only when at least that much is stored; never below 0.
  static bool Gastar(const ChaveSalva<std::int32_t>& chave, std::int32_t quantia);
  /// One upgrade level more, never above NivelMaximo.
  static bool SubirNivel(const ChaveSalva<std::int32_t>& chave);
};

}  // namespace swarmfire
