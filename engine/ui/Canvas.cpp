/*
 * Draws one UI tree and converts between screen pixels (y down) and canvas units (y up), all by
 * one scale taken from the screen height. Each frame Update lets the shared event system process
 * input. Draw walks the tree first, then paints the overlays it met on the way, and last the focus
 * frame.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiOverlay.h"

namespace engine {

namespace {
void DrawTree(GameObject& o, DrawList& list, const UiSpace& space, std::vector<UiOverlay*>& overlays) {
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* g = dynamic_cast<UiGraphic*>(c.get())) g->Draw(list, space);
    if (auto* overlay = dynamic_cast<UiOverlay*>(c.get())) overlays.push_back(overlay);
  }
  for (Transform* child : o.transform().children()) DrawTree(child->gameObject(), list, space, overlays);
}
}  // namespace

// Screen pixels per canvas unit: a screen 1080 high with a reference height of 720 gives 1.5, so a
// 1920 wide screen is 1280 units.
float Canvas::scale() const {
  return referenceResolution.y > 0 ? static_cast<float>(Screen::height()) / referenceResolution.y : 1;
}

UiRect Canvas::rect() const {
  float s = scale();
  return {0, 0, static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

UiRect Canvas::ScreenRect() {
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  float s = scale();
  return {screen.x / s, (static_cast<float>(Screen::height()) - screen.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
  float s = scale();
  return {p.x * s, static_cast<float>(Screen::height()) - p.y * s};
}

void Canvas::Update() { gameObject().world().System<UiEventSystem>().ProcessFrame(); }

void Canvas::Draw(DrawList& list, const View&) {
  UiSpace space{rect().h, scale()};
  std::vector<UiOverlay*> overlays;
  DrawTree(gameObject(), list, space, overlays);
  // Overlays wait for the whole tree, or an open list would be hidden by siblings drawn later.
  for (UiOverlay* o : overlays) o->DrawOverlay(list, space);
  if (auto* focus = gameObject().world().FindSystem<FocusNavigator>()) focus->DrawFocus(*this, list, space);
}

}  // namespace engine
