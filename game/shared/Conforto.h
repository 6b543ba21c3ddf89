#pragma once
// How much of the white flashes and the camera shake the player's comfort settings let through.
// They change only what is seen: no game rule reads them.
#include "game/shared/Chaves.h"

namespace swarmfire {

/// Levels of reduzirFlash and reduzirTremor: 0 full (also any value not known), 1 reduced, 2 off.
inline constexpr int kNiveisConforto = 3;

/// The share of the effect shown at the level saved under `chave`.
inline float IntensidadeConforto(const Chaves::Int& chave) {
  switch (chave.Ler()) {
    case 1:
      return 0.3f;
    case 2:
      return 0;
    default:
      return 1;
  }
}

}  // namespace swarmfire
