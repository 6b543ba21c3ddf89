/*
 * Holds the designed layout of the movable ship controls and builds their visible parts from it.
 * ControlesDaNave is the one table of corners, offsets and sizes; ControleNamed finds a row, Place
 * applies it to an object's rectangle, and BuildShipControlFaces hangs pictures, counters and
 * sliders on those rectangles. Runs and editor copies go through the same code and differ only in
 * the names chosen by Names.
 */
#include "game/scenes/ShipControls.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/scenes/ArenaScene.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"
#include "game/shared/Controles.h"

namespace swarmfire {

using engine::Color;
using engine::UiFactory;
using engine::Vec2;

const std::array<ControleDaNave, 5>& ControlesDaNave() {
  // Offsets point from the corner to the control's centre, so controls on the right have a
  // negative x. The fire button's centre is 215 in from the right; being 170 wide, its edge stays
  // 130 from the screen's side.
  static const std::array<ControleDaNave, 5> controles = {{
      {controles::kJoystick, {0, 0}, {220, 210}, {190, 190}, "JOYSTICK", "JOYSTICK"},
      {controles::kTiro, {1, 0}, {-215, 215}, {170, 170}, "TIRO", "FIRE"},
      {controles::kGranada, {1, 0}, {-375, 150}, {110, 110}, "GRANADA", "GRENADE"},
      {controles::kDina, {1, 0}, {-185, 360}, {110, 110}, "DINAMITE", "DYNAMITE"},
      {controles::kBarras, {1, 1}, {-310, -80}, {280, 88}, "BARRAS", "BARS"},
  }};
  return controles;
}

// Searches the table row by row and returns a reference into it, valid for the whole program. An
// unknown name throws, so a control missing from the table stops the build at once.
const ControleDaNave& ControleNamed(std::string_view nome) {
  for (const ControleDaNave& c : ControlesDaNave())
    if (c.nome == nome) return c;
  throw std::invalid_argument("no movable control named " + std::string(nome));
}

namespace {

// The control's own rectangle: anchored at its corner, pivot in the middle, so its place is
// its centre and a resize grows it about that centre.
engine::GameObject& Place(engine::GameObject& o, const ControleDaNave& c) {
  auto& r = *o.GetComponent<engine::RectTransform>();
  r.Place(c.ancora, c.centro, c.tamanho);
  r.pivot = {0.5f, 0.5f};
  return o;
}

// A run's name for a part, or the copy's: the prefix, the control and the part.
struct Names {
  // Only a view: the caller's prefix must outlive this object.
  std::string_view copyPrefix;
  std::string operator()(std::string_view run, std::string_view control, std::string_view part = {}) const {
    // An empty prefix means a run, where control and part are ignored. Otherwise prefix "P.",
    // control "c" and part "count" give "P.c.count".
    if (copyPrefix.empty()) return std::string(run);
    std::string name(copyPrefix);
    name.append(control);
    if (!part.empty()) name.append(".").append(part);
    return name;
  }
};

engine::UiImage& Badge(engine::Transform& parent, const std::string& name, std::string_view nome, const char* sprite) {
  const ControleDaNave& c = ControleNamed(nome);
  engine::UiImage& image = UiFactory::MakeImage(parent, name, {}, Color::White());
  image.sprite = GameArt::Get().sprite(GameArt::InPalette(sprite));
  Place(image.gameObject(), c);
  return image;
}

// The stock counter at the badge's lower left.
engine::Label& Counter(engine::UiImage& badge, const std::string& name) {
  // On a badge 110 wide the lower left corner is at (-55, -55), so this centre lies just outside
  // it.
  engine::Label& counter = UiFactory::MakeLabel(badge.transform(), name, "0", {{0.5f, 0.5f}, {-60, -68}, {60, 34}}, 30, kHudText);
  counter.alignment = engine::TextAlign::Right;
  counter.bold = true;
  return counter;
}

}  // namespace

ShipControlFaces BuildShipControlFaces(engine::Transform& parent, std::string_view copyPrefix) {
  using namespace controles;
  const Names n{copyPrefix};
  ShipControlFaces f{};
  GameArt& art = GameArt::Get();

  f.joystickBase = &Badge(parent, n("PlayerControl.joystick.Background", kJoystick), kJoystick, "ui_joystick_base");
  f.joystickBase->raycastTarget = false;  // in a run the stick's touch area takes the presses
  engine::UiImage& fixed = UiFactory::MakePanel(f.joystickBase->transform(), n("CarregarDadosConfig.imgStatic", kJoystick, "imgStatic"),
                                                Color::White());
  fixed.sprite = art.sprite("ui_joystick_fixed");
  fixed.raycastTarget = false;
  f.joystickStatic = &fixed.gameObject();
  f.joystickStatic->SetActive(false);
  f.joystickKnob = &UiFactory::MakeImage(f.joystickBase->transform(), n("PlayerControl.joystick.Handle", kJoystick, "knob"),
                                         {{0.5f, 0.5f}, {}, {86, 86}}, Color::White());
  f.joystickKnob->sprite = art.sprite("ui_joystick_knob");
  f.joystickKnob->raycastTarget = false;

  f.fire = &Badge(parent, n("PlayerControl.ApertouAtirar", kTiro), kTiro, "ui_fire_button");
  f.grenade = &Badge(parent, n("PlayerControl.LancarGranada", kGranada), kGranada, "pickup_Granada");
  f.grenadeCount = &Counter(*f.grenade, n("PlayerControl.txtNumGranada", kGranada, "count"));
  f.dynamite = &Badge(parent, n("PlayerControl.ExplodirDina", kDina), kDina, "pickup_Dina");
  f.dynamiteCount = &Counter(*f.dynamite, n("PlayerControl.txtNumDina", kDina, "count"));

  // A bare object serves as the frame, so the group moves as one. Its height of 88 is filled
  // exactly: the energy bar's top is at 35 + 9 = 44 and the shield bar's bottom at -37 - 7 = -44.
  f.bars = &Place(UiFactory::MakeObject(parent, n("Ship bars", kBarras), {}), ControleNamed(kBarras));
  engine::Transform& b = f.bars->transform();
  f.energy = &MakeBar(b, n("PlayerControl.slEnergia", kBarras, "energy"), {{0.5f, 0.5f}, {0, 35}, {280, 18}}, kHudCyan);
  Traduzir(UiFactory::MakeLabel(b, n("Energy caption", kBarras, "caption"), "", {{0.5f, 0.5f}, {0, 6}, {280, 24}}, 18,
                                kHudCyan.WithAlpha(0.7f)),
           "ENERGIA", "ENERGY");
  f.fireBoost = &MakeBar(b, n("PlayerControl.slFire", kBarras, "fire"), {{0.5f, 0.5f}, {0, -15}, {280, 14}}, Color::Hex(0xff8a2a));
  f.shield = &MakeBar(b, n("DesativadorShield.slTimer", kBarras, "shield"), {{0.5f, 0.5f}, {0, -37}, {280, 14}}, Color::Hex(0x3d8bff));
  return f;
}

}  // namespace swarmfire
