/*
 * Dresses the ship in the saved skin and trail as it starts. Renderers already assigned are kept,
 * and missing ones are looked up on the same object. Unknown ids fall back to 0.
 */
#include "game/frontend/CarregarSkinGameplay.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void CarregarSkinGameplay::Start() {
  if (!spr) spr = GetComponent<engine::SpriteRenderer>();
  if (!trailClassica) trailClassica = GetComponent<engine::TrailRenderer>();
  if (!trailNova) trailNova = GetComponent<engine::SpriteTrail>();
  int skin = Chaves::skinAtual.Ler();
  // Saved data edited by hand may hold any id: the default look is better than no ship.
  if (skin < 0 || skin >= static_cast<int>(skins.size())) {
    spdlog::warn("skin {} is not in the catalogue; the default skin is used", skin);
    skin = 0;
  }
  if (spr && !skins.empty()) spr->sprite = skins[static_cast<std::size_t>(skin)];
  AplicarTrail(Chaves::trailAtual.Ler());
}

void CarregarSkinGameplay::AplicarTrail(int idTrail) {
  // Id 0 is the classic trail and id n uses preset n - 1, so the size itself is still valid: with
  // three presets, 3 picks the last and 4 falls back to 0.
  if (idTrail < 0 || idTrail > static_cast<int>(customTrails.size())) {
    spdlog::warn("trail {} is not in the catalogue; the classic trail is used", idTrail);
    idTrail = 0;
  }
  if (trailClassica) trailClassica->SetEnabled(idTrail == 0);
  if (!trailNova) return;
  trailNova->SetEnabled(idTrail != 0);
  if (idTrail == 0) return;
  // The list goes in before the index that refers to it.
  trailNova->presets = customTrails;
  trailNova->SetPreset(idTrail - 1);
}

}  // namespace swarmfire
