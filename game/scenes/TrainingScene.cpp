/*
 * Assembles the training scene in the current world from the arena, camera, feedback and ship
 * builders, then adds what is its own: pairs of pickup targets placed around orbit hubs, and a HUD
 * with title, hint, menu button and ship controls. The ship has to be made before the HUD, which
 * takes it to build the controls.
 */
#include "game/scenes/TrainingScene.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/arcade/OrbitarEmPowerUp.h"
#include "game/arcade/RespawnerLab.h"
#include "game/frontend/AndroidButtonManager.h"
#include "game/scenes/ArenaScene.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/PowerUpTemplates.h"
#include "game/scenes/SceneButton.h"
#include "game/scenes/ServicesObject.h"

namespace swarmfire {

using engine::GameObject;
using engine::UiFactory;
using engine::Vec2;
using engine::World;

namespace {

constexpr float kOrbitRadius = 1.7f;

// Five orbits across the arena, clear of the controls, two pickups facing each other on each.
void BuildTargets(World& world) {
  const auto& targets = PowerUpTemplates::Get().targets;
  // The diameter 2 * 1.7 plus 0.2 gives a ring 3.6 wide, slightly wider than the circle the
  // pickups are placed on.
  const engine::Sprite ring = GameArt::Get().spriteWide("orbit_ring", 2 * kOrbitRadius + 0.2f);
  // Two templates go to each orbit, so the integer division leaves out the last one if their
  // number is odd.
  for (size_t orbit = 0; orbit < targets.size() / 2; ++orbit) {
    // Centres step 4 to the right and alternate in height: (-9.6, 3), (-5.6, -3), (-1.6, 3) and so
    // on.
    const Vec2 centre{-9.6f + 4.0f * static_cast<float>(orbit), orbit % 2 ? -3.0f : 3.0f};
    GameObject& hub = world.CreateObject("Orbit " + std::to_string(orbit));
    hub.transform().SetPosition(centre);
    hub.AddComponent<engine::SpriteRenderer>(ring, engine::Color::White(), -40);
    for (size_t side = 0; side < 2; ++side) {
      const Vec2 at = centre + Vec2{kOrbitRadius, 0}.Rotated(side ? 180.0f : 0.0f);
      GameObject& target = world.Instantiate(targets[orbit * 2 + side], engine::Vec3(at), 0);
      // Each target template must carry OrbitarEmPowerUp, as the result is used without a test.
      // The hub is linked to the copy, not to the template.
      target.GetComponent<OrbitarEmPowerUp>()->pontoOrbita = &hub;
    }
  }
}

void BuildHud(World& world, PlayerControl& ship) {
  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas", 10);
  GameObject& hud = UiFactory::MakeObject(canvas.transform(), "TelaGamePlay", {});
  hud.GetComponent<engine::RectTransform>()->Stretch();
  engine::Transform& root = hud.transform();
  Traduzir(UiFactory::MakeLabel(root, "Training title", "", {{0, 1}, {190, -36}, {320, 50}}, 40, kHudCyan), "TREINO", "TRAINING")
      .bold = true;
  Traduzir(UiFactory::MakeLabel(root, "Training hint", "", {{0.5f, 0}, {0, 30}, {900, 32}}, 24, kHudText.WithAlpha(0.75f)),
           "Atire nos alvos ou pegue-os com a nave: eles voltam.", "Shoot the targets or fly into them: they come back.");
  MakeSceneButton(root, "Main", "MENU", {{0, 1}, {520, -36}, {160, 50}}, kHudCyan.WithAlpha(0.8f));
  BuildShipControls(root, ship);
  // Nothing here can end or pause: the back key goes straight to the menu.
  world.CreateObject("AndroidButtonManager").AddComponent<AndroidButtonManager>().telaParaIr = "Main";
}

}  // namespace

void BuildTrainingScene() {
  World& world = *World::Current();
  BuildServicesObject();
  BuildArena(world);
  BuildCamera(world);
  BuildFeedback(world);
  world.CreateObject("RespawnerLab").AddComponent<RespawnerLab>();
  PlayerControl& ship = BuildShip(world, true);
  BuildTargets(world);
  BuildHud(world, ship);
}

}  // namespace swarmfire
