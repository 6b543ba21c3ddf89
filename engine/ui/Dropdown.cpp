/*
 * Keeps a chosen index and an open or closed option list. While open, the dropdown is registered
 * with the event system as the overlay, so Show and Hide must change expanded_ and that
 * registration together. Taps on the list, arrow keys and direct calls all choose through
 * SetValue, which clamps, refreshes the caption and notifies.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void Dropdown::Start() {
  Selectable::Start();
  RefreshCaption();
}

void Dropdown::RefreshCaption() {
  if (Label* l = captionText.get())
    l->SetText(value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[static_cast<size_t>(value_)] : "");
}

void Dropdown::SetValue(int index, bool notify) {
  if (options.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  // Compared before value_ is overwritten, so choosing the same option again refreshes the caption
  // but sends no event.
  bool changed = index != value_;
  value_ = index;
  RefreshCaption();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::Show() {
  if (expanded_ || !IsInteractable()) return;
  expanded_ = true;
  gameObject().world().System<UiEventSystem>().SetOverlay(this, this);
}

void Dropdown::Hide() {
  if (!expanded_) return;
  expanded_ = false;
  gameObject().world().System<UiEventSystem>().ClearOverlay(this);
}

void Dropdown::OnPointerClick(const PointerInfo&) {
  if (expanded_) Hide();
  else Show();
}

void Dropdown::OnSubmit() {
  if (expanded_) Hide();
  else Show();
}

bool Dropdown::OnNavigateKey(Vec2 d) {
  if (!expanded_) return false;
  // Up on option 0 asks for -1, which SetValue clamps back to 0 without an event.
  if (d.y != 0) SetValue(value_ + (d.y < 0 ? 1 : -1));  // the list runs downwards
  // An open list claims sideways keys too, so the focus cannot leave it.
  return true;
}

bool Dropdown::OnCancel() {
  if (!expanded_) return false;
  Hide();
  return true;
}

UiRect Dropdown::ItemRect(int index) const {
  auto* r = GetComponent<RectTransform>();
  UiRect own = r ? r->rect() : UiRect{};
  // The control's y is its bottom edge. With y = 300 and itemHeight 44, option 0 starts at 256 and
  // option 1 at 212.
  return {own.x, own.y - static_cast<float>(index + 1) * itemHeight, own.w, itemHeight};
}

bool Dropdown::HandleOverlayPress(const PointerInfo& p) {
  if (!expanded_) return false;
  for (int i = 0; i < static_cast<int>(options.size()); ++i)
    if (ItemRect(i).Contains(p.position)) {
      // Closed before the value changes, so listeners run with the overlay already released.
      Hide();
      SetValue(i);
      return true;
    }
  Hide();  // a tap anywhere else only closes the list
  return true;
}

void Dropdown::DrawOverlay(DrawList& list, const UiSpace& space) {
  if (!expanded_) return;
  const Texture* white = Texture::White().get();
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    float x, y, w, h;
    space.ToScreen(ItemRect(i), x, y, w, h);
    list.Rect(white, BlendMode::Alpha, x, y, w, h, 0, 0, 1, 1, listColor);
    if (i == value_) list.Rect(white, BlendMode::Alpha, x, y, w, h, 0, 0, 1, 1, chosenColor);
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(fontSize * space.scale));
    style.color = itemTextColor;
    TextRasterizer::Shared().Draw(list, options[static_cast<size_t>(i)], {x + w * 0.5f, y + h * 0.5f}, style);
  }
}

}  // namespace engine
