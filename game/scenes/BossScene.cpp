/*
 * Assembles the boss mode scene in the current world. The surroundings come first, then the ship
 * and the boss spawner, and the HUD last, because BuildHud needs both of them: it stores the
 * timer, countdown, life bar and warning in the spawner, and the play screen and end panel in the
 * ship. From then on those two components hold the pointers to the screens, and nothing here runs
 * again during the fight.
 */
#include "game/scenes/BossScene.h"

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/modes/BossModeSpawner.h"
#include "game/modes/GameOverBossMode.h"
#include "game/scenes/ArenaScene.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/BossPieces.h"
#include "game/scenes/BossTemplates.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/ServicesObject.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::UiFactory;
using engine::World;

namespace {

// The end panel: headline, fight time, coins, cheat notice, and the ways out.
GameObject& BuildEndPanel(Transform& canvas) {
  // A nearly opaque panel over the whole canvas. Its result labels are created empty and handed to
  // GameOverBossMode, since the outcome is not known when the scene is built.
  GameObject& panel = UiFactory::MakePanel(canvas, "PlayerControl.TelaGameOver", Color::Hex(0x04050d, 0.86f)).gameObject();
  Transform& t = panel.transform();
  auto& end = panel.AddComponent<GameOverBossMode>();
  end.corMorte = kHudPink;
  end.corNormal = kHudText;
  end.txtMsgGameOver =
      &UiFactory::MakeLabel(t, "GameOverBossMode.txtMsgGameOver", "", {{0.5f, 0.5f}, {0, 200}, {1100, 70}}, 56, kHudCyan);
  end.txtMsgGameOver->bold = true;
  end.txtTempoJogo =
      &UiFactory::MakeLabel(t, "GameOverBossMode.txtTempoJogo", "", {{0.5f, 0.5f}, {0, 105}, {800, 90}}, 80, kHudText);
  end.txtTempoJogo->bold = true;
  end.txtMoedas = &MakeCoinLine(t, "GameOverBossMode.txtMoedas", 15);
  end.txtCheat = &MakeCheatNotice(t, "GameOverBossMode.txtCheat",
                                  Texto("Nome de trapaça: sem recorde nem moedas", "Cheat name: no record, no coins"), -50);
  MakeRunEndExits(t, "GameBoss");
  // Deactivated after its children exist, so activating this one object brings up the complete
  // panel.
  panel.SetActive(false);
  return panel;
}

void BuildHud(World& world, PlayerControl& ship, BossModeSpawner& spawner) {
  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas", 10);
  GameObject& hud = UiFactory::MakeObject(canvas.transform(), "PlayerControl.TelaGamePlay", {});
  // The play screen fills the canvas, so children anchored to a corner or edge are measured from
  // the screen's own edges. Without the stretch they would gather around a smaller box.
  hud.GetComponent<engine::RectTransform>()->Stretch();
  Transform& root = hud.transform();
  Traduzir(UiFactory::MakeLabel(root, "Boss mode title", "", {{0, 1}, {110, -36}, {180, 50}}, 40, kHudPink), "CHEFÃO", "BOSS")
      .bold = true;
  spawner.txtTimer = &UiFactory::MakeLabel(root, "BossModeSpawner.txtTimer", "", {{0.5f, 1}, {0, -100}, {400, 50}}, 40, kHudText);
  spawner.txtTimer->bold = true;
  // The timer's object starts inactive, so the spawner has to activate it as well as set its text.
  spawner.txtTimer->gameObject().SetActive(false);
  spawner.vidaBoss = &MakeVidaBoss(root, "BossModeSpawner.vidaBoss");
  BuildShipControls(root, ship);
  // Whoever holds TelaGamePlay can hide the title, timer, life bar and ship controls together, as
  // they all hang below this object.
  ship.TelaGamePlay = &hud;

  // The warning and the countdown hang on the canvas rather than on the play screen, so hiding the
  // play screen leaves them alone.
  spawner.AvisoBoss = &MakeAvisoBoss(canvas.transform(), "BossModeSpawner.AvisoBoss");
  // Centred at -265 and 160 high, the number spans -345 to -185, clear of the warning's lower
  // band, which ends at -158.
  spawner.txtCountdown = &UiFactory::MakeLabel(canvas.transform(), "BossModeSpawner.txtCountdown", "",
                                               {{0.5f, 0.5f}, {0, -265}, {600, 160}}, 150, Color::White());
  spawner.txtCountdown->bold = true;
  spawner.txtCountdown->gameObject().SetActive(false);
  BuildRunPause(canvas.transform(), root, ship);
  // Also a child of the canvas, so it can be shown while the play screen is hidden.
  ship.TelaGameOver = &BuildEndPanel(canvas.transform());
}

}  // namespace

void BuildBossScene() {
  // The world is dereferenced untested: one must be current before this is called.
  World& world = *World::Current();
  BuildServicesObject();
  BuildBannerObject(false);
  BuildArena(world);
  BuildCamera(world);
  BuildFeedback(world);
  world.CreateObject("VelocidadeInimigos").AddComponent<VelocidadeInimigos>();
  PlayerControl& ship = BuildShip(world, false);

  auto& spawner = world.CreateObject("BossModeSpawner").AddComponent<BossModeSpawner>();
  // Points to the shared process-wide template, which outlives this scene.
  spawner.virusBoss = &BossTemplates::Get().boss;
  spawner.alarmSound = GameArt::Get().sound("alarm");
  spawner.spawnSound = GameArt::Get().sound("boss_arrival");
  // Across the arena from the ship, which starts in the middle.
  spawner.MinX = kArenaHalfWidth - 5;
  // With a half width of 12 the boss appears at X from 7 to 9.5, so it is at least 7 units from
  // the centre and 2.5 from the right wall. Y runs from -4.1 to 4.1.
  spawner.MaxX = kArenaHalfWidth - 2.5f;
  spawner.MinY = -kArenaHalfHeight + 2.5f;
  spawner.MaxY = kArenaHalfHeight - 2.5f;
  BuildHud(world, ship, spawner);
}

}  // namespace swarmfire
