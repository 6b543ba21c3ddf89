/*
 * Turns pointer events into calls on UI handlers. ProcessFrame passes the frame's events to
 * Handle, where a Down raycasts the canvases, climbs from the hit graphic to its handler and
 * stores the result as a Press under the pointer's id. Later Move and Up events go to that stored
 * handler, wherever the pointer is by then. Handlers kept between events are raw pointers, so a
 * Ref to the owner's object is kept beside them to tell when the owner is gone.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

namespace {
// Canvas units a press must travel before it becomes a drag.
constexpr float kDragThreshold = 6;

// Lists parents before children and earlier siblings before later ones, so Raycast reads the list
// backwards to meet the topmost first. An inactive object drops out with its whole subtree.
void Collect(GameObject& o, std::vector<UiGraphic*>& out) {
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->isActiveAndEnabled() && g->raycastTarget) out.push_back(g);
  for (Transform* child : o.transform().children()) Collect(child->gameObject(), out);
}

// Climbs from the hit object and takes the first enabled handler, so a press on a button's label
// reaches the button. The canvas object itself is still searched, but nothing above it. The
// component is returned as well because the caller needs its game object for a Ref.
std::pair<PointerHandler*, Component*> HandlerFor(GameObject& hit) {
  for (Transform* t = &hit.transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled()) return {h, c.get()};
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return {nullptr, nullptr};
}
}  // namespace

void UiEventSystem::ProcessFrame() {
  int64_t frame = world_.clock().frameCount;
  if (frame == lastFrame_) return;
  lastFrame_ = frame;
  // Walks a copy, so a handler that changes Input's list cannot upset the loop.
  for (const PointerEvent& e : std::vector<PointerEvent>(Input::pointerEvents())) Handle(e);
  FocusNavigator::Of(world_).ProcessFrame();
}

std::vector<Canvas*> UiEventSystem::Canvases() const {
  std::vector<Canvas*> canvases;
  if (auto* registry = world_.FindSystem<RenderRegistry>())
    for (Renderable* r : registry->renderables())
      if (auto* c = dynamic_cast<Canvas*>(r); c && c->isActiveAndEnabled()) canvases.push_back(c);
  // Stable, so canvases with equal sortingOrder keep their registry order.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
  return canvases;
}

PointerHandler* UiEventSystem::HandlerAt(Vec2 screen) const {
  UiGraphic* hit = Raycast(screen);
  return hit ? HandlerFor(hit->gameObject()).first : nullptr;
}

UiGraphic* UiEventSystem::Raycast(Vec2 screen, Canvas** canvasOut) const {
  std::vector<UiGraphic*> graphics;
  for (Canvas* canvas : Canvases()) {
    graphics.clear();
    Collect(canvas->gameObject(), graphics);
    Vec2 p = canvas->ScreenToCanvas(screen);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
      if ((*it)->rect().Contains(p)) {
        if (canvasOut) *canvasOut = canvas;
        return *it;
      }
  }
  return nullptr;
}

void UiEventSystem::SetOverlay(PointerHandler* handler, Component* owner) {
  overlay_ = handler;
  overlayObject_ = Ref<GameObject>(&owner->gameObject());
}

void UiEventSystem::ClearOverlay(PointerHandler* handler) {
  // A late call from an earlier overlay leaves the current one in place.
  if (overlay_ == handler) overlay_ = nullptr;
}

PointerHandler* UiEventSystem::Alive(Press& p) const {
  return p.handler && p.handlerObject ? p.handler : nullptr;
}

void UiEventSystem::Handle(const PointerEvent& e) {
  if (e.type == PointerEvent::Type::Down) {
    Canvas* canvas = nullptr;
    UiGraphic* hit = Raycast(e.position, &canvas);
    if (overlay_ && overlayObject_) {
      auto* owner = overlayObject_->GetComponentInParent<Canvas>();
      Vec2 p = owner ? owner->ScreenToCanvas(e.position) : e.position;
      // A press the overlay takes leaves the selection alone and records no Press, so it starts no
      // drag or click below.
      if (overlay_->HandleOverlayPress({e.pointerId, p, p, {}})) return;
    }
    if (!hit) {
      if (selected_ && selectedObject_) selected_->OnDeselect();
      selected_ = nullptr;
      return;
    }
    auto [handler, component] = HandlerFor(hit->gameObject());
    if (selected_ && selectedObject_ && selected_ != handler) selected_->OnDeselect();
    selected_ = handler;
    selectedObject_ = handler ? Ref<GameObject>(&component->gameObject()) : Ref<GameObject>();
    // Stored even when no handler was found, so pointerOverUi still reports the touch as belonging
    // to the UI.
    Press press;
    press.canvas = canvas;
    press.target = Ref<GameObject>(&hit->gameObject());
    press.pressPosition = press.last = canvas->ScreenToCanvas(e.position);
    if (handler) {
      press.handler = handler;
      press.handlerComponent = component;
      press.handlerObject = Ref<GameObject>(&component->gameObject());
    }
    presses_[e.pointerId] = press;
    if (handler) handler->OnPointerDown({e.pointerId, press.pressPosition, press.pressPosition, {}});
    return;
  }
  auto it = presses_.find(e.pointerId);
  if (it == presses_.end()) return;
  Press& press = it->second;
  Vec2 p = press.canvas->ScreenToCanvas(e.position);
  PointerInfo info{e.pointerId, p, press.pressPosition, p - press.last};
  // Updated before the drag threshold is checked, so a drag's first step excludes earlier travel:
  // pressed at x 100, moved to 104 (4 units, no drag) and then 107 (7 units), it begins with a
  // step of 3.
  press.last = p;
  PointerHandler* h = Alive(press);
  if (e.type == PointerEvent::Type::Move) {
    if (!h || !h->wantsDrag()) return;
    if (!press.dragging && (p - press.pressPosition).Length() >= kDragThreshold) {
      press.dragging = true;
      h->OnBeginDrag(info);
    }
    if (press.dragging) h->OnDrag(info);
    return;
  }
  // Up.
  Press done = press;
  // Erased before the callbacks, so pointerOverUi is already false inside them; `done` keeps what
  // is needed afterwards.
  presses_.erase(it);
  if (!h) return;
  h->OnPointerUp(info);
  if (done.dragging) {
    h->OnEndDrag(info);
    return;
  }
  UiGraphic* over = Raycast(e.position);
  // Compares handlers, not graphics: pressing a button's label and releasing on its background
  // still clicks. A handler that doesn't want drags never sets `dragging`, so sliding about before
  // the release doesn't cost it the click.
  if (over && HandlerFor(over->gameObject()).first == h) h->OnPointerClick(info);
}

}  // namespace engine
