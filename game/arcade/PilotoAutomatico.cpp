#include "game/arcade/PilotoAutomatico.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void PilotoAutomatico::Update() {
  if (SpawnerInimigos::isTutorial)
    if (auto* spawner = engine::FindObjectOfType<SpawnerInimigos>()) spawner->FecharTuto();
  if (!PlayerControl::atirando && !VelocidadeInimigos::GameOver)
    if (auto* ship = GetComponent<PlayerControl>()) ship->ApertouAtirar();

  engine::Vec2 here = transform().position().xy();
  engine::Vec2 flee, nearest;
  float nearestDistance = std::numeric_limits<float>::max();
  for (engine::GameObject* virus : engine::FindGameObjectsWithTag(Tags::Inimigo)) {
    engine::Vec2 away = here - virus->transform().position().xy();
    float d = away.Length();
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = -away;
    }
    if (d < distanciaFuga * 1.5f && d > 1e-3f) flee += away / (d * d);
  }
  // Keep off the walls: a ship pinned in a corner cannot dodge.
  engine::Vec2 centre = -here;
  engine::Vec2 stick;
  if (nearestDistance < distanciaFuga)
    stick = (flee.Normalized() + centre.Normalized() * 0.35f).Normalized();
  else if (nearestDistance < std::numeric_limits<float>::max())
    stick = nearest.Normalized() * 0.25f;  // turn to shoot, barely moving
  else
    stick = centre.Length() > 1 ? centre.Normalized() * 0.5f : engine::Vec2{};
  engine::Input::SetScriptStick(stick);
}

}  // namespace swarmfire
