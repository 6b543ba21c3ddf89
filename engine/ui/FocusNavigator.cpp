/*
 * Moves the keyboard and gamepad focus between widgets and decides which key presses the rest of
 * the game may still see. ProcessFrame does its work once per frame: it checks the focus, then
 * gives keys to the focused widget or moves the focus. Keys consumed there go into used_, and
 * KeyDown runs ProcessFrame first so that its answer takes them into account. Candidates is the
 * common source of widgets for moving, stepping and picking a first focus.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {
// Stick deflection that counts as a press, and the hold before it repeats.
constexpr float kStickPress = 0.5f;
constexpr double kStickFirstRepeat = 0.4, kStickRepeat = 0.18;
// A sideways step costs this many steps along the way, so the nearest widget in line wins.
constexpr float kAcrossWeight = 2;

void CollectSelectables(GameObject& o, std::vector<Selectable*>& out) {
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->navigable && s->IsInteractable()) out.push_back(s);
  for (Transform* child : o.transform().children()) CollectSelectables(child->gameObject(), out);
}

// Centre in screen pixels (y down), so widgets on differently scaled canvases compare.
bool ScreenCentre(const Selectable& s, Vec2& out) {
  auto* r = s.GetComponent<RectTransform>();
  auto* canvas = s.gameObject().GetComponentInParent<Canvas>();
  if (!r || !canvas) return false;
  out = canvas->CanvasToScreen(r->rect().center());
  return true;
}

Vec2 Centre(const Selectable& s) {
  Vec2 c;
  ScreenCentre(s, c);
  return c;
}
}  // namespace

std::vector<Selectable*> FocusNavigator::Candidates() const {
  auto& events = world_.System<UiEventSystem>();
  std::vector<Selectable*> all, reachable;
  for (Canvas* canvas : events.Canvases()) CollectSelectables(canvas->gameObject(), all);
  for (Selectable* s : all) {
    Vec2 c;
    // A widget counts only if the event system names it as the handler at its own centre, so one
    // covered there cannot take the focus.
    if (ScreenCentre(*s, c) && events.HandlerAt(c) == s) reachable.push_back(s);
  }
  // Reading order: top to bottom, then left to right. Step follows it, and its first entry is the
  // default focus.
  std::stable_sort(reachable.begin(), reachable.end(), [](Selectable* a, Selectable* b) {
    Vec2 p = Centre(*a), q = Centre(*b);
    return p.y != q.y ? p.y < q.y : p.x < q.x;
  });
  return reachable;
}

// focused_ is a raw pointer, so it is handed out only while the Ref to its object still holds.
Selectable* FocusNavigator::focused() const { return focusedObject_ ? focused_ : nullptr; }

void FocusNavigator::SetFocus(Selectable* s) {
  focused_ = s;
  focusedObject_ = s ? Ref<GameObject>(&s->gameObject()) : Ref<GameObject>();
}

// Needs a focused widget, since its centre is the origin of the search. The lowest score wins:
// moving right, a widget 100 along and 30 across scores 160 and loses to one 150 straight ahead.
void FocusNavigator::Navigate(Vec2 d) {
  Selectable* from = focused();
  Vec2 origin = Centre(*from);
  Selectable* ahead = nullptr;
  Selectable* wrap = nullptr;
  float bestAhead = 0, bestWrap = 0;
  for (Selectable* s : Candidates()) {
    if (s == from) continue;
    Vec2 v = Centre(*s) - origin;
    float along = v.x * d.x + v.y * d.y;
    float across = std::fabs(v.x * d.y - v.y * d.x);
    float score = along + kAcrossWeight * across;
    if (along > 0.5f) {
      if (!ahead || score < bestAhead) ahead = s, bestAhead = score;
    } else if (2 * across <= -along) {
      // Round to the far end of the same row or column.
      float far = along + kAcrossWeight * across;
      // Scores here are zero or negative, so the lowest is the farthest back: 300 behind and 20
      // across gives -260.
      if (!wrap || far < bestWrap) wrap = s, bestWrap = far;
    }
  }
  if (Selectable* to = ahead ? ahead : wrap) SetFocus(to);
}

void FocusNavigator::Step(int by) {
  auto all = Candidates();
  if (all.empty()) return;
  auto it = std::find(all.begin(), all.end(), focused());
  int n = static_cast<int>(all.size());
  // Adding n keeps the remainder from going negative: stepping back from 0 of 3 gives 2. A focus
  // that is not in the list starts at the first widget.
  int at = it == all.end() ? 0 : (static_cast<int>(it - all.begin()) + by + n) % n;
  SetFocus(all[static_cast<size_t>(at)]);
}

Vec2 FocusNavigator::StickPulse() {
  Vec2 stick = Input::gamepadStick();
  Vec2 dir;
  // In screen directions, like the arrows: the stick's up is y down.
  if (std::max(std::fabs(stick.x), std::fabs(stick.y)) >= kStickPress)
    dir = std::fabs(stick.x) > std::fabs(stick.y) ? Vec2{stick.x > 0 ? 1.0f : -1.0f, 0}
                                                   : Vec2{0, stick.y > 0 ? -1.0f : 1.0f};
  double now = world_.clock().unscaledTime;
  // Letting the stick return to the centre also counts as a change, so the next push acts at once.
  // Held from second 10, it pulses at 10, 10.4 and 10.58, or on the first frame after each.
  bool fresh = dir != stickHeld_;
  stickHeld_ = dir;
  if (dir == Vec2{}) return {};
  if (fresh) {
    stickRepeatAt_ = now + kStickFirstRepeat;
    return dir;
  }
  if (now < stickRepeatAt_) return {};
  stickRepeatAt_ = now + kStickRepeat;
  return dir;
}

void FocusNavigator::ProcessFrame() {
  int64_t frame = world_.clock().frameCount;
  if (frame == lastFrame_) return;
  // Set before any widget is called, so a handler that asks KeyDown does not process the frame
  // again.
  lastFrame_ = frame;
  used_.clear();
  if (Input::pointerMoved()) {
    // Cleared along with the focus, or the check below would pick a widget again at once.
    keysInUse_ = false;
    SetFocus(nullptr);
  }
  Selectable* f = focused();
  // The focused widget may have been hidden, disabled or covered since the last frame. While keys
  // are in use the focus then jumps to the first candidate, otherwise it is dropped.
  if (f || keysInUse_) {
    auto all = Candidates();
    if (std::find(all.begin(), all.end(), f) == all.end()) f = nullptr;
    if (!f && keysInUse_ && !all.empty()) f = all.front();
    SetFocus(f);
  }
  capturing_ = f && f->takesKeys();
  if (capturing_) {
    // Recorded as used because cancelling may end the capture, and KeyDown would then report this
    // same Escape to others.
    if (Input::GetKeyDown(Key::Escape) && f->OnCancel()) used_.push_back(Key::Escape);
    capturing_ = f->takesKeys();
    return;
  }

  // Screen directions: y grows downwards.
  Vec2 move = StickPulse();
  struct Arrow {
    Key key;
    Vec2 dir;
  };
  // An arrow key overrides the stick, and of several pressed in one frame the last in this list
  // wins.
  for (Arrow a : {Arrow{Key::Up, {0, -1}}, Arrow{Key::Down, {0, 1}}, Arrow{Key::Left, {-1, 0}}, Arrow{Key::Right, {1, 0}}})
    if (Input::GetKeyDown(a.key)) move = a.dir;
  bool tab = Input::GetKeyDown(Key::Tab);
  Key submit = Input::GetKeyDown(Key::Return) ? Key::Return : Input::GetKeyDown(Key::Space) ? Key::Space : Key::Unknown;
  bool cancel = Input::GetKeyDown(Key::Escape);
  if (move == Vec2{} && !tab && submit == Key::Unknown && !cancel) return;

  auto use = [this](std::initializer_list<Key> keys) { used_.insert(used_.end(), keys); };
  if (!f) {
    // Escape stays the back key and Space the game's own (fire, a button's shortcut).
    if (move == Vec2{} && !tab && submit != Key::Return) return;
    // Set even when no widget is available, so that one appearing later gets the focus without
    // another key press.
    keysInUse_ = true;
    auto all = Candidates();
    if (all.empty()) return;
    SetFocus(all.front());  // the first key only shows where the focus is
    use({Key::Up, Key::Down, Key::Left, Key::Right, Key::Tab, Key::Return});
    return;
  }
  keysInUse_ = true;
  if (cancel && f->OnCancel()) use({Key::Escape});
  // One action per frame: submit comes before Tab, and Tab before a move.
  if (submit != Key::Unknown) {
    f->OnSubmit();
    use({submit});
  } else if (tab) {
    bool back = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    Step(back ? -1 : 1);
    use({Key::Tab});
  } else if (move != Vec2{}) {
    // Widgets answer in canvas directions: y up.
    if (!f->OnNavigateKey({move.x, -move.y})) Navigate(move);
    use({Key::Up, Key::Down, Key::Left, Key::Right});
  }
  // Asked again because the key just handled may have moved the focus or changed whether the
  // widget takes keys.
  capturing_ = focused() && focused()->takesKeys();
}

bool FocusNavigator::KeyDown(Key key) {
  ProcessFrame();
  if (capturing_) return false;  // a text field being edited takes the keyboard
  return Input::GetKeyDown(key) && std::find(used_.begin(), used_.end(), key) == used_.end();
}

void FocusNavigator::DrawFocus(const Canvas& canvas, DrawList& list, const UiSpace& space) const {
  Selectable* f = focused();
  // Only the canvas that the focused widget belongs to draws the ring, as its rect is in that
  // canvas's units.
  if (!f || f->gameObject().GetComponentInParent<Canvas>() != &canvas) return;
  auto* r = f->GetComponent<RectTransform>();
  if (!r) return;
  constexpr float kGap = 4, kWidth = 4;
  UiRect outer = r->rect();
  // Grown by 8 units on each side: a 100 by 40 widget gets a 116 by 56 ring, 4 thick with a gap of
  // 4 inside.
  outer = {outer.x - kGap - kWidth, outer.y - kGap - kWidth, outer.w + 2 * (kGap + kWidth), outer.h + 2 * (kGap + kWidth)};
  // A pulse that stays bright enough to find at a glance.
  float pulse = 0.8f + 0.2f * std::sin(static_cast<float>(world_.clock().unscaledTime) * 6);
  Color ring = Color(1, 0.95f, 0.35f, pulse);
  const Texture* white = Texture::White().get();
  for (UiRect side : {UiRect{outer.x, outer.y, outer.w, kWidth}, UiRect{outer.x, outer.y + outer.h - kWidth, outer.w, kWidth},
                      UiRect{outer.x, outer.y, kWidth, outer.h}, UiRect{outer.x + outer.w - kWidth, outer.y, kWidth, outer.h}}) {
    float x, y, w, h;
    space.ToScreen(side, x, y, w, h);
    list.Rect(white, BlendMode::Alpha, x, y, w, h, 0, 0, 1, 1, ring);
  }
}

}  // namespace engine
