#include "game/scenes/GameScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/CameraRig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/arcade/CameraShake.h"
#include "game/arcade/DesativadorDeTextoCombo.h"
#include "game/arcade/FadeManager.h"
#include "game/arcade/GameOverScript.h"
#include "game/arcade/KeepRotation.h"
#include "game/arcade/PauseScript.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/Pontuacao.h"
#include "game/arcade/SoundManager.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/CollisionLayers.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/SceneButton.h"
#include "game/scenes/ServicesObject.h"
#include "game/shared/Chaves.h"
#include "game/shared/Tags.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::UiFactory;
using engine::UiPlace;
using engine::Vec2;
using engine::World;

namespace {

const Color kCyan = Color::Hex(0x2ef2ff);
const Color kPink = Color::Hex(0xff4fd8);
const Color kLime = Color::Hex(0xb8ff5a);
const Color kText = Color::Hex(0xe8f4ff);

void BuildArena(World& world) {
  GameArt& art = GameArt::Get();
  const engine::Sprite floor = art.sprite("arena_floor");
  for (float y = -kArenaHalfHeight; y < kArenaHalfHeight + 1.28f; y += 1.28f)
    for (float x = -kArenaHalfWidth; x < kArenaHalfWidth + 1.28f; x += 1.28f) {
      GameObject& tile = world.CreateObject("");
      tile.transform().SetPosition({x, y});
      tile.AddComponent<engine::SpriteRenderer>(floor, Color(1, 1, 1, 0.45f), -100);
    }
  struct Wall {
    const char* tag;
    Vec2 centre, size;
  };
  const float t = 1.0f;  // thickness, all of it outside the playing field
  for (Wall w : {Wall{"cima", {0, kArenaHalfHeight + t / 2}, {2 * kArenaHalfWidth + 2 * t, t}},
                 Wall{"baixo", {0, -kArenaHalfHeight - t / 2}, {2 * kArenaHalfWidth + 2 * t, t}},
                 Wall{"esquerda", {-kArenaHalfWidth - t / 2, 0}, {t, 2 * kArenaHalfHeight + 2 * t}},
                 Wall{"direita", {kArenaHalfWidth + t / 2, 0}, {t, 2 * kArenaHalfHeight + 2 * t}}}) {
    GameObject& wall = world.CreateObject(std::string("Wall ") + w.tag);
    wall.SetTag(w.tag);
    wall.transform().SetPosition(w.centre);
    auto& box = wall.AddComponent<engine::BoxCollider2D>(w.size);
    box.SetCategory(layers::kWall);
    box.SetMask(layers::kWallMask);
    bool horizontal = w.size.x > w.size.y;
    // The neon strip sits on the inner edge of the wall.
    float length = horizontal ? w.size.x : w.size.y;
    for (float along = -length / 2 + 1.28f; along < length / 2; along += 2.56f) {
      GameObject& strip = world.CreateObject("", &wall.transform());
      Vec2 inner = horizontal ? Vec2{along, (w.centre.y > 0 ? -1.0f : 1.0f) * t / 2}
                              : Vec2{(w.centre.x > 0 ? -1.0f : 1.0f) * t / 2, along};
      strip.transform().SetLocalPosition(inner);
      strip.AddComponent<engine::SpriteRenderer>(art.sprite(horizontal ? "wall_h" : "wall_v"), Color::White(), -50)
          .additive = true;
    }
  }
}

CameraShake& BuildCamera(World& world) {
  GameObject& shot = world.CreateObject("CameraShake.VirtualCamera");
  auto& vcam = shot.AddComponent<engine::VirtualCamera>();
  vcam.orthographicSize = 7;
  auto& noise = shot.AddComponent<engine::CameraNoise>();
  noise.amplitude = 0.12f;
  noise.frequency = 6;

  GameObject& cam = world.CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographicSize = 7;
  camera.backgroundColor = Color::Hex(0x04050d);
  cam.AddComponent<engine::CameraRig>().cameras.emplace_back(&vcam);

  GameObject& shaker = world.CreateObject("CameraShake");
  auto& shake = shaker.AddComponent<CameraShake>();
  shake.VirtualCamera = &vcam;
  return shake;
}

PlayerControl& BuildShip(World& world) {
  GameArt& art = GameArt::Get();
  GameObject& ship = world.CreateObject("PlayerControl");
  ship.SetTag(std::string(Tags::Player));
  int skin = Chaves::skinAtual.Ler();
  engine::Sprite look = art.spriteWide("ship_skin_" + std::to_string(skin), 1.1f);
  if (!look.valid()) look = art.spriteWide("ship_skin_0", 1.1f);
  ship.AddComponent<engine::SpriteRenderer>(look, Color::White(), 20);
  auto& body = ship.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  body.SetMass(1);
  auto& collider = ship.AddComponent<engine::CircleCollider2D>(0.4f);
  collider.SetCategory(layers::kShip);
  collider.SetMask(layers::kShipMask);
  auto& trail = ship.AddComponent<engine::TrailRenderer>();
  trail.time = 0.25f;
  trail.startWidth = 0.35f;
  trail.startColor = kCyan.WithAlpha(0.55f);
  trail.endColor = kCyan.WithAlpha(0);
  trail.sortingOrder = 19;

  GameObject& flash = world.CreateObject("PlayerControl.MuzzleFlash", &ship.transform());
  flash.transform().SetLocalPosition({0, 0.7f});
  flash.AddComponent<engine::SpriteRenderer>(art.spriteWide("muzzle_flash", 0.6f), Color::White(), 21).additive = true;
  flash.SetActive(false);

  GameObject& lifeShield = world.CreateObject("PlayerControl.LifeShield", &ship.transform());
  lifeShield.AddComponent<engine::SpriteRenderer>(art.spriteWide("life_shield", 1.6f), Color::White(), 22).additive = true;
  lifeShield.AddComponent<KeepRotation>();
  lifeShield.SetActive(false);

  auto& control = ship.AddComponent<PlayerControl>();
  control.MuzzleFlash = &flash;
  control.LifeShield = &lifeShield;
  control.somTiro = art.sound("shot");
  control.somGameOver = art.sound("game_over");
  control.somExplosaoPlayer = art.sound("explosion_big");
  control.somDina = art.sound("explosion");
  control.ExplosaoGameOver = &ArenaTemplates::Get().shipExplosion;
  control.ExplosaoLife = &ArenaTemplates::Get().lifeBlast;
  control.fireRate = 0.12f;
  for (const engine::Prefab& bullet : ArenaTemplates::Get().bullets) control.bullets.push_back(&bullet);
  return control;
}

engine::Slider& MakeBar(Transform& parent, const std::string& name, UiPlace place, Color fill) {
  // A display only: no handle, and pointer presses go through it.
  engine::Slider& bar = UiFactory::MakeSlider(parent, name, place, fill);
  if (bar.handleRect) bar.handleRect->gameObject().SetActive(false);
  bar.GetComponent<engine::UiImage>()->raycastTarget = false;
  if (bar.fillRect) bar.fillRect->GetComponent<engine::UiImage>()->raycastTarget = false;
  return bar;
}

// The pause control in the in-run interface and the panel it opens, which resumes the run.
void BuildPause(Transform& canvas, Transform& hud, PlayerControl& ship) {
  bool pt = engine::System::Language() == "Portuguese";
  GameObject& panel = UiFactory::MakePanel(canvas, "TelaPause", Color::Hex(0x04050d, 0.8f)).gameObject();
  UiFactory::MakeLabel(panel.transform(), "Pause title", pt ? "PAUSADO" : "PAUSED", {{0.5f, 0.5f}, {0, 90}, {600, 80}},
                       64, kCyan)
      .bold = true;
  engine::Button& resume = UiFactory::MakeButton(panel.transform(), "PauseScript.DespausarJogo", pt ? "CONTINUAR" : "RESUME",
                                                 {{0.5f, 0.5f}, {0, -40}, {300, 84}}, kCyan.WithAlpha(0.8f));
  engine::Ref<GameObject> panelRef(&panel);
  resume.onClick.AddListener([panelRef] {
    if (panelRef) panelRef->SetActive(false);
    PauseScript::DespausarJogo();
  });
  panel.SetActive(false);

  engine::Button& pause = UiFactory::MakeButton(hud, "PauseScript.PausarJogo", "II", {{0.5f, 1}, {0, -40}, {64, 56}},
                                                Color::Hex(0x1a2140, 0.8f));
  engine::Ref<PlayerControl> control(&ship);
  pause.onClick.AddListener([panelRef, control] {
    if (VelocidadeInimigos::GameOver) return;
    if (control) control->PauseDeAtirar();
    if (panelRef) panelRef->SetActive(true);
    PauseScript::PausarJogo();
  });
}

// The run-end panel: score line, coins earned, cheat notice, and the ways out.
GameObject& BuildRunEndPanel(Transform& canvas) {
  bool pt = engine::System::Language() == "Portuguese";
  GameObject& panel = UiFactory::MakePanel(canvas, "PlayerControl.TelaGameOver", Color::Hex(0x04050d, 0.86f)).gameObject();
  Transform& t = panel.transform();
  UiFactory::MakeLabel(t, "Run end title", "GAME OVER", {{0.5f, 0.5f}, {0, 210}, {800, 90}}, 72, kPink).bold = true;
  auto& end = panel.AddComponent<GameOverScript>();
  end.modoJogo = std::string(Chaves::Recorde.nome());
  end.txtPontos = &UiFactory::MakeLabel(t, "GameOverScript.txtPontos", "", {{0.5f, 0.5f}, {0, 100}, {900, 60}}, 48, kText);
  end.txtPontos->bold = true;
  engine::UiImage& coin = UiFactory::MakeImage(t, "Coin icon", {{0.5f, 0.5f}, {-150, 20}, {48, 48}}, Color::White());
  coin.sprite = GameArt::Get().sprite("ui_coin");
  end.txtMoedasGanhas = &UiFactory::MakeLabel(t, "GameOverScript.txtMoedasGanhas", "", {{0.5f, 0.5f}, {40, 20}, {340, 50}},
                                              38, Color::Hex(0xffd23a));
  end.txtMoedasGanhas->alignment = engine::TextAlign::Left;
  engine::Label& cheat = UiFactory::MakeLabel(
      t, "GameOverScript.txtCheat", pt ? "Nome de trapaça: sem recorde nem placar" : "Cheat name: no record, no leaderboards",
      {{0.5f, 0.5f}, {0, -45}, {900, 40}}, 28, kLime);
  end.txtCheat = &cheat.gameObject();
  struct Exit {
    const char* scene;
    const char* text;
    float x;
  };
  // The menu arrives with the scene flow; until then "menu" is the start-up scene.
  for (Exit e : {Exit{"Game", pt ? "JOGAR DE NOVO" : "PLAY AGAIN", -180}, Exit{"Startup", "MENU", 180}})
    MakeSceneButton(t, e.scene, e.text, {{0.5f, 0.5f}, {e.x, -160}, {320, 84}}, kCyan.WithAlpha(0.8f));
  panel.SetActive(false);
  return panel;
}

void BuildHud(World& world, PlayerControl& ship, SpawnerInimigos& spawner) {
  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas", 10);
  GameObject& hud = UiFactory::MakeObject(canvas.transform(), "SpawnerInimigos.TelaGamePlay", {});
  hud.GetComponent<engine::RectTransform>()->Stretch();
  Transform& root = hud.transform();

  engine::Label& points = UiFactory::MakeLabel(root, "Pontuacao.txtPontos", "Points: 0",
                                               {{0, 1}, {190, -30}, {360, 44}}, 34, kText);
  points.alignment = engine::TextAlign::Left;
  points.bold = true;
  auto& score = points.gameObject().AddComponent<Pontuacao>();
  score.somCombo = GameArt::Get().sound("combo");
  score.txtMult = &UiFactory::MakeLabel(root, "Pontuacao.txtMult", "x1.00", {{0, 1}, {70, -70}, {120, 36}}, 30, kLime);
  score.slTempoCombo = &MakeBar(root, "Pontuacao.slTempoCombo", {{0, 1}, {230, -70}, {200, 14}}, kLime);
  score.txtKillStreak = &UiFactory::MakeLabel(root, "Pontuacao.txtKillStreak", "", {{0.5f, 1}, {0, -100}, {400, 44}}, 36, kPink);
  score.txtKillStreak->bold = true;
  score.txtKillStreak->gameObject().SetActive(false);
  score.txtComboName = &UiFactory::MakeLabel(root, "Pontuacao.txtComboName", "", {{0.5f, 0.5f}, {0, 170}, {900, 70}}, 56, kCyan);
  score.txtComboName->bold = true;
  score.txtComboName->gameObject().AddComponent<DesativadorDeTextoCombo>();
  score.txtComboName->gameObject().SetActive(false);

  ship.slEnergia = &MakeBar(root, "PlayerControl.slEnergia", {{1, 1}, {-170, -36}, {280, 18}}, kCyan);
  UiFactory::MakeLabel(root, "Energy caption", "ENERGY", {{1, 1}, {-170, -62}, {280, 24}}, 18, kCyan.WithAlpha(0.7f));

  ship.joystick = &UiFactory::MakeJoystick(root, "PlayerControl.joystick", {0, 0}, {0.5f, 0.8f}, 190,
                                           engine::Joystick::Mode::Floating, kCyan);
  engine::Button& fire = UiFactory::MakeButton(root, "PlayerControl.ApertouAtirar", "", {{1, 0}, {-130, 130}, {170, 170}},
                                               Color::White());
  fire.GetComponent<engine::UiImage>()->sprite = GameArt::Get().sprite("ui_fire_button");
  engine::Ref<PlayerControl> control(&ship);
  fire.onClick.AddListener([control] {
    if (control) control->ApertouAtirar();
  });
  spawner.TelaGamePlay = &hud;
  ship.TelaGamePlay = &hud;

  GameObject& tutorial = UiFactory::MakePanel(canvas.transform(), "SpawnerInimigos.TelaTutorial", Color::Hex(0x04050d, 0.88f)).gameObject();
  Transform& t = tutorial.transform();
  const bool pt = engine::System::Language() == "Portuguese";
  UiFactory::MakeLabel(t, "Tutorial title", pt ? "COMO JOGAR" : "HOW TO PLAY", {{0.5f, 0.5f}, {0, 220}, {800, 70}}, 54, kCyan)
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
    UiFactory::MakeLabel(t, "Tutorial line", line, {{0.5f, 0.5f}, {0, y}, {1100, 40}}, 28, kText);
    y -= 52;
  }
  engine::Button& close = UiFactory::MakeButton(t, "SpawnerInimigos.FecharTuto", pt ? "ENTENDI" : "GOT IT",
                                                {{0.5f, 0.5f}, {0, -200}, {260, 80}}, kCyan.WithAlpha(0.8f));
  engine::Ref<SpawnerInimigos> spawnerRef(&spawner);
  close.onClick.AddListener([spawnerRef] {
    if (spawnerRef) spawnerRef->FecharTuto();
  });
  tutorial.SetActive(false);
  spawner.TelaTutorial = &tutorial;

  BuildPause(canvas.transform(), root, ship);
  ship.TelaGameOver = &BuildRunEndPanel(canvas.transform());

  GameObject& fadeCanvas = UiFactory::MakeCanvas(world, "Fade canvas", 50);
  engine::UiImage& white = UiFactory::MakePanel(fadeCanvas.transform(), "FadeManager.img", Color(1, 1, 1, 0));
  white.raycastTarget = false;
  world.CreateObject("FadeManager").AddComponent<FadeManager>().img = &white;
}

}  // namespace

void BuildGameScene() {
  World& world = *World::Current();
  BuildServicesObject();
  BuildArena(world);
  BuildCamera(world);

  GameObject& sound = world.CreateObject("SoundManager");
  sound.AddComponent<engine::AudioSource>();
  sound.AddComponent<SoundManager>();

  world.CreateObject("VelocidadeInimigos").AddComponent<VelocidadeInimigos>();
  PlayerControl& ship = BuildShip(world);

  auto& spawner = world.CreateObject("SpawnerInimigos").AddComponent<SpawnerInimigos>();
  for (const engine::Prefab& cluster : ArenaTemplates::Get().clusters) spawner.Aglomerados.push_back(&cluster);
  spawner.MinX = -kArenaHalfWidth + 1.5f;
  spawner.MaxX = kArenaHalfWidth - 1.5f;
  spawner.MinY = -kArenaHalfHeight + 1.5f;
  spawner.MaxY = kArenaHalfHeight - 1.5f;
  spawner.TempoSpawn = 2.4f;

  BuildHud(world, ship, spawner);
}

}  // namespace swarmfire
