/*
 * Reads a saved value, compares it with the offered one and writes back only when the rule allows;
 * the bool results tell whether a write took place.
 */
#include "game/shared/RegrasSalvas.h"

#include <cmath>
#include <limits>

namespace swarmfire {

bool RegrasSalvas::GuardarSeMaior(const ChaveSalva<std::int32_t>& chave, std::int32_t valor) {
  if (valor <= chave.Ler()) return false;
  chave.Gravar(valor);
  return true;
}

bool RegrasSalvas::GuardarSeAoMenosIgual(const ChaveSalva<float>& chave, float valor) {
  // A NaN would get past the second test, since any ordering comparison with it is false, and
  // would then be stored.
  if (!std::isfinite(valor) || valor < chave.Ler()) return false;
  chave.Gravar(valor);
  return true;
}

bool RegrasSalvas::GuardarSeMenorOuZero(const ChaveSalva<float>& chave, float valor) {
  if (!std::isfinite(valor)) return false;
  const float guardado = chave.Ler();
  if (!(valor < guardado || guardado == 0.0f)) return false;
  chave.Gravar(valor);
  return true;
}

std::int32_t RegrasSalvas::Somar(const ChaveSalva<std::int32_t>& chave, std::int32_t quantia) {
  const std::int32_t guardado = chave.Ler();
  if (quantia <= 0) return guardado;
  constexpr std::int32_t kMaximo = std::numeric_limits<std::int32_t>::max();
  // Tests against the maximum before adding, because signed overflow is undefined: with 2147483640
  // stored, adding 10 gives 2147483647.
  const std::int32_t soma = guardado > kMaximo - quantia ? kMaximo : guardado + quantia;
  chave.Gravar(soma);
  return soma;
}

bool RegrasSalvas::Gastar(const ChaveSalva<std::int32_t>& chave, std::int32_t quantia) {
  const std::int32_t guardado = chave.Ler();
  // A negative amount would raise the balance: taking -5 from 10 would leave 15.
  if (quantia < 0 || guardado < quantia) return false;
  chave.Gravar(guardado - quantia);
  return true;
}

bool RegrasSalvas::SubirNivel(const ChaveSalva<std::int32_t>& chave) {
  const std::int32_t nivel = chave.Ler();
  if (nivel >= NivelMaximo) return false;
  chave.Gravar(nivel + 1);
  return true;
}

}  // namespace swarmfire
