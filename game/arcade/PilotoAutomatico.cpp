#include "game/arcade/PilotoAutomatico.h"

#include <limits>
#include <string_view>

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
  int around = 0;
  for (std::string_view tag : {Tags::Inimigo, Tags::virusPortal, Tags::miniboss, Tags::boss, Tags::virusProtetor})
    for (engine::GameObject* virus : engine::FindGameObjectsWithTag(tag)) {
      engine::Vec2 away = here - virus->transform().position().xy();
      float d = away.Length();
      if (d < nearestDistance) {
        nearestDistance = d;
        nearest = -away;
      }
      if (d < distanciaFuga * 1.5f && d > 1e-3f) flee += away / (d * d);
      around += d < distanciaFuga * 1.5f;
    }
  UsarEspeciais(around);
  engine::Vec2 pickUp = PickUpMaisProximo(here);
  // Keep off the walls: a ship pinned in a corner cannot dodge.
  engine::Vec2 centre = -here;
  engine::Vec2 stick;
  if (nearestDistance < distanciaFuga)
    stick = (flee.Normalized() + centre.Normalized() * 0.35f).Normalized();
  else if (pickUp.Length() > 0 && nearestDistance > distanciaFuga * 1.5f)
    stick = pickUp.Normalized();
  else if (nearestDistance < std::numeric_limits<float>::max())
    stick = nearest.Normalized() * 0.25f;  // turn to shoot, barely moving
  else
    stick = centre.Length() > 1 ? centre.Normalized() * 0.5f : engine::Vec2{};
  engine::Input::SetScriptStick(stick);
}

void PilotoAutomatico::UsarEspeciais(int virusPerto) {
  esperaEspecial -= engine::Time::deltaTime();
  if (esperaEspecial > 0 || VelocidadeInimigos::GameOver) return;
  auto* ship = GetComponent<PlayerControl>();
  if (!ship) return;
  // A charge goes off where the ship will be, so it waits for a crowd; a grenade for anyone close.
  if (virusPerto >= 5 && PlayerControl::qtdDina > 0 && !PlayerControl::explodindoDina) {
    ship->ExplodirDina();
    esperaEspecial = 2;
  } else if (virusPerto >= 1 && PlayerControl::qtdGranadas > 0) {
    ship->LancarGranada();
    esperaEspecial = 1;
  }
}

engine::Vec2 PilotoAutomatico::PickUpMaisProximo(engine::Vec2 here) const {
  engine::Vec2 best;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::string_view tag : {Tags::FireSpeed, Tags::FireBall, Tags::BombPickUp, Tags::Granada, Tags::life, Tags::ammo,
                               Tags::Dina, Tags::shield})
    for (engine::GameObject* p : engine::FindGameObjectsWithTag(tag)) {
      engine::Vec2 towards = p->transform().position().xy() - here;
      if (towards.Length() < bestDistance) {
        bestDistance = towards.Length();
        best = towards;
      }
    }
  return best;
}

}  // namespace swarmfire
