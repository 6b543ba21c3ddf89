#pragma once
// Delivers pointer input to the UI once per frame, then has the FocusNavigator handle keys. A
// press goes to the topmost raycast target over all canvases (highest sortingOrder first, later
// siblings first), and its nearest PointerHandler gets down, drag and up; a release over the
// pressed object without a drag is a click. Each pointer (mouse, finger) is tracked on its own,
// so one thumb can hold the joystick while another taps a button.
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Canvas;
class UiGraphic;

class UiEventSystem final : public WorldSystem {
 public:
  explicit UiEventSystem(World& world) : world_(world) {}

  /// Handles this frame's Input::pointerEvents(); later calls in the same frame do nothing.
  void ProcessFrame();
  /// Handles one pointer event now (ProcessFrame uses it; tests may too).
  void Handle(const PointerEvent& event);
  /// The topmost raycast target under a screen point, or nullptr.
  UiGraphic* Raycast(Vec2 screen, Canvas** canvasOut = nullptr) const;
  /// The handler a press at a screen point would reach, or nullptr.
  PointerHandler* HandlerAt(Vec2 screen) const;
  /// Active canvases, topmost (highest sortingOrder) first.
  std::vector<Canvas*> Canvases() const;
  /// Gives `handler` (on `owner`) first refusal of every press until cleared.
  void SetOverlay(PointerHandler* handler, Component* owner);
  void ClearOverlay(PointerHandler* handler);
  /// True while some pointer is pressed on a UI object (the game ignores such touches).
  bool pointerOverUi(int pointerId) const { return presses_.count(pointerId) > 0; }

 private:
  struct Press {
    Component* handlerComponent = nullptr;
    Ref<GameObject> handlerObject;
    PointerHandler* handler = nullptr;
    Ref<GameObject> target;
    const Canvas* canvas = nullptr;
    Vec2 pressPosition, last;
    bool dragging = false;
  };
  PointerHandler* Alive(Press& p) const;

  World& world_;
  int64_t lastFrame_ = -1;
  std::map<int, Press> presses_;
  PointerHandler* selected_ = nullptr;
  Ref<GameObject> selectedObject_;
  PointerHandler* overlay_ = nullptr;
  Ref<GameObject> overlayObject_;
};

}  // namespace engine
