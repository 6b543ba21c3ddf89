#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Vec2 Shape(Vec2 v, float deadZone) {
  float length = v.Length();
  if (length > 1) v = v / length;
  if (length < deadZone) return {};
  return v;
}
}  // namespace

void Joystick::Start() {
  RectTransform* bg = background.get();
  if (!bg || mode != Mode::Floating) return;
  if (!showAtRest) {
    bg->gameObject().SetActive(false);
    return;
  }
  restAnchorMin_ = bg->anchorMin;
  restAnchorMax_ = bg->anchorMax;
  restPosition_ = bg->anchoredPosition;
}

namespace {
// Arrow keys and WASD, full deflection; diagonals are shaped to unit length like a thumb's.
Vec2 KeyboardStick() {
  auto held = [](Key a, Key b) { return Input::GetKey(a) || Input::GetKey(b); };
  float x = (held(Key::Right, Key::D) ? 1.0f : 0.0f) - (held(Key::Left, Key::A) ? 1.0f : 0.0f);
  float y = (held(Key::Up, Key::W) ? 1.0f : 0.0f) - (held(Key::Down, Key::S) ? 1.0f : 0.0f);
  return {x, y};
}
}  // namespace

Vec2 Joystick::Direction() const {
  if (held()) return Shape(touch_, deadZone);
  Vec2 pad = Input::gamepadStick();
  if (pad.x != 0 || pad.y != 0) return Shape(pad, deadZone);
  Vec2 keys = KeyboardStick();
  if (keys.x != 0 || keys.y != 0) return Shape(keys, deadZone);
  return Shape(Input::scriptStick(), deadZone);
}

void Joystick::OnPointerDown(const PointerInfo& p) {
  if (held()) return;  // a second thumb does not steal the stick
  pointer_ = p.pointerId;
  if (RectTransform* bg = background.get(); bg && mode == Mode::Floating) {
    // Anchored at its parent's corner so the position is the thumb's offset within the parent
    // (the touch area itself, or whatever holds the background).
    UiRect frame = bg->parentRect();
    bg->anchorMin = bg->anchorMax = {0, 0};
    bg->anchoredPosition = p.position - Vec2{frame.x, frame.y};
    bg->gameObject().SetActive(true);
  }
  Follow(p.position);
}

void Joystick::OnDrag(const PointerInfo& p) {
  if (p.pointerId == pointer_) Follow(p.position);
}

void Joystick::OnPointerUp(const PointerInfo& p) {
  if (p.pointerId == pointer_) Release();
}

void Joystick::OnDisable() { Release(); }

void Joystick::Release() {
  const bool wasHeld = held();
  pointer_ = -1;
  touch_ = {};
  RectTransform* bg = background.get();
  if (!bg || mode != Mode::Floating) return;
  if (!showAtRest) {
    bg->gameObject().SetActive(false);
    return;
  }
  if (!wasHeld) return;  // never moved from its rest (released before Start, say)
  bg->anchorMin = restAnchorMin_;
  bg->anchorMax = restAnchorMax_;
  bg->anchoredPosition = restPosition_;
}

void Joystick::Follow(Vec2 p) {
  RectTransform* bg = background.get();
  UiRect base = bg ? bg->rect() : rect();
  float radius = base.w * 0.5f;
  touch_ = radius > 0 ? (p - base.center()) / radius : Vec2{};
}

void Joystick::LateUpdate() {
  RectTransform* h = handle.get();
  RectTransform* bg = background.get();
  if (!h || !bg) return;
  h->anchorMin = h->anchorMax = {0.5f, 0.5f};
  h->anchoredPosition = Direction() * (bg->rect().w * 0.5f * handleRange);
}

}  // namespace engine
