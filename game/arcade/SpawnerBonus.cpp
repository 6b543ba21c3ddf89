/*
 * Spawns pickups on a repeating countdown, four of them at the start. Spawn checks the count,
 * takes either the template forced by the player name or the ones IndicesDaTabela gives for two
 * random draws, and passes each to Instanciar for a random spot. The shared count rises here and
 * falls through TirarUmBonus.
 */
#include "game/arcade/SpawnerBonus.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "game/shared/Chaves.h"
#include "game/shared/NomesCheat.h"

namespace swarmfire {

int SpawnerBonus::qtdBonus = 0;

void SpawnerBonus::Start() {
  // Saved before the first Spawn, which reloads the countdown from auxTimer.
  auxTimer = TempoSpawn;
  qtdBonus = 0;
  for (int i = 0; i < 4; ++i) Spawn();
}

// Pickups keep coming after the run has ended and behind the tutorial.
void SpawnerBonus::FixedUpdate() {
  TempoSpawn -= engine::Time::fixedDeltaTime();
  if (TempoSpawn < 0) Spawn();
}

void SpawnerBonus::Spawn() {
  // The limit is inclusive: with QtdMax at 4, a count of 4 still spawns and becomes 5. When the
  // field is full the countdown restarts all the same, so the next try comes a whole interval
  // later.
  if (qtdBonus <= QtdMax) {
    if (int forced = IndiceDoCheat(); forced >= 0) {
      Instanciar(forced);
    } else {
      int b = engine::Random::Range(0, 100);
      int c = engine::Random::Range(0, 100);
      for (int id : IndicesDaTabela(b, c)) Instanciar(id);
    }
    ++qtdBonus;  // once, also for a draw of two
  }
  TempoSpawn = auxTimer;
}

int SpawnerBonus::IndiceDoCheat() {
  static constexpr std::array<std::pair<std::string_view, int>, 7> kForced{{{NomesCheat::KLIFT, 9},
                                                                            {NomesCheat::BRIX, 6},
                                                                            {NomesCheat::ZEKA, 3},
                                                                            {NomesCheat::STAYAWAYPAL, 7},
                                                                            {NomesCheat::QUICKSTORM, 4},
                                                                            {NomesCheat::BLASTKING, 2},
                                                                            {NomesCheat::SUPERCHARGEDWING, 5}}};
  // Upper-cased before comparing, so the case typed does not matter. The name is read at each
  // spawn, so a change counts from the next one.
  const std::string name = NomesCheat::EmMaiusculas(Chaves::name.Ler());
  for (auto [cheat, id] : kForced)
    if (name == cheat) return id;
  return -1;
}

// The first draw picks a group (60, 20 and 20 percent), the second a template in it. Template 0
// comes up in 0.60 * 0.30 = 18 percent of draws, and the pair 9 and 5 in 0.20 * 0.15 = 3 percent.
// For example, b = 70 and c = 65 gives the pair.
std::vector<int> SpawnerBonus::IndicesDaTabela(int b, int c) {
  if (b < 60) return {c < 30 ? 0 : c < 60 ? 1 : 2};
  if (b < 80) {
    if (c < 25) return {3};
    if (c < 50) return {4};
    if (c < 60) return {9};
    if (c < 75) return {9, 5};
    return {5};
  }
  return {c < 30 ? 6 : c < 60 ? 7 : 8};
}

void SpawnerBonus::Instanciar(int id) {
  // An index past the list or an empty slot spawns nothing, so a shorter PickUps list does not
  // break the table.
  if (id < 0 || id >= static_cast<int>(PickUps.size()) || !PickUps[static_cast<size_t>(id)]) return;
  engine::Instantiate(*PickUps[static_cast<size_t>(id)], engine::Vec3(PosicaoAleatoria()), 0);
}

engine::Vec2 SpawnerBonus::PosicaoAleatoria() const {
  float x = engine::Random::Range(MinX, MaxX);
  float y = engine::Random::Range(MinY, MaxY);
  return {x, y};
}

void SpawnerBonus::RegisterStatics() { engine::RunState::Add("SpawnerBonus.qtdBonus", &qtdBonus); }

}  // namespace swarmfire
