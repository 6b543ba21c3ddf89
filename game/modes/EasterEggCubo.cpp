/*
 * Turns the current tilt into a gravity vector at each physics step and hands it to the physics
 * world. Awake must save the original gravity before the first step replaces it, because OnDisable
 * restores from that copy.
 */
#include "game/modes/EasterEggCubo.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"

namespace swarmfire {
namespace {

engine::PhysicsWorld& Fisica(engine::Component& c) { return c.gameObject().world().System<engine::PhysicsWorld>(); }

float Eixo(engine::Key menos, engine::Key menos2, engine::Key mais, engine::Key mais2) {
  using engine::Input;
  // Opposite keys held together cancel to 0, and both keys of one direction still count as 1.
  return static_cast<float>((Input::GetKey(mais) || Input::GetKey(mais2)) - (Input::GetKey(menos) || Input::GetKey(menos2)));
}

}  // namespace

engine::Vec2 EasterEggCubo::Inclinacao() {
  using engine::Key;
  const engine::Vec3 sensor = engine::Input::acceleration();
  // Any sensor reading on x or y wins outright; stick and keys are then ignored.
  if (sensor.x != 0 || sensor.y != 0) return {sensor.x, sensor.y};
  engine::Vec2 tilt = engine::Input::gamepadStick();
  tilt.x += Eixo(Key::Left, Key::A, Key::Right, Key::D);
  tilt.y += Eixo(Key::Down, Key::S, Key::Up, Key::W);
  const float length = tilt.Length();
  if (length == 0) return {0, -1};
  // Stick and keys add up, so long sums are cut to length 1: right plus up is (1, 1), scaled to
  // about (0.71, 0.71). Shorter tilts stay as they are and give weaker gravity.
  return length > 1 ? tilt * (1 / length) : tilt;
}

void EasterEggCubo::Awake() { gravidadeBackUp = Fisica(*this).gravity(); }

void EasterEggCubo::FixedUpdate() {
  const engine::Vec2 tilt = Inclinacao();
  Fisica(*this).SetGravity({tilt.x * 9.8f, tilt.y * 9.8f});
}

void EasterEggCubo::OnDisable() { VoltarGravidadeNormal(); }

void EasterEggCubo::VoltarGravidadeNormal() { Fisica(*this).SetGravity(gravidadeBackUp); }

}  // namespace swarmfire
