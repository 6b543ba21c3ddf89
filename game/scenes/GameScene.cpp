/*
 * Puts together one classic or extreme run in the current world: services, arena, camera and
 * feedback, then the speed ramp, the ship and the spawners, and the interface at the end. The
 * interface has to come last because it writes its objects into fields of the ship and the cluster
 * spawner, and its tutorial button calls back into the spawner. The gameplay holder is shared by
 * both of those scripts, while the tutorial goes to the spawner and the run-end panel to the ship.
 */
#include "game/scenes/GameScene.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/arcade/DesativadorDeTextoCombo.h"
#include "game/arcade/GameOverScript.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/Pontuacao.h"
#include "game/arcade/SpawnerBonus.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/scenes/ArenaScene.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/BossPieces.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/PowerUpTemplates.h"
#include "game/scenes/ServicesObject.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::UiFactory;
using engine::World;

namespace {

// The run-end panel: score line, coins earned, cheat notice, and the ways out.
GameObject& BuildRunEndPanel(Transform& canvas, bool isExtreme) {
  GameObject& panel = UiFactory::MakePanel(canvas, "PlayerControl.TelaGameOver", Color::Hex(0x04050d, 0.86f)).gameObject();
  Transform& t = panel.transform();
  Traduzir(UiFactory::MakeLabel(t, "Run end title", "", {{0.5f, 0.5f}, {0, 210}, {800, 90}}, 72, kHudPink), "FIM DE JOGO",
           "GAME OVER")
      .bold = true;
  auto& end = panel.AddComponent<GameOverScript>();
  // The name of the record this run counts towards. The two modes must keep different names, or
  // they would share one record.
  end.modoJogo = isExtreme ? Chaves::recExtreme.nome() : Chaves::Recorde.nome();
  end.txtPontos = &UiFactory::MakeLabel(t, "GameOverScript.txtPontos", "", {{0.5f, 0.5f}, {0, 100}, {900, 60}}, 48, kHudText);
  end.txtPontos->bold = true;
  end.txtMoedasGanhas = &MakeCoinLine(t, "GameOverScript.txtMoedasGanhas", 20);
  end.txtCheat = &MakeCheatNotice(t, "GameOverScript.txtCheat",
                                  Texto("Nome de trapaça: sem recorde nem placar", "Cheat name: no record, no leaderboards"), -45);
  MakeRunEndExits(t, panel.world().sceneName());
  // Hidden only once the children and the script's fields are in place. The caller stores the
  // returned panel in the ship, which is how it can be shown later.
  panel.SetActive(false);
  return panel;
}

void BuildHud(World& world, PlayerControl& ship, SpawnerInimigos& spawner, bool isExtreme) {
  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas", 10);
  GameObject& hud = UiFactory::MakeObject(canvas.transform(), "SpawnerInimigos.TelaGamePlay", {});
  // The result is used unchecked, so MakeObject has to give the holder a RectTransform. Stretching
  // it lets anchors such as {0, 1} below refer to the corners of the whole canvas.
  hud.GetComponent<engine::RectTransform>()->Stretch();
  Transform& root = hud.transform();

  // Written by the score only once it grows, so the first frame needs the device's caption.
  engine::Label& points = Traduzir(UiFactory::MakeLabel(root, "Pontuacao.txtPontos", "", {{0, 1}, {190, -30}, {360, 44}}, 34, kHudText),
                                   "Pontos: 0", "Points: 0");
  points.alignment = engine::TextAlign::Left;
  points.bold = true;
  // The score script sits on the points label's own object. The multiplier, combo bar, streak and
  // combo name are separate objects it reaches through plain pointers, so they have to live as
  // long as it does.
  auto& score = points.gameObject().AddComponent<Pontuacao>();
  score.somCombo = GameArt::Get().sound("combo");
  score.txtMult = &UiFactory::MakeLabel(root, "Pontuacao.txtMult", "x1.00", {{0, 1}, {70, -70}, {120, 36}}, 30, kHudLime);
  score.slTempoCombo = &MakeBar(root, "Pontuacao.slTempoCombo", {{0, 1}, {230, -70}, {200, 14}}, kHudLime);
  score.txtKillStreak = &UiFactory::MakeLabel(root, "Pontuacao.txtKillStreak", "", {{0.5f, 1}, {0, -100}, {400, 44}}, 36, kHudPink);
  score.txtKillStreak->bold = true;
  // Inactive at the start, as there is no streak to show yet. The pointer kept in the score still
  // reaches the label while it is hidden.
  score.txtKillStreak->gameObject().SetActive(false);
  score.txtComboName = &UiFactory::MakeLabel(root, "Pontuacao.txtComboName", "", {{0.5f, 0.5f}, {0, 170}, {900, 70}}, 56, kHudCyan);
  score.txtComboName->bold = true;
  score.txtComboName->gameObject().AddComponent<DesativadorDeTextoCombo>();
  score.txtComboName->gameObject().SetActive(false);

  BuildShipControls(root, ship);
  if (isExtreme)
    Traduzir(UiFactory::MakeLabel(root, "Extreme caption", "", {{0.5f, 1}, {0, -86}, {300, 30}}, 24, kHudPink.WithAlpha(0.8f)),
             "EXTREMO", "EXTREME")
        .bold = true;
  spawner.TelaGamePlay = &hud;
  ship.TelaGamePlay = &hud;

  GameObject& tutorial = UiFactory::MakePanel(canvas.transform(), "SpawnerInimigos.TelaTutorial", Color::Hex(0x04050d, 0.88f)).gameObject();
  Transform& t = tutorial.transform();
  Traduzir(UiFactory::MakeLabel(t, "Tutorial title", "", {{0.5f, 0.5f}, {0, 220}, {800, 70}}, 54, kHudCyan), "COMO JOGAR",
           "HOW TO PLAY")
      .bold = true;
  const std::vector<std::pair<const char*, const char*>> lines = {
      {"Arraste na esquerda da tela para pilotar (setas, WASD ou um controle também).",
       "Drag on the left of the screen to steer (arrow keys, WASD or a gamepad stick too)."},
      {"Toque no botão de tiro (ou aperte Espaço) para ligar e desligar o tiro automático.",
       "Tap FIRE (or press Space) to switch automatic fire on and off."},
      {"Cada tiro gasta energia: olhe a barra, ela recarrega sozinha.",
       "Every shot costs energy: watch the bar, it recharges by itself."},
      {"Mate vírus em sequência: a cada 10 abates o multiplicador sobe.",
       "Kill viruses in quick succession: every 10 kills raise the multiplier."},
      {"Um toque de um vírus acaba com a partida.", "One touch of a virus ends the run."}};
  float y = 120;
  // Each line sits 52 below the one before, so the five land at 120, 68, 16, -36 and -88, clear of
  // the button at -200. A sixth would be at -140, closer to the button than the lines are to each
  // other.
  for (auto [portugues, ingles] : lines) {
    Traduzir(UiFactory::MakeLabel(t, "Tutorial line", "", {{0.5f, 0.5f}, {0, y}, {1100, 40}}, 28, kHudText), portugues, ingles);
    y -= 52;
  }
  engine::Button& close = Traduzir(UiFactory::MakeButton(t, "SpawnerInimigos.FecharTuto", "", {{0.5f, 0.5f}, {0, -200}, {260, 80}},
                                                         kHudCyan.WithAlpha(0.8f)),
                                   "ENTENDI", "GOT IT");
  engine::Ref<SpawnerInimigos> spawnerRef(&spawner);
  // The handler keeps a Ref and tests it before the call, so a click that comes after the spawner
  // is gone does nothing.
  close.onClick.AddListener([spawnerRef] {
    if (spawnerRef) spawnerRef->FecharTuto();
  });
  tutorial.SetActive(false);
  spawner.TelaTutorial = &tutorial;

  BuildRunPause(canvas.transform(), root, ship);
  ship.TelaGameOver = &BuildRunEndPanel(canvas.transform(), isExtreme);
}

}  // namespace

void BuildGameScene(bool isExtreme) {
  // Dereferenced without a check: a world has to be current before this is called.
  World& world = *World::Current();
  BuildServicesObject();
  BuildArena(world);
  BuildCamera(world);
  BuildFeedback(world);

  auto& ramp = world.CreateObject("VelocidadeInimigos").AddComponent<VelocidadeInimigos>();
  if (isExtreme) {
    // Extreme: faster from the start, ramping twice as often to a higher top speed.
    ramp.veloInicial = 4.5f;
    ramp.VeloMax = 8;
    ramp.tempoAumento = 5;
  }
  PlayerControl& ship = BuildShip(world, false);

  auto& spawner = world.CreateObject("SpawnerInimigos").AddComponent<SpawnerInimigos>();
  // The loop variable must stay a reference. The spawner stores the address of each prefab, and a
  // copy would leave it pointing at something that ends with the iteration.
  for (const engine::Prefab& cluster : ArenaTemplates::Get().clusters) spawner.Aglomerados.push_back(&cluster);
  // The spawn area is the arena drawn in by 1.5 on each side, so it is 3 units narrower and 3
  // units lower than the arena and clusters are not centred on a wall.
  spawner.MinX = -kArenaHalfWidth + 1.5f;
  spawner.MaxX = kArenaHalfWidth - 1.5f;
  spawner.MinY = -kArenaHalfHeight + 1.5f;
  spawner.MaxY = kArenaHalfHeight - 1.5f;
  // The shorter interval is what makes the extreme run denser: 2.4 / 1.5 is 1.6 times as many
  // spawns over the same time.
  spawner.TempoSpawn = isExtreme ? 1.5f : 2.4f;

  auto& bonus = world.CreateObject("SpawnerBonus").AddComponent<SpawnerBonus>();
  for (const engine::Prefab& pickUp : PowerUpTemplates::Get().pickups) bonus.PickUps.push_back(&pickUp);
  // Copied from the cluster spawner, so its bounds have to be set before this point; a change to
  // them there moves the pickups as well.
  bonus.MinX = spawner.MinX;
  bonus.MaxX = spawner.MaxX;
  bonus.MinY = spawner.MinY;
  bonus.MaxY = spawner.MaxY;
  bonus.TempoSpawn = 9;
  AddBossSpawner(world, spawner.gameObject(), isExtreme);

  BuildHud(world, ship, spawner, isExtreme);
}

}  // namespace swarmfire
