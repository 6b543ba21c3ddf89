/*
 * Lays out a one-screen flying game: a solid floor and ceiling, a ship at the left, a source of
 * pillar pairs beyond the right edge, and the panels on top. The build functions only create
 * objects and wire them together; the play itself runs in the components they add. The player
 * component is the hub, so the ship is built before the HUD and the end panel, which store their
 * labels and roots in it.
 */
#include "game/scenes/EasterEggScene.h"

#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/art/ShipArt.h"
#include "game/frontend/AndroidButtonManager.h"
#include "game/modes/EasterEggCubo.h"
#include "game/modes/EasterEggText.h"
#include "game/modes/ObstaculoManager.h"
#include "game/modes/ObstaculosSpawner.h"
#include "game/modes/ScriptPlayerEasterEgg.h"
#include "game/scenes/ArenaScene.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/NoseTilt.h"
#include "game/scenes/ServicesObject.h"
#include "game/shared/Tags.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::UiFactory;
using engine::Vec2;
using engine::World;

namespace {

// Sets both the camera's size and the rows of the background grid, so the two stay matched.
constexpr float kViewHalfHeight = 7;
// The menu's banner may cover the bottom of the view: the floor stays above it.
constexpr float kFloor = -5.5f, kCeiling = 6.4f;
constexpr float kGap = 4.2f;          // the opening of an obstacle
constexpr float kPillarWidth = 2.0f;  // the pillar picture is five times as long
constexpr float kShipX = -6;

// Two pillars, caps facing each other across the scoring gap.
const engine::Prefab& Obstacle() {
  // Made on the first call and kept for the life of the program, so the spawner can hold its
  // address across scene loads.
  static const engine::Prefab prefab("Obstaculo", [](GameObject& root) {
    root.AddComponent<ObstaculoManager>();
    const engine::Sprite pillar = GameArt::Get().spriteWide("obstacle", kPillarWidth);
    // Ten units long, so a pillar still reaches past the view when its opening is farthest away:
    // with the centre at 2.85 the lower one ends at -9.25.
    const float length = 5 * kPillarWidth;
    for (float side : {1.0f, -1.0f}) {
      GameObject& wall = root.world().CreateObject(side > 0 ? "Obstaculo top" : "Obstaculo bottom", &root.transform());
      wall.SetTag(std::string(Tags::wall));
      // Half the gap plus half the pillar: (4.2 + 10) / 2 = 7.1, so the inner end sits 2.1 from
      // the root and the two pillars leave exactly 4.2 between them.
      wall.transform().SetLocalPosition({0, side * (kGap + length) / 2});
      wall.AddComponent<engine::SpriteRenderer>(pillar, Color::White(), 0).flipY = side > 0;
      // Narrower than the picture, 1.36 against 2 units, so the outer 0.32 on each side does not
      // collide.
      wall.AddComponent<engine::BoxCollider2D>(Vec2{kPillarWidth * 0.68f, length});
    }
    GameObject& gap = root.world().CreateObject("Obstaculo gap", &root.transform());
    gap.SetTag(std::string(Tags::portal));
    // A thin trigger as tall as the opening: the ship flies through it, and can't pass between the
    // pillars without touching it.
    gap.AddComponent<engine::BoxCollider2D>(Vec2{0.3f, kGap}).SetTrigger(true);
  });
  return prefab;
}

// The faint grid behind, the solid floor and ceiling (touching them ends the game too), and
// the sides that keep the ship in view once the world tilts.
void BuildSky(World& world) {
  GameArt& art = GameArt::Get();
  const engine::Sprite floor = art.sprite("arena_floor");
  // The extra step past the limit makes the last row and column reach the far edge: rows run from
  // -7 to 7.08.
  for (float y = -kViewHalfHeight; y < kViewHalfHeight + 1.28f; y += 1.28f)
    for (float x = -13.44f; x < 13.44f + 1.28f; x += 1.28f) {
      GameObject& tile = world.CreateObject("");
      tile.transform().SetPosition({x, y});
      tile.AddComponent<engine::SpriteRenderer>(floor, Color(1, 1, 1, 0.3f), -100);
    }
  // Beyond the floor and the ceiling the ground covers the pillars' ends.
  for (float depth : {0.64f, 1.92f})
    for (float x = -13.44f; x < 13.44f + 1.28f; x += 1.28f)
      for (float y : {kFloor - depth, kCeiling + depth}) {
        GameObject& tile = world.CreateObject("");
        tile.transform().SetPosition({x, y});
        // Order 3 draws above the pillars at 0 and below the glowing strips at 5.
        tile.AddComponent<engine::SpriteRenderer>(floor, Color(0.8f, 0.8f, 1), 3);
      }
  const float t = 1;
  for (float side : {1.0f, -1.0f}) {
    GameObject& edge = world.CreateObject(side > 0 ? "Ceiling" : "Floor");
    edge.SetTag(std::string(Tags::wall));
    // The collider's inner face, not its centre, must lie on the limit: the floor's centre is -5.5
    // - 0.5 = -6, its top -5.5.
    edge.transform().SetPosition({0, (side > 0 ? kCeiling : kFloor) + side * t / 2});
    edge.AddComponent<engine::BoxCollider2D>(Vec2{28, t});
    for (float x = -12.8f; x <= 12.8f; x += 2.56f) {
      GameObject& strip = world.CreateObject("", &edge.transform());
      // Undoes the half-thickness shift, so the glow runs along the face the ship touches: -6 +
      // 0.5 = -5.5 for the floor.
      strip.transform().SetLocalPosition({x, -side * t / 2});
      strip.AddComponent<engine::SpriteRenderer>(art.sprite("wall_h"), Color::White(), 5).additive = true;
    }
    // Left without the wall tag that marks the floor and ceiling. The inner faces lie at 12.9 -
    // 0.5 = 12.4 on either side.
    GameObject& wall = world.CreateObject(side > 0 ? "Right side" : "Left side");
    wall.transform().SetPosition({side * 12.9f, (kCeiling + kFloor) / 2});
    wall.AddComponent<engine::BoxCollider2D>(Vec2{t, kCeiling - kFloor});
  }
}

ScriptPlayerEasterEgg& BuildShip(World& world) {
  GameArt& art = GameArt::Get();
  GameObject& ship = world.CreateObject("ScriptPlayerEasterEgg");
  ship.transform().SetPosition({kShipX, (kCeiling + kFloor) / 2});
  auto& body = ship.AddComponent<engine::Rigidbody2D>();
  // No pull at first, so the ship hangs at mid-height, 0.45, until its gravity is changed.
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  body.SetMass(2);  // a jump of 1000 lifts it by 10 units a second
  ship.AddComponent<engine::CircleCollider2D>(0.42f);
  // On a child of its own the picture can turn while the body keeps its rotation frozen.
  GameObject& picture = world.CreateObject("ScriptPlayerEasterEgg.spr", &ship.transform());
  auto& sprite = picture.AddComponent<engine::SpriteRenderer>(art.spriteWide("ship_skin_0", 1.1f), Color::White(), 20);
  auto& tilt = picture.AddComponent<NoseTilt>();
  tilt.body = &body;
  tilt.level = -90;  // the pictures point up; this ship flies right

  auto& player = ship.AddComponent<ScriptPlayerEasterEgg>();
  player.rb = &body;
  player.spr = &sprite;
  // Filled in skin order, so the index in the list is the skin's number.
  for (int skin = 0; skin < art::kShipSkinCount; ++skin)
    player.sprites.push_back(art.spriteWide("ship_skin_" + std::to_string(skin), 1.1f));
  player.jumpSound = art.sound("jump");
  player.countDownSound = art.sound("countdown");
  player.gameOverSound = art.sound("game_over");
  player.scoreSound = art.sound("score");
  return player;
}

// Dim in the top-left corner, out of reach until the world tilts.
void BuildSecretMessage(World& world) {
  GameObject& o = world.CreateObject("EasterEggText");
  o.SetTag(std::string(Tags::easter));
  o.transform().SetPosition({-11.9f, kCeiling - 0.7f});
  auto& text = o.AddComponent<engine::TextMesh>();
  text.characterSize = 0.36f;
  text.align = engine::TextAlign::Left;
  text.color = kHudLime.WithAlpha(0.45f);
  // Above the grid at -100 but behind the pillars at 0.
  text.sortingOrder = -20;
  auto& area = o.AddComponent<engine::BoxCollider2D>(Vec2{5.2f, 0.6f});
  // The text starts at the object's position, so the box moves right by half its width, 5.2 / 2,
  // to begin there too and cover x from -11.9 to -6.7.
  area.SetOffset({2.6f, 0});
  area.SetTrigger(true);
  auto& secret = o.AddComponent<EasterEggText>();
  secret.txtEaster = &text;
  secret.textosPort = {"Você achou a mensagem secreta!", "Os vírus também sonham?", "Nada aqui é salvo. Nem você.",
                       "Incline o mundo e ele cai junto."};
  secret.textosIngles = {"You found the secret message!", "Do viruses dream too?", "Nothing here is saved. Not even you.",
                         "Tilt the world and it falls along."};
}

void BuildHud(Transform& canvas, ScriptPlayerEasterEgg& player) {
  GameObject& hud = UiFactory::MakeObject(canvas, "ScriptPlayerEasterEgg.TelaGamePlay", {});
  hud.GetComponent<engine::RectTransform>()->Stretch();
  Transform& t = hud.transform();
  player.txtPontosGamePlay =
      &UiFactory::MakeLabel(t, "ScriptPlayerEasterEgg.txtPontosGamePlay", "0", {{0.5f, 1}, {0, -80}, {400, 110}}, 100, kHudText);
  player.txtPontosGamePlay->bold = true;
  player.txtCountDown =
      &UiFactory::MakeLabel(t, "ScriptPlayerEasterEgg.txtCountDown", "", {{0.5f, 0.5f}, {0, 0}, {600, 170}}, 160, kHudCyan);
  player.txtCountDown->bold = true;
  player.txtCountDown->gameObject().SetActive(false);
  UiFactory::MakeLabel(t, "Jump hint", Texto("Toque, clique ou Espaço para pular", "Tap, click or Space to jump"),
                       {{0.5f, 0}, {0, 95}, {900, 32}}, 24, kHudText.WithAlpha(0.5f));
  player.TelaGamePlay = &hud;
}

// A box in the middle that leaves the corners in view: the points, the ways out, and a hint
// at the tilt that works from now on.
void BuildEndPanel(Transform& canvas, ScriptPlayerEasterEgg& player) {
  GameObject& panel = UiFactory::MakeObject(canvas, "ScriptPlayerEasterEgg.TelaGameOver", {});
  panel.GetComponent<engine::RectTransform>()->Stretch();
  // Six units larger each way than the box drawn over it, which leaves a 3-unit pink rim.
  engine::UiImage& frame =
      UiFactory::MakeImage(panel.transform(), "End frame", {{0.5f, 0.5f}, {0, 20}, {766, 446}}, kHudPink.WithAlpha(0.7f));
  Transform& box = UiFactory::MakeImage(frame.transform(), "End box", {{0.5f, 0.5f}, {}, {760, 440}}, Color::Hex(0x0b1024, 0.94f))
                       .transform();
  UiFactory::MakeLabel(box, "End title", Texto("FIM DE JOGO", "GAME OVER"), {{0.5f, 1}, {0, -50}, {700, 64}}, 52, kHudPink)
      .bold = true;
  UiFactory::MakeLabel(box, "Points caption", Texto("PONTOS", "POINTS"), {{0.5f, 0.5f}, {0, 70}, {400, 36}}, 28,
                       kHudText.WithAlpha(0.7f));
  player.txtPontoGameOver =
      &UiFactory::MakeLabel(box, "ScriptPlayerEasterEgg.txtPontoGameOver", "0", {{0.5f, 0.5f}, {0, 5}, {400, 96}}, 88, kHudText);
  player.txtPontoGameOver->bold = true;
  UiFactory::MakeLabel(box, "Tilt hint", Texto("Psiu: setas ou alavanca inclinam o mundo", "Psst: arrow keys or the stick tilt the world"),
                       {{0.5f, 0.5f}, {0, -75}, {700, 30}}, 22, kHudLime.WithAlpha(0.75f));
  MakeRunEndExits(box, "EasterEgg");
  panel.AddComponent<EasterEggCubo>();
  panel.SetActive(false);
  player.TelaGameOver = &panel;
}

}  // namespace

void BuildEasterEggScene() {
  World& world = *World::Current();
  BuildServicesObject();
  BuildFeedback(world);
  MakeMenuCamera(world).orthographicSize = kViewHalfHeight;
  BuildSky(world);
  BuildSecretMessage(world);
  ScriptPlayerEasterEgg& player = BuildShip(world);
  auto& spawner = world.CreateObject("ObstaculosSpawner").AddComponent<ObstaculosSpawner>();
  spawner.obstaculo = &Obstacle();
  // A pillar is 2 wide, so its near edge starts at 13, beyond the right side's inner face at 12.4.
  spawner.posicaoX = 14;
  // The middle is 0.45, so the opening's centre ranges from -1.95 to 2.85. At the lowest the
  // opening ends at -4.05, which leaves 1.45 of pillar above the floor; the highest leaves the
  // same under the ceiling.
  spawner.minY = (kCeiling + kFloor) / 2 - 2.4f;
  spawner.maxY = (kCeiling + kFloor) / 2 + 2.4f;

  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas", 10);
  BuildHud(canvas.transform(), player);
  BuildEndPanel(canvas.transform(), player);
  world.CreateObject("AndroidButtonManager").AddComponent<AndroidButtonManager>().telaParaIr = "Main";
}

}  // namespace swarmfire
