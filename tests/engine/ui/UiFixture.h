#pragma once
// A world with one canvas at the design size (one canvas unit per pixel) and helpers that feed
// pointer input the way the display does, one frame at a time.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiFactory.h"

namespace engine {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : canvas(UiFactory::MakeCanvas(world, "Canvas")) {
    Screen::SetSize(1280, 720);
    Input::Reset();
  }
  ~UiFixture() override { Input::Reset(); }

  static Vec2 ToScreen(Vec2 canvasPoint) { return {canvasPoint.x, 720 - canvasPoint.y}; }
  void Frame() { world.Frame(1.0 / 60); }
  /// Runs a frame in which `events` happen (pointer 0 unless given).
  void FrameWith(std::initializer_list<PointerEvent> events) {
    Input::BeginFrame();
    for (const PointerEvent& e : events) {
      Vec2 s = ToScreen(e.position);
      if (e.type == PointerEvent::Type::Down) Input::PointerDown(e.pointerId, s);
      if (e.type == PointerEvent::Type::Move) Input::PointerMove(e.pointerId, s);
      if (e.type == PointerEvent::Type::Up) Input::PointerUp(e.pointerId, s);
    }
    Frame();
  }
  void Tap(Vec2 at, int pointer = 0) { FrameWith({Down(at, pointer), Up(at, pointer)}); }
  static PointerEvent Down(Vec2 at, int pointer = 0) { return {PointerEvent::Type::Down, pointer, at}; }
  static PointerEvent Move(Vec2 at, int pointer = 0) { return {PointerEvent::Type::Move, pointer, at}; }
  static PointerEvent Up(Vec2 at, int pointer = 0) { return {PointerEvent::Type::Up, pointer, at}; }

  World world;
  GameObject& canvas;
};

}  // namespace engine
