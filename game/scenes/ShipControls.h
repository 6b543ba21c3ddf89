#pragma once
// The faces of the ship's in-run controls, each placed by its centre against the corner of the
// screen it is designed for: the runs give them their behaviour, and the settings' layout editor
// shows copies of them to move and resize. Both address the same saved layout by the names of
// game/shared/Controles.h.
#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Transform;
class UiImage;
}  // namespace engine

namespace swarmfire {

struct ControleDaNave {
  std::string_view nome;
  engine::Vec2 ancora;  // the corner of the screen (0..1) it is laid out against
  engine::Vec2 centro;  // designed offset of its centre from that corner
  engine::Vec2 tamanho;
  const char* portugues;  // what the layout editor calls it
  const char* ingles;
};

/// Every movable control, in the order of controles::kTodos.
const std::array<ControleDaNave, 5>& ControlesDaNave();
const ControleDaNave& ControleNamed(std::string_view nome);

struct ShipControlFaces {
  engine::UiImage* joystickBase;  // the floating stick's background, the control itself
  engine::UiImage* joystickKnob;
  engine::GameObject* joystickStatic;  // the fixed stick's picture over the base, inactive
  engine::UiImage* fire;
  engine::UiImage* grenade;
  engine::Label* grenadeCount;
  engine::UiImage* dynamite;
  engine::Label* dynamiteCount;
  engine::GameObject* bars;
  engine::Slider* energy;
  engine::Slider* fireBoost;
  engine::Slider* shield;
};

/// The faces in `parent` (which spans the screen) at their designed places; what sits under each
/// control moves and resizes with it. A run's faces carry the names scripts and dumps know
/// ("PlayerControl.ApertouAtirar", ...); the editor's copies are named after the control with
/// `copyPrefix` ("ConfiguracaoPosicaoBotoes.botaoTiro", ...).
ShipControlFaces BuildShipControlFaces(engine::Transform& parent, std::string_view copyPrefix = {});

}  // namespace swarmfire
