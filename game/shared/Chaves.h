#pragma once
// Every saved-data key the game uses, spelled once. Composed keys are plain concatenations with
// no separator or padding, built only by the helpers below.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoredValue.h"
#include "game/shared/ChaveSalva.h"

namespace swarmfire {

/// A row of the key table: what a fresh install reads, and whether readers test existence.
struct EntradaChave {
  std::string nome;
  engine::StoredValue ausente;  // the type's default, also giving the key's type
  bool testaExistencia;         // readers ask HasKey before (or instead of) reading the value
};

class Chaves {
 public:
  using Int = ChaveSalva<std::int32_t>;
  using Float = ChaveSalva<float>;
  using Texto = ChaveSalva<std::string>;

  // Coins.
  static inline const Int Moedas{"Moedas"};
  // Cosmetics.
  static inline const Int skinAtual{"skinAtual"};
  static inline const Int trailAtual{"trailAtual"};
  // Upgrade levels, 0 to 5 (the shop item's itemParaUpar), and the fire-rate bonus.
  static inline const Int speed{"speed"};
  static inline const Int ammo{"ammo"};
  static inline const Int carregamento{"carregamento"};
  static inline const Int shot{"shot"};
  static inline const Int combo{"combo"};
  static inline const Int FireRate{"FireRate"};
  // Records and lifetime totals.
  static inline const Int Recorde{"Recorde"};
  static inline const Int recExtreme{"recExtreme"};
  static inline const Int maiorcombo{"maiorcombo"};
  static inline const Int qtdKills{"qtdKills"};
  static inline const Int bosscount{"bosscount"};
  static inline const Int wave{"wave"};
  static inline const Float tempoBoss{"tempoBoss"};
  static inline const Float recordeOnlineHorda{"recordeOnlineHorda"};
  static inline const Int ArenaKills{"ArenaKills"};
  // Player name.
  static inline const Texto name{"name"};
  // Front-end flags and counters.
  static inline const Int gameMode{"gameMode"};
  static inline const Int tutorial{"tutorial"};
  static inline const Int tutoHorda{"tutoHorda"};
  static inline const Int ViuTutoConfig{"ViuTutoConfig"};
  static inline const Int viuAviso{"viuAviso"};
  static inline const Int loteria{"loteria"};
  static inline const Int RateUs{"RateUs"};
  // Control layout.
  static inline const Int staticJoystick{"staticJoystick"};
  // Comfort settings of our own; 0 (absent) is the game as designed.
  /// White flashes: 0 full, 1 reduced, 2 off.
  static inline const Int reduzirFlash{"reduzirFlash"};
  /// Camera shake: 0 full, 1 reduced, 2 off.
  static inline const Int reduzirTremor{"reduzirTremor"};
  /// 1: viruses and pickups in colours that colour-blind players tell apart.
  static inline const Int paletaDaltonica{"paletaDaltonica"};
  /// 1: the game starts in fullscreen.
  static inline const Int telaCheia{"telaCheia"};

  /// "own" + skin id: 1 once the skin was bought.
  static Int Own(int idSkin);
  /// "ownT" + trail id: 1 once the trail was bought.
  static Int OwnT(int idTrail);
  /// "perk" + nomePerk ("Granada", "Dina", "Life"): unused charges.
  static Int Perk(std::string_view nomePerk);
  /// "tam" + control name: the control's scale factor.
  static Float Tam(std::string_view controle);
  /// Control name + "X": the control's horizontal local position.
  static Float PosicaoX(std::string_view controle);
  /// Control name + "Y": the control's vertical local position.
  static Float PosicaoY(std::string_view controle);
  /// "not" + badge id: taps on that notification badge.
  static Int Notifica(int idNotifica);

  /// Every key with a fixed spelling, with the perk keys of the three perk items and the layout
  /// keys of every movable control; the other composed keys depend on scene data (ids).
  static const std::vector<EntradaChave>& Tabela();
};

}  // namespace swarmfire
