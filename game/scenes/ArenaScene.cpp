/*
 * Builds the common parts of an arena scene by creating objects in the world and linking their
 * components through pointers. BuildShip has to come before BuildShipControls and BuildRunPause,
 * because both take the PlayerControl it returns: the first fills in the bars, stick and counters
 * that BuildShip leaves unset, the second hands the ship to the pause manager. The arena, the
 * camera and the feedback objects depend on none of these. The remaining helpers add single pieces
 * to a panel that the caller supplies.
 */
#include "game/scenes/ArenaScene.h"

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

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
#include "engine/render/SpriteTrail.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "game/arcade/CameraShake.h"
#include "game/arcade/DesativadorShield.h"
#include "game/arcade/FadeManager.h"
#include "game/arcade/KeepRotation.h"
#include "game/arcade/PauseScript.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SoundManager.h"
#include "game/frontend/AndroidButtonManager.h"
#include "game/art/EffectArt.h"
#include "game/art/ShipArt.h"
#include "game/frontend/CarregarDadosConfig.h"
#include "game/frontend/CarregarSkinGameplay.h"
#include "game/frontend/LayoutControle.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/CollisionLayers.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/PowerUpTemplates.h"
#include "game/scenes/SceneButton.h"
#include "game/scenes/ShipControls.h"
#include "game/scenes/SpriteFrames.h"
#include "game/shared/Chaves.h"
#include "game/shared/Controles.h"
#include "game/shared/Tags.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::UiFactory;
using engine::UiPlace;
using engine::Vec2;
using engine::World;

void BuildArena(World& world) {
  GameArt& art = GameArt::Get();
  const engine::Sprite floor = art.sprite("arena_floor");
  // Tile centres start on the lower edge and go on until one lies on or past the upper edge,
  // whatever the arena's size. With a half height of 10 the rows run from -10 to 10.48, so no
  // strip of field stays bare at the far side. The columns work the same way.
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
  // Each wall is centred half a thickness beyond the edge of the field, so its inner face lies
  // exactly on that edge. The extra 2 * t of length makes neighbouring walls overlap in a square
  // at each corner, which leaves no gap to slip through.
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
    // Strips are centred 2.56 apart, the first 1.28 in from the wall's end, and a centre has to
    // lie short of the other end. A wall 12 long gets them at -4.72, -2.16, 0.4, 2.96 and 5.52.
    for (float along = -length / 2 + 1.28f; along < length / 2; along += 2.56f) {
      GameObject& strip = world.CreateObject("", &wall.transform());
      // The offset is local to the wall and points back to the middle of the arena: the top wall,
      // whose centre is above zero, gets -0.5 in y and the bottom one 0.5. The side walls do the
      // same in x.
      Vec2 inner = horizontal ? Vec2{along, (w.centre.y > 0 ? -1.0f : 1.0f) * t / 2}
                              : Vec2{(w.centre.x > 0 ? -1.0f : 1.0f) * t / 2, along};
      strip.transform().SetLocalPosition(inner);
      strip.AddComponent<engine::SpriteRenderer>(art.sprite(horizontal ? "wall_h" : "wall_v"), Color::White(), -50)
          .additive = true;
    }
  }
}


// The virtual camera is made first because both the rig on the main camera and the shaker keep a
// pointer to it. The caller gets the shaker back to link it to whatever should shake the view.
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
  // The same size as the virtual camera's; keep the two equal when changing the zoom.
  camera.orthographicSize = 7;
  camera.backgroundColor = Color::Hex(0x04050d);
  cam.AddComponent<engine::CameraRig>().cameras.emplace_back(&vcam);

  GameObject& shaker = world.CreateObject("CameraShake");
  auto& shake = shaker.AddComponent<CameraShake>();
  shake.VirtualCamera = &vcam;
  return shake;
}


namespace {

// Sprite trail presets of trail ids 1 and up, in the colours of their shop previews.
std::vector<engine::SpriteTrailPreset> CustomTrails() {
  std::vector<engine::SpriteTrailPreset> presets;
  // Id 0 gets no preset, so the preset of trail id n sits at index n - 1 of the list.
  for (int id = 1; id < art::kTrailCount; ++id) {
    const engine::Rgba c = art::TrailColour(id);
    // Scales the byte channels from 0..255 to the 0..1 that Color uses; a channel of 51 becomes
    // 0.2.
    const Color tint(static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f);
    // Odd ids leave dense, short-lived copies; even ones sparse copies that linger.
    const bool dense = id % 2 == 1;
    // The values are positional and follow the field order of SpriteTrailPreset, so a reordering
    // there has to be matched here. Both colours share one tint and differ only in alpha, 0.75
    // against 0, so the hue stays the same.
    presets.push_back({"trail " + std::to_string(id), dense ? 0.025f : 0.06f, dense ? 0.3f : 0.5f, tint.WithAlpha(0.75f),
                       tint.WithAlpha(0), dense ? 0.9f : 0.75f, dense ? 0.35f : 0.2f, true});
  }
  return presets;
}

}  // namespace

// Parts are built from the inside out: first the renderers and the body, then the child effects,
// and PlayerControl last, once everything it points to exists. The stick, the bars and the
// counters are still unset on return.
PlayerControl& BuildShip(World& world, bool isTraining) {
  GameArt& art = GameArt::Get();
  GameObject& ship = world.CreateObject("PlayerControl");
  ship.SetTag(std::string(Tags::Player));
  // Sorting orders around the ship are chosen as a set: glow 18, both trails 19, ship 20, muzzle
  // flash 21, shields 22. A new effect has to be fitted into this sequence.
  auto& sprite = ship.AddComponent<engine::SpriteRenderer>(art.spriteWide("ship_skin_0", 1.1f), Color::White(), 20);
  auto& body = ship.AddComponent<engine::Rigidbody2D>();
  // The arena is seen from above, so the ship must not fall, and with its rotation frozen a
  // collision cannot set it spinning.
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  body.SetMass(1);
  auto& collider = ship.AddComponent<engine::CircleCollider2D>(0.4f);
  collider.SetCategory(layers::kShip);
  collider.SetMask(layers::kShipMask);
  auto& trail = ship.AddComponent<engine::TrailRenderer>();
  trail.time = 0.25f;
  trail.startWidth = 0.35f;
  trail.startColor = kHudCyan.WithAlpha(0.55f);
  trail.endColor = kHudCyan.WithAlpha(0);
  trail.sortingOrder = 19;
  auto& ghosts = ship.AddComponent<engine::SpriteTrail>();
  ghosts.sortingOrder = 19;
  auto& look = ship.AddComponent<CarregarSkinGameplay>();
  // The skin loader gets the renderer and both kinds of trail, since a saved look covers the
  // ship's sprite as well as what it leaves behind.
  look.spr = &sprite;
  look.trailClassica = &trail;
  look.trailNova = &ghosts;
  // The position in the list equals the number in the sprite's name, so the loop has to start at 0
  // and leave no gaps.
  for (int skin = 0; skin < art::kShipSkinCount; ++skin)
    look.skins.push_back(art.spriteWide("ship_skin_" + std::to_string(skin), 1.1f));
  look.customTrails = CustomTrails();

  GameObject& flash = world.CreateObject("PlayerControl.MuzzleFlash", &ship.transform());
  flash.transform().SetLocalPosition({0, 0.7f});
  flash.AddComponent<engine::SpriteRenderer>(art.spriteWide("muzzle_flash", 0.6f), Color::White(), 21).additive = true;
  // Inactive from the start, as are the two shields and the glow below; PlayerControl receives
  // pointers to all four.
  flash.SetActive(false);

  GameObject& lifeShield = world.CreateObject("PlayerControl.LifeShield", &ship.transform());
  lifeShield.AddComponent<engine::SpriteRenderer>(art.spriteWide("life_shield", 1.6f), Color::White(), 22).additive = true;
  lifeShield.AddComponent<KeepRotation>();
  lifeShield.SetActive(false);

  GameObject& shield = world.CreateObject("PlayerControl.forceShield", &ship.transform());
  // The total time is the frame count times the time of one frame, so adding frames makes the
  // animation longer and keeps its pace. Eight frames of 0.05 seconds would take 0.4.
  AddSpriteFrames(shield, "shield_", art::kShieldFrames, 1.9f, art::kShieldFrames * art::kShieldFrameSeconds, true, 22);
  shield.AddComponent<KeepRotation>();
  shield.AddComponent<engine::AudioSource>().clip = art.sound("pickup_shield");
  shield.AddComponent<DesativadorShield>();
  shield.SetActive(false);

  GameObject& glow = world.CreateObject("PlayerControl.BrilhoDina", &ship.transform());
  glow.AddComponent<engine::SpriteRenderer>(art.spriteWide("dynamite_glow", 2.2f), Color::White(), 18).additive = true;
  glow.SetActive(false);

  const PowerUpTemplates& specials = PowerUpTemplates::Get();
  auto& control = ship.AddComponent<PlayerControl>();
  control.isTraining = isTraining;
  control.MuzzleFlash = &flash;
  control.LifeShield = &lifeShield;
  control.forceShield = &shield;
  control.BrilhoDina = &glow;
  control.somTiro = art.sound("shot");
  control.somGameOver = art.sound("game_over");
  control.somExplosaoPlayer = art.sound("explosion_big");
  control.somDina = art.sound("explosion");
  control.somFire = art.sound("fire");
  control.somFireBall = art.sound("shot_fireball");
  control.somPickUpGranada = art.sound("pickup");
  control.somLifePickUp = art.sound("pickup_life");
  control.somBleep = art.sound("bleep");
  // Prefabs are held by address. Those from ArenaTemplates live in one static instance, so the
  // pointers outlast the scene and need no release here.
  control.ExplosaoGameOver = &ArenaTemplates::Get().shipExplosion;
  control.ExplosaoLife = &ArenaTemplates::Get().lifeBlast;
  control.Granada = &specials.grenade;
  control.Fire = &specials.fire;
  control.FireBall = &specials.fireBall;
  control.ExplosaoDina = &specials.dynamiteBlast;
  control.fireRate = 0.12f;
  // The order is kept, so the index in control.bullets is the bullet's level. The pointers stay
  // valid because the template list is filled in its constructor and only handed out as const.
  for (const engine::Prefab& bullet : ArenaTemplates::Get().bullets) control.bullets.push_back(&bullet);
  return control;
}

engine::Slider& MakeBar(Transform& parent, const std::string& name, UiPlace place, Color fill) {
  // A display only: no handle, and pointer presses go through it.
  engine::Slider& bar = UiFactory::MakeSlider(parent, name, place, fill);
  if (bar.handleRect) bar.handleRect->gameObject().SetActive(false);
  // The track and the fill are separate images, and either one would catch a press on its own, so
  // both are switched off as targets.
  bar.GetComponent<engine::UiImage>()->raycastTarget = false;
  if (bar.fillRect) bar.fillRect->GetComponent<engine::UiImage>()->raycastTarget = false;
  return bar;
}


namespace {

// A face as a button that calls `operation` on the ship; keys and the pad have their own ways.
void MakeShipButton(engine::UiImage& face, PlayerControl& ship, void (PlayerControl::*operation)()) {
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.navigable = false;  // arrows steer in a run; Space fires and G throws a grenade
  // The listener keeps its own copy of the reference and tests it at every press, so a press with
  // no ship behind it does nothing.
  engine::Ref<PlayerControl> control(&ship);
  button.onClick.AddListener([control, operation] {
    if (control) (control.get()->*operation)();
  });
}

}  // namespace

// Fills in the PlayerControl fields that BuildShip leaves unset. The ship's shield must already be
// in place, because its timer bar is linked here.
void BuildShipControls(Transform& hud, PlayerControl& ship) {
  // The stick's touch area first, so the buttons over it take their own presses.
  GameObject& area = UiFactory::MakeObject(hud, "PlayerControl.joystick", {});
  const ShipControlFaces f = BuildShipControlFaces(hud);
  // Each control takes the player's saved layout as it is created.
  const std::pair<GameObject*, std::string_view> movable[] = {{&f.fire->gameObject(), controles::kTiro},
                                                              {&f.grenade->gameObject(), controles::kGranada},
                                                              {&f.dynamite->gameObject(), controles::kDina},
                                                              {f.bars, controles::kBarras}};
  for (auto [o, nome] : movable) o->AddComponent<CarregarDadosConfig>(std::string(nome));
  f.joystickBase->gameObject().AddComponent<CarregarDadosConfig>(std::string(controles::kJoystick), f.joystickStatic,
                                                                  f.joystickBase);

  ship.slEnergia = f.energy;
  ship.slFire = f.fireBoost;
  // The fire-boost and shield bars are hidden only after their pointers are handed over; the
  // energy bar stays visible.
  ship.slFire->gameObject().SetActive(false);
  // A ship without a shield object, or a shield without the component, simply leaves the bar
  // unlinked.
  if (auto* shield = ship.forceShield ? ship.forceShield->GetComponent<DesativadorShield>() : nullptr) shield->slTimer = f.shield;
  f.shield->gameObject().SetActive(false);

  // The touch area is the half of the screen the stick rests in (its layout applies once the
  // scene is built). The stick is a control of the whole screen, so its saved place means the
  // same here and in the editor.
  auto& r = *area.GetComponent<engine::RectTransform>();
  const float restX = LayoutControle::PosicaoSalva(controles::kJoystick, ControleNamed(controles::kJoystick).centro).x;
  // With a parent 1280 wide, a stick resting at x = 200 is below 640 and gets the left half,
  // anchors 0 to 0.5; one at 1000 gets the right half, 0.5 to 1. A stick exactly in the middle
  // counts as left. The upper anchor of 0.8 leaves the top fifth of the height out of the touch
  // area.
  const bool right = restX > r.parentRect().w / 2;
  r.anchorMin = {right ? 0.5f : 0.0f, 0};
  r.anchorMax = {right ? 1.0f : 0.5f, 0.8f};
  // No size is added, so the anchors alone decide how large the area is.
  r.sizeDelta = {0, 0};
  auto& stick = area.AddComponent<engine::Joystick>();
  // The area itself is invisible; what the player sees are the base and knob faces assigned below.
  stick.color = Color::Clear();
  stick.background = f.joystickBase->GetComponent<engine::RectTransform>();
  stick.handle = f.joystickKnob->GetComponent<engine::RectTransform>();
  // Fixed: the stick stays where the layout put it. Movable: it comes under the thumb and goes
  // back to its place when let go.
  stick.mode = Chaves::staticJoystick.Ler() == 1 ? engine::Joystick::Mode::Fixed : engine::Joystick::Mode::Floating;
  stick.showAtRest = true;
  ship.joystick = &stick;

  MakeShipButton(*f.fire, ship, &PlayerControl::ApertouAtirar);
  MakeShipButton(*f.grenade, ship, &PlayerControl::LancarGranada);
  MakeShipButton(*f.dynamite, ship, &PlayerControl::ExplodirDina);
  ship.txtNumGranada = f.grenadeCount;
  ship.txtNumDina = f.dynamiteCount;
}

// The panel goes on the canvas and the pause button on the HUD, so hiding one does not hide the
// other. The manager is created between them because the listeners of both the resume and the
// pause button go through it.
void BuildRunPause(Transform& canvas, Transform& hud, PlayerControl& ship) {
  GameObject& panel = UiFactory::MakePanel(canvas, "AndroidButtonManager.telaPauseGame", Color::Hex(0x04050d, 0.8f)).gameObject();
  Traduzir(UiFactory::MakeLabel(panel.transform(), "Pause title", "", {{0.5f, 0.5f}, {0, 150}, {600, 80}}, 64, kHudCyan), "PAUSADO",
           "PAUSED")
      .bold = true;
  // On an object of its own: the run pauses on the back key, Start and focus loss while the
  // panel and the controls are hidden.
  auto& back = panel.world().CreateObject("AndroidButtonManager").AddComponent<AndroidButtonManager>();
  back.telaParaIr = "Pause";
  back.telaPauseGame = &panel;
  back.player = &ship;
  engine::Ref<AndroidButtonManager> backRef(&back);
  engine::Button& resume = Traduzir(UiFactory::MakeButton(panel.transform(), "PauseScript.DespausarJogo", "",
                                                          {{0.5f, 0.5f}, {0, 30}, {320, 84}}, kHudCyan.WithAlpha(0.8f)),
                                    "CONTINUAR", "RESUME");
  resume.onClick.AddListener([backRef] {
    if (backRef) backRef->Continuar();
  });
  // Restarting means loading the scene that is running now, so its own name is the target.
  const std::string& scene = panel.world().sceneName();
  // Both entries must have the same tuple type for the list to compile, which is why "Main" is
  // wrapped in std::string. Each exit also calls DespausarJogo, so leaving through the panel ends
  // the pause as well.
  for (auto [target, portugues, ingles, y] : {std::tuple{scene, "RECOMEÇAR", "RESTART", -80.0f},
                                              std::tuple{std::string("Main"), "MENU", "MENU", -190.0f}})
    Traduzir(MakeSceneButton(panel.transform(), target, "", {{0.5f, 0.5f}, {0, y}, {320, 84}}, Color::Hex(0x1a2140, 0.9f)),
             portugues, ingles)
        .onClick.AddListener([] { PauseScript::DespausarJogo(); });
  // Hidden once complete; the manager holds the pointer through which it can be shown.
  panel.SetActive(false);

  engine::Button& button = UiFactory::MakeButton(hud, "PauseScript.PausarJogo", "II", {{0.5f, 1}, {0, -40}, {64, 56}},
                                                 Color::Hex(0x1a2140, 0.8f));
  button.navigable = false;  // Escape and Start pause from the keyboard and the pad
  // Pausing goes through the same manager that resume uses, so the two calls stay a matching pair.
  button.onClick.AddListener([backRef] {
    if (backRef) backRef->Pausar();
  });
}

// The two buttons are 320 wide with centres at -180 and 180, so they span -340 to -20 and 20 to
// 340 and leave a gap of 40 between them. Widening them by 40 or more would close it.
void MakeRunEndExits(Transform& panel, const std::string& scene) {
  struct Exit {
    std::string scene;
    const char* portugues;
    const char* ingles;
    float x;
  };
  for (const Exit& e : {Exit{scene, "JOGAR DE NOVO", "PLAY AGAIN", -180}, Exit{"Main", "MENU", "MENU", 180}})
    Traduzir(MakeSceneButton(panel, e.scene, "", {{0.5f, 0.5f}, {e.x, -160}, {320, 84}}, kHudCyan.WithAlpha(0.8f)), e.portugues,
             e.ingles);
}

// The icon covers -174 to -126 and the label -125 to 215. With left alignment the number therefore
// starts right beside the coin however many digits it has. The label is returned empty for the
// caller to fill.
engine::Label& MakeCoinLine(Transform& panel, const std::string& name, float y) {
  engine::UiImage& coin = UiFactory::MakeImage(panel, "Coin icon", {{0.5f, 0.5f}, {-150, y}, {48, 48}}, Color::White());
  coin.sprite = GameArt::Get().sprite("ui_coin");
  engine::Label& coins = UiFactory::MakeLabel(panel, name, "", {{0.5f, 0.5f}, {45, y}, {340, 50}}, 38, Color::Hex(0xffd23a));
  coins.alignment = engine::TextAlign::Left;
  return coins;
}

// Returns the object and not the label, because the text is final here and the caller only has to
// switch it on.
GameObject& MakeCheatNotice(Transform& panel, const std::string& name, const std::string& text, float y) {
  GameObject& notice = UiFactory::MakeLabel(panel, name, text, {{0.5f, 0.5f}, {0, y}, {900, 40}}, 28, kHudLime).gameObject();
  notice.SetActive(false);
  return notice;
}

void BuildFeedback(World& world) {
  GameObject& sound = world.CreateObject("SoundManager");
  sound.AddComponent<engine::AudioSource>();
  sound.AddComponent<SoundManager>();
  GameObject& fadeCanvas = UiFactory::MakeCanvas(world, "Fade canvas", 50);
  engine::UiImage& white = UiFactory::MakePanel(fadeCanvas.transform(), "FadeManager.img", Color(1, 1, 1, 0));
  // The panel lies over the screen even while its alpha is 0, so it must not be a target or it
  // would swallow presses meant for the controls.
  white.raycastTarget = false;
  world.CreateObject("FadeManager").AddComponent<FadeManager>().img = &white;
}

}  // namespace swarmfire
