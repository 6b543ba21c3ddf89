/*
 * Fills a single screen with samples of the game's pictures, effects and widgets, plus a ship to
 * fly. The director is created first; the later steps then store in it what must move: the
 * spinning and orbiting sprites, the camera's noise, the bar, the stick and its label. The ship
 * comes before the interface, whose skin list changes its picture. From then on widgets call the
 * director, and its Update animates the objects it was given. Objects reached from callbacks are
 * held as Refs and tested before use.
 */
#include "game/scenes/GalleryScene.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTrail.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/art/EffectArt.h"
#include "game/art/PickupArt.h"
#include "game/art/ProjectileArt.h"
#include "game/art/ShipArt.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/GalleryDirector.h"
#include "game/scenes/JoystickArt.h"
#include "game/scenes/SceneButton.h"

namespace swarmfire {

using namespace engine;

namespace {
constexpr Color kCyan = Color::Hex(0x28e6ff);
constexpr Color kMagenta = Color::Hex(0xff32d2);
constexpr Color kLime = Color::Hex(0x78ff3c);
constexpr Color kPanel = Color::Hex(0x0c1030, 0.88f);
constexpr Color kButton = Color::Hex(0x1d2a66);
// Each must complete a "virus_" sprite name; the row of viruses draws eight, so this list and that
// loop's count change together.
const char* const kVirusColours[] = {"green", "red", "blue", "yellow", "purple", "orange", "cyan", "pink"};

// The name serves as both the object's name and the sprite to look up. Position and scale are
// local, so with a parent they count from it.
GameObject& Place(World& world, const std::string& name, Vec2 at, float scale = 1, int order = 0,
                  Transform* parent = nullptr) {
  GameObject& o = world.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalScale({scale, scale, 1});
  auto& r = o.AddComponent<SpriteRenderer>(GameArt::Get().sprite(name));
  r.sortingOrder = order;
  return o;
}

// A looping animation over the frames "<prefix>0", "<prefix>1", ...
GameObject& Animated(World& world, const std::string& prefix, int frames, float frameSeconds, Vec2 at, float scale,
                     int order = 0, Transform* parent = nullptr) {
  GameObject& o = Place(world, prefix + "0", at, scale, order, parent);
  // The loop's length is the frame count times the time per frame, so adding frames lengthens the
  // animation instead of speeding it up.
  AnimatorState loop{"Loop", static_cast<float>(frames) * frameSeconds, true, {}, ""};
  for (int i = 0; i < frames; ++i) loop.frames.push_back(GameArt::Get().sprite(prefix + std::to_string(i)));
  o.AddComponent<Animator>().AddState(loop);
  return o;
}

void Caption(World& world, const std::string& text, Vec2 at) {
  GameObject& o = world.CreateObject("Caption " + text);
  o.transform().SetPosition(at);
  auto& t = o.AddComponent<TextMesh>();
  t.text = text;
  t.characterSize = 0.26f;
  t.align = TextAlign::Left;
  t.color = Color(0.6f, 0.75f, 1, 0.8f);
  // Above the ship at 10 and its shield at 11, so captions stay readable when it flies over them.
  t.sortingOrder = 20;
}

void BuildArena(World& world) {
  const Sprite floor = GameArt::Get().sprite("arena_floor");
  // Centres run to 8.96 across and 5.12 up, which reaches past the camera's half-height of 5.
  for (int y = -4; y <= 4; ++y)
    for (int x = -7; x <= 7; ++x) {
      GameObject& tile = world.CreateObject("Floor");
      tile.transform().SetPosition({static_cast<float>(x) * 1.28f, static_cast<float>(y) * 1.28f});
      auto& r = tile.AddComponent<SpriteRenderer>(floor, Color(1, 1, 1, 0.55f), -100);
      (void)r;
    }
  for (float x : {-6.4f, -3.84f, -1.28f, 1.28f, 3.84f, 6.4f}) {
    Place(world, "wall_h", {x, -4.9f}, 1, -50);
  }
  for (float y : {-2.56f, 0.0f, 2.56f}) {
    Place(world, "wall_v", {-8.78f, y}, 1, -50);
    Place(world, "wall_v", {8.78f, y}, 1, -50);
  }
}

void BuildSprites(World& world, GalleryDirector& director) {
  // Left start of the rows from viruses to explosion frames; their captions begin 0.2 further
  // left. The trails row has its own start.
  float x0 = -8.1f;
  Caption(world, "viruses", {x0 - 0.2f, 4.05f});
  for (int i = 0; i < 8; ++i) {
    GameObject& v = Place(world, std::string("virus_") + kVirusColours[i], {x0 + static_cast<float>(i) * 1.02f, 3.35f}, 0.9f);
    director.spinners.emplace_back(&v);
  }
  GameObject& mini = Place(world, "miniboss", {1.9f, 3.2f}, 0.75f);
  director.spinners.emplace_back(&mini);
  Place(world, "virus_protector", {0.4f, 2.6f});
  Place(world, "virus_portal", {0.3f, 3.5f}, 0.8f);
  GameObject& boss = Place(world, "boss", {1.9f, 0.9f}, 0.7f);
  director.spinners.emplace_back(&boss);

  Caption(world, "ship skins", {x0 - 0.2f, 2.55f});
  for (int i = 0; i < art::kShipSkinCount; ++i)
    Place(world, "ship_skin_" + std::to_string(i), {x0 + static_cast<float>(i) * 1.02f, 1.9f}, 0.85f);

  Caption(world, "shots", {x0 - 0.2f, 1.2f});
  for (int i = 0; i < art::kBulletLevels; ++i)
    Place(world, "bullet_" + std::to_string(i), {x0 + static_cast<float>(i) * 0.62f, 0.62f}, 1);
  // Carries on after the last bullet: the row so far is one 0.62 step per level, plus a gap of
  // 0.2. The loop below then moves on 0.72 for each sprite.
  float sx = x0 + art::kBulletLevels * 0.62f + 0.2f;
  for (const char* name : {"fireball", "grenade", "muzzle_flash", "spark", "particle", "fire"}) {
    Place(world, name, {sx, 0.62f});
    sx += 0.72f;
  }

  Caption(world, "pickups", {x0 - 0.2f, -0.05f});
  for (size_t i = 0; i < art::kPickupKinds.size(); ++i)
    Place(world, "pickup_" + std::string(art::kPickupKinds[i]), {x0 + static_cast<float>(i) * 0.84f, -0.65f});

  Caption(world, "explosion frames, trails", {x0 - 0.2f, -1.35f});
  for (int i = 0; i < art::kExplosionFrames; ++i)
    Place(world, "explosion_" + std::to_string(i), {x0 + static_cast<float>(i) * 0.95f, -2.0f}, 0.72f);
  for (int i = 0; i < art::kTrailCount; ++i)
    Place(world, "trail_" + std::to_string(i), {-5.6f + static_cast<float>(i) * 1.36f, -2.85f}, 1);

  // Effects row: animated explosion, portal with sparks, shields, a comet with a ribbon trail.
  GameObject& boom = Place(world, "explosion_0", {-1.2f, -3.95f}, 0.9f, 5);
  auto& animator = boom.AddComponent<Animator>();
  AnimatorState explode{"Explode", art::kExplosionFrames * art::kExplosionFrameSeconds, true, {}, ""};
  for (int i = 0; i < art::kExplosionFrames; ++i)
    explode.frames.push_back(GameArt::Get().sprite("explosion_" + std::to_string(i)));
  animator.AddState(explode);

  GameObject& portal = Place(world, "portal", {0.3f, -3.7f}, 0.55f);
  director.spinners.emplace_back(&portal);
  auto& sparks = portal.AddComponent<ParticleEmitter>();
  // At 40 a second with a life of 0.9 seconds, about 36 sparks are alive at once.
  sparks.emissionRate = 40;
  sparks.lifetime = 0.9f;
  sparks.startSpeedMin = 0.6f;
  sparks.startSpeedMax = 1.8f;
  sparks.startSize = 0.16f;
  sparks.startColor = kMagenta;
  // Fading to a transparent colour lets the sparks melt away instead of popping out at the end of
  // their life.
  sparks.endColor = kCyan.WithAlpha(0);
  sparks.sortingOrder = 6;

  Animated(world, "lightning_", art::kLightningFrames, 0.05f, {1.4f, -3.8f}, 0.6f);
  Place(world, "life_shield", {2.4f, -3.8f}, 0.6f);
  Place(world, "dynamite_glow", {-3.4f, -3.9f}, 0.8f);
  Place(world, "ui_coin", {-2.5f, -4.1f});

  GameObject& centre = world.CreateObject("Orbit");
  centre.transform().SetPosition({-4.9f, -3.9f});
  for (int i = 0; i < 2; ++i) {
    // The comets hang from the centre, and the director sets their local place every frame; (1, 0)
    // holds only until its first Update.
    GameObject& comet = Place(world, "spark", {1, 0}, 1.2f, 8, &centre.transform());
    auto& ribbon = comet.AddComponent<TrailRenderer>();
    ribbon.time = 0.45f;
    ribbon.startWidth = 0.22f;
    ribbon.startColor = i == 0 ? kCyan : kLime;
    ribbon.endColor = ribbon.startColor.WithAlpha(0);
    ribbon.sortingOrder = 7;
    // The order of adding sets the phase: the first starts at angle 0, the second half a turn on.
    director.orbiters.emplace_back(&comet);
  }
}

GameObject& BuildShip(World& world) {
  GameObject& ship = Place(world, "ship_skin_0", {-1.0f, -3.0f}, 0.9f, 10);
  ship.SetName("Player");
  auto& trail = ship.AddComponent<SpriteTrail>();
  for (int i = 0; i < art::kTrailCount; ++i) {
    // Bytes become the 0 to 1 range of Color: 255 gives 1, 51 gives 0.2.
    engine::Rgba c = art::TrailColour(i);
    Color tint(static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f);
    trail.presets.push_back({"trail " + std::to_string(i), 0.03f, 0.35f, tint.WithAlpha(0.7f), tint.WithAlpha(0), 0.9f,
                             0.4f, true});
  }
  // A child of the ship, so it moves and turns along. Its scale multiplies with the parent's, 0.75
  // * 0.9 = 0.675, and order 11 puts it just above the ship's 10.
  auto& shield = Animated(world, "shield_", art::kShieldFrames, art::kShieldFrameSeconds, {0, 0}, 0.75f, 11,
                          &ship.transform());
  shield.GetComponent<SpriteRenderer>()->color = Color(1, 1, 1, 0.5f);
  return ship;
}

void BuildCamera(World& world, GalleryDirector& director) {
  GameObject& shot = world.CreateObject("Virtual Camera");
  auto& vcam = shot.AddComponent<VirtualCamera>();
  // Half the visible height, so 10 units show from top to bottom; the director's limit of 4.6 for
  // the ship stays inside it.
  vcam.orthographicSize = 5;
  auto& noise = shot.AddComponent<CameraNoise>();
  noise.amplitude = 0.25f;
  noise.frequency = 9;
  // The director sets the gains of this noise every frame, from its own fading shake level.
  director.noise = &noise;

  GameObject& cam = world.CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -10});
  auto& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = Color::Hex(0x04050d);
  // The shake sits on the virtual camera; the real one reaches it through this list.
  cam.AddComponent<CameraRig>().cameras.emplace_back(&vcam);
}

void BuildUi(World& world, GalleryDirector& director, GameObject& ship) {
  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
  Transform& root = canvas.transform();

  Label& title = UiFactory::MakeLabel(root, "Title", "SWARMFIRE · GALLERY", {{0.5f, 1}, {-150, -26}, {700, 48}}, 34, kCyan);
  title.bold = true;
  title.gameObject().AddComponent<Outline>().effectColor = kMagenta.WithAlpha(0.7f);
  MakeSceneButton(root, "Startup", System::Language() == "Portuguese" ? "VOLTAR" : "BACK", {{0, 1}, {16, -10}, {140, 38}},
                  kButton);

  GameObject& side = UiFactory::MakeImage(root, "Widgets", {{1, 0.5f}, {-150, -10}, {280, 640}}, kPanel).gameObject();
  Transform& panel = side.transform();
  // Places a row by its distance below the panel's top: 240 wide in a 280 panel leaves 20 on
  // either side.
  auto row = [](float y, float h = 50) { return UiPlace{{0.5f, 1}, {0, y}, {240, h}}; };
  UiFactory::MakeLabel(panel, "Heading", "Widgets", row(-30, 36), 26, Color(0.75f, 0.85f, 1));

  Button& shake = UiFactory::MakeButton(panel, "Shake", "Shake", row(-85), kButton);
  // The director also watches Space. Should both respond in one frame, Shake keeps the larger
  // value, so the result is still 1.
  shake.shortcut = Key::Space;
  shake.onClick.AddListener([d = Ref<GalleryDirector>(&director)] {
    if (d) d->Shake(1);
  });
  Button& trailButton = UiFactory::MakeButton(panel, "Trail", "Next trail", row(-145), kButton);
  trailButton.onClick.AddListener([d = Ref<GalleryDirector>(&director)] {
    if (d) d->NextTrail();
  });
  Button& locked = UiFactory::MakeButton(panel, "Locked", "Locked", row(-205), kButton);
  locked.interactable = false;

  Toggle& music = UiFactory::MakeToggle(panel, "Music", "Music", row(-262, 40), kLime);
  // Agrees with the director's musicOn_, which starts true as well. The listener is attached at
  // the end of BuildGalleryScene.
  music.SetIsOn(true, false);

  UiFactory::MakeLabel(panel, "VolumeLabel", "Volume", row(-305, 28), 22, Color(0.75f, 0.85f, 1));
  Slider& volume = UiFactory::MakeSlider(panel, "Volume", row(-335, 18), kCyan);
  volume.SetValueWithoutNotify(0.8f);
  if (auto* knob = volume.handleRect.get()) {
    knob->gameObject().GetComponent<UiImage>()->sprite = GameArt::Get().sprite("ui_slider_knob");
    knob->sizeDelta = {34, 16};
  }
  volume.onValueChanged.AddListener([](float v) { Audio::SetMasterVolume(v); });

  // The chosen index goes straight into the sprite's name, so the entries must stay in skin order,
  // from 0 without holes.
  Dropdown& skins = UiFactory::MakeDropdown(panel, "Skin", {"Skin 0", "Skin 1", "Skin 2", "Skin 3", "Skin 4", "Skin 5",
                                                            "Skin 6", "Skin 7"},
                                            row(-390), kButton);
  skins.onValueChanged.AddListener([s = Ref<GameObject>(&ship)](int v) {
    if (s) s->GetComponent<SpriteRenderer>()->sprite = GameArt::Get().sprite("ship_skin_" + std::to_string(v));
  });

  TextField& name = UiFactory::MakeTextField(panel, "PilotName", "Pilot name…", row(-450), Color::Hex(0x111833));
  name.characterLimit = 16;
  Label& hello = UiFactory::MakeLabel(panel, "Greeting", "Olá, piloto!", row(-500, 36), 24, kLime);
  // An emptied field brings back the general greeting; "X1" gives "Olá, X1!".
  name.onValueChanged.AddListener([l = Ref<Label>(&hello)](const std::string& text) {
    if (l) l->SetText(text.empty() ? "Olá, piloto!" : "Olá, " + text + "!");
  });

  UiImage& frame = UiFactory::MakeImage(panel, "BarFrame", row(-550, 26), Color::White());
  frame.sprite = GameArt::Get().sprite("ui_bar_frame");
  // A child of the frame at the same 240 by 26, so the two move together.
  UiImage& fill = UiFactory::MakeImage(frame.transform(), "Energy", {{0.5f, 0.5f}, {}, {240, 26}}, Color::White());
  fill.sprite = GameArt::Get().sprite("ui_bar_energy");
  fill.raycastTarget = false;
  director.bar = &fill;

  director.stickLabel = &UiFactory::MakeLabel(panel, "Stick", "stick +0.00 +0.00", row(-595, 30), 20,
                                               Color(0.75f, 0.85f, 1));

  Joystick& stick = UiFactory::MakeJoystick(root, "Joystick", {0, 0}, {0.3f, 0.45f}, 150, Joystick::Mode::Fixed, kCyan);
  UseJoystickArt(stick);
  if (auto* bg = stick.background.get()) {
    // Both anchors on the bottom-left corner make the position count from there, so the stick
    // stays 110 in and up at any screen shape.
    bg->anchorMin = bg->anchorMax = {0, 0};
    bg->anchoredPosition = {110, 110};
  }
  director.joystick = &stick;
}
}  // namespace

void BuildGalleryScene() {
  World& world = *World::Current();
  GameObject& directorObject = world.CreateObject("Gallery");
  auto& director = directorObject.AddComponent<GalleryDirector>();
  // Two sources, so the music's loop and half volume don't touch the one-shot effects.
  auto& sfx = directorObject.AddComponent<AudioSource>();
  director.sfx = &sfx;
  auto& music = directorObject.AddComponent<AudioSource>();
  music.loop = true;
  music.SetVolume(0.5f);
  director.music = &music;

  BuildArena(world);
  BuildSprites(world, director);
  GameObject& ship = BuildShip(world);
  director.ship = &ship;
  BuildCamera(world, director);
  BuildUi(world, director, ship);

  // BuildUi doesn't return the toggle, so it is found by its object name; rename it there and the
  // music switch goes unconnected here.
  if (auto* toggle = world.FindByName("Music")) {
    toggle->GetComponent<Toggle>()->onValueChanged.AddListener([d = Ref<GalleryDirector>(&director)](bool on) {
      if (d) d->SetMusic(on);
    });
  }
}

// Only hands over the function under the scene's name; nothing is built at this point.
void RegisterGalleryScene() { SceneRegistry::Register("Gallery", 100, BuildGalleryScene); }

}  // namespace swarmfire
