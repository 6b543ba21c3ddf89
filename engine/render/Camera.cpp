/*
 * Places the camera in its world's RenderRegistry while it is enabled, and main() reads the main
 * camera back from that registry, giving nullptr when there is no current world.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Camera* Camera::main() {
  World* w = World::Current();
  auto* registry = w ? w->FindSystem<RenderRegistry>() : nullptr;
  return registry ? registry->mainCamera() : nullptr;
}

View Camera::MakeView(float screenWidth, float screenHeight) const {
  View v;
  v.center = transform().position().xy();
  v.width = screenWidth;
  v.height = screenHeight;
  // The size is half the visible height, so 720 pixels at size 5 give 720 / 10 = 72 pixels per
  // unit. A zero or negative size counts as 1, which keeps the divisor positive.
  v.pixelsPerUnit = screenHeight / (2.0f * (orthographicSize > 0 ? orthographicSize : 1));
  return v;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  return MakeView(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())).ToWorld(screen);
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  return MakeView(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())).ToScreen(world);
}

void Camera::OnEnable() { gameObject().world().System<RenderRegistry>().AddCamera(*this); }
void Camera::OnDisable() { gameObject().world().System<RenderRegistry>().RemoveCamera(*this); }

}  // namespace engine
