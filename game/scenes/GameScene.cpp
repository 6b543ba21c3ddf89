#include "game/scenes/GameScene.h"

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/System.h"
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
  bool pt = engine::System::Language() == "Portuguese";
  GameObject& panel = UiFactory::MakePanel(canvas, "PlayerControl.TelaGameOver", Color::Hex(0x04050d, 0.86f)).gameObject();
  Transform& t = panel.transform();
  UiFactory::MakeLabel(t, "Run end title", "GAME OVER", {{0.5f, 0.5f}, {0, 210}, {800, 90}}, 72, kHudPink).bold = true;
  auto& end = panel.AddComponent<GameOverScript>();
  end.modoJogo = isExtreme ? Chaves::recExtreme.nome() : Chaves::Recorde.nome();
  end.txtPontos = &UiFactory::MakeLabel(t, "GameOverScript.txtPontos", "", {{0.5f, 0.5f}, {0, 100}, {900, 60}}, 48, kHudText);
  end.txtPontos->bold = true;
  end.txtMoedasGanhas = &MakeCoinLine(t, "GameOverScript.txtMoedasGanhas", 20);
  end.txtCheat = &MakeCheatNotice(
      t, "GameOverScript.txtCheat", pt ? "Nome de trapaça: sem recorde nem placar" : "Cheat name: no record, no leaderboards", -45);
  MakeRunEndExits(t, panel.world().sceneName());
  panel.SetActive(false);
  return panel;
}

void BuildHud(World& world, PlayerControl& ship, SpawnerInimigos& spawner, bool isExtreme) {
  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas", 10);
  GameObject& hud = UiFactory::MakeObject(canvas.transform(), "SpawnerInimigos.TelaGamePlay", {});
  hud.GetComponent<engine::RectTransform>()->Stretch();
  Transform& root = hud.transform();

  engine::Label& points = UiFactory::MakeLabel(root, "Pontuacao.txtPontos", "Points: 0",
                                               {{0, 1}, {190, -30}, {360, 44}}, 34, kHudText);
  points.alignment = engine::TextAlign::Left;
  points.bold = true;
  auto& score = points.gameObject().AddComponent<Pontuacao>();
  score.somCombo = GameArt::Get().sound("combo");
  score.txtMult = &UiFactory::MakeLabel(root, "Pontuacao.txtMult", "x1.00", {{0, 1}, {70, -70}, {120, 36}}, 30, kHudLime);
  score.slTempoCombo = &MakeBar(root, "Pontuacao.slTempoCombo", {{0, 1}, {230, -70}, {200, 14}}, kHudLime);
  score.txtKillStreak = &UiFactory::MakeLabel(root, "Pontuacao.txtKillStreak", "", {{0.5f, 1}, {0, -100}, {400, 44}}, 36, kHudPink);
  score.txtKillStreak->bold = true;
  score.txtKillStreak->gameObject().SetActive(false);
  score.txtComboName = &UiFactory::MakeLabel(root, "Pontuacao.txtComboName", "", {{0.5f, 0.5f}, {0, 170}, {900, 70}}, 56, kHudCyan);
  score.txtComboName->bold = true;
  score.txtComboName->gameObject().AddComponent<DesativadorDeTextoCombo>();
  score.txtComboName->gameObject().SetActive(false);

  BuildShipControls(root, ship);
  if (isExtreme)
    UiFactory::MakeLabel(root, "Extreme caption", "EXTREME", {{0.5f, 1}, {0, -86}, {300, 30}}, 24, kHudPink.WithAlpha(0.8f))
        .bold = true;
  spawner.TelaGamePlay = &hud;
  ship.TelaGamePlay = &hud;

  GameObject& tutorial = UiFactory::MakePanel(canvas.transform(), "SpawnerInimigos.TelaTutorial", Color::Hex(0x04050d, 0.88f)).gameObject();
  Transform& t = tutorial.transform();
  const bool pt = engine::System::Language() == "Portuguese";
  UiFactory::MakeLabel(t, "Tutorial title", pt ? "COMO JOGAR" : "HOW TO PLAY", {{0.5f, 0.5f}, {0, 220}, {800, 70}}, 54, kHudCyan)
      .bold = true;
  const std::vector<const char*> lines =
      pt ? std::vector<const char*>{"Arraste na esquerda da tela para pilotar (setas, WASD ou um controle também).",
                                    "Toque em FIRE (ou aperte Espaço) para ligar e desligar o tiro automático.",
                                    "Cada tiro gasta energia: olhe a barra, ela recarrega sozinha.",
                                    "Mate vírus em sequência: a cada 10 abates o multiplicador sobe.",
                                    "Um toque de um vírus acaba com a partida."}
         : std::vector<const char*>{"Drag on the left of the screen to steer (arrow keys, WASD or a gamepad stick too).",
                                    "Tap FIRE (or press Space) to switch automatic fire on and off.",
                                    "Every shot costs energy: watch the bar, it recharges by itself.",
                                    "Kill viruses in quick succession: every 10 kills raise the multiplier.",
                                    "One touch of a virus ends the run."};
  float y = 120;
  for (const char* line : lines) {
    UiFactory::MakeLabel(t, "Tutorial line", line, {{0.5f, 0.5f}, {0, y}, {1100, 40}}, 28, kHudText);
    y -= 52;
  }
  engine::Button& close = UiFactory::MakeButton(t, "SpawnerInimigos.FecharTuto", pt ? "ENTENDI" : "GOT IT",
                                                {{0.5f, 0.5f}, {0, -200}, {260, 80}}, kHudCyan.WithAlpha(0.8f));
  engine::Ref<SpawnerInimigos> spawnerRef(&spawner);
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
  for (const engine::Prefab& cluster : ArenaTemplates::Get().clusters) spawner.Aglomerados.push_back(&cluster);
  spawner.MinX = -kArenaHalfWidth + 1.5f;
  spawner.MaxX = kArenaHalfWidth - 1.5f;
  spawner.MinY = -kArenaHalfHeight + 1.5f;
  spawner.MaxY = kArenaHalfHeight - 1.5f;
  spawner.TempoSpawn = isExtreme ? 1.5f : 2.4f;

  auto& bonus = world.CreateObject("SpawnerBonus").AddComponent<SpawnerBonus>();
  for (const engine::Prefab& pickUp : PowerUpTemplates::Get().pickups) bonus.PickUps.push_back(&pickUp);
  bonus.MinX = spawner.MinX;
  bonus.MaxX = spawner.MaxX;
  bonus.MinY = spawner.MinY;
  bonus.MaxY = spawner.MaxY;
  bonus.TempoSpawn = 9;
  AddBossSpawner(world, spawner.gameObject(), isExtreme);

  BuildHud(world, ship, spawner, isExtreme);
}

}  // namespace swarmfire
