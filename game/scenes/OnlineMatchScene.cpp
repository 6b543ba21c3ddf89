/*
 * Both online match scenes come from one builder and differ in their title. It fills the current
 * world with a camera, a GameSetup holding four spawn points, a canvas with the player board, the
 * interstitial ad object and the exit button. Components are created first and then handed
 * pointers to the objects and labels they work on, so what happens during the match is left to
 * them.
 */
#include "game/scenes/OnlineMatchScene.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "game/frontend/GoogleInterstitialAd.h"
#include "game/online/CarregandoDadosPlayersInGame.h"
#include "game/online/GameSetup.h"
#include "game/online/PhotonSairPartida.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/OnlineWidgets.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;

namespace {

constexpr int kRows = 4;

void BuildMatch(const char* tituloPortugues, const char* tituloIngles) {
  // Dereferenced without a check: a world must be current before either scene builder is called.
  engine::World& world = *engine::World::Current();
  GameObject& cam = world.CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographicSize = 9;
  camera.backgroundColor = Color::Hex(0x04050d);

  auto& setup = world.CreateObject("GameSetup").AddComponent<GameSetup>();
  // Spawn index order is left top, right top, left bottom, right bottom. The sign of y picks the
  // rotation: index 1 at (8, 3) gets 180 degrees, index 3 at (8, -1.5) gets 0.
  const std::array<engine::Vec2, 4> points = {{{-8, 3}, {8, 3}, {-8, -1.5f}, {8, -1.5f}}};
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject& point = world.CreateObject("GameSetup.spawnPoints" + std::to_string(i), &setup.transform());
    point.transform().SetPosition({points[i].x, points[i].y, 0});
    point.transform().SetRotation(points[i].y > 0 ? 180.0f : 0.0f);
    setup.spawnPoints.emplace_back(&point);
  }

  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
  engine::Transform& root = canvas.transform();
  // The label is made empty and both titles go to Traduzir, whose result takes the bold flag.
  Traduzir(UiFactory::MakeLabel(root, "Titulo", "", {{0.5f, 1}, {0, -24}, {1000, 60}}, 48, kOnlineCyan), tituloPortugues, tituloIngles)
      .bold = true;
  auto& board = UiFactory::MakeObject(root, "CarregandoDadosPlayersInGame", {{0.5f, 0}, {0, 30}, {700, 230}})
                    .AddComponent<CarregandoDadosPlayersInGame>();
  for (int i = 0; i < kRows; ++i) {
    // Rows are 50 high and 56 apart, so the four start at 0, -56, -112 and -168 and fit the
    // board's height of 230.
    const float y = -float(i) * 56;
    engine::Label& name = UiFactory::MakeLabel(board.transform(), "CarregandoDadosPlayersInGame.txtNomes" + std::to_string(i),
                                               "", {{0, 1}, {0, y}, {480, 50}}, 36);
    engine::Label& kills = UiFactory::MakeLabel(board.transform(), "CarregandoDadosPlayersInGame.txtKills" + std::to_string(i),
                                                "", {{1, 1}, {0, y}, {200, 50}}, 36);
    name.gameObject().AddComponent<engine::Outline>();
    kills.gameObject().AddComponent<engine::Outline>();
    // Both lists grow in the same pass, so index i is the same row in names and kills.
    board.txtNomes.emplace_back(&name);
    board.txtKills.emplace_back(&kills);
  }
  world.CreateObject("GoogleInterstitialAd").AddComponent<GoogleInterstitialAd>();
  auto& exit = world.CreateObject("PhotonSairPartida").AddComponent<PhotonSairPartida>();
  exit.SceneToGoTo = "Main";
  Traduzir(MakeCallButton(root, "PhotonSairPartida.SairDoJogo", "", {{0, 1}, {20, -20}, {180, 64}}, exit,
                          &PhotonSairPartida::SairDoJogo),
           "SAIR", "EXIT");
}

}  // namespace

void BuildOnlineHordaScene() { BuildMatch("HORDA ONLINE", "ONLINE WAVES"); }

void BuildOnlineArenaScene() { BuildMatch("ARENA", "ARENA"); }

}  // namespace swarmfire
