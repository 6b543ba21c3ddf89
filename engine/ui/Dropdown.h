#pragma once
// A drop-down choice: a tap opens the option list under the control, a tap on an option picks
// it, a tap anywhere else closes the list. With the focus: Return opens it, up and down choose,
// Return or Escape close it.
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Label;

class Dropdown : public Selectable, public UiOverlay {
 public:
  std::vector<std::string> options;
  UiEvent<int> onValueChanged;
  /// Shows the chosen option's text.
  Ref<Label> captionText;
  float itemHeight = 44, fontSize = 26;
  Color listColor = Color::Hex(0x141a33, 0.97f), itemTextColor = Color::White(), chosenColor = Color::Hex(0x00e5ff, 0.35f);

  int value() const { return value_; }
  /// Chooses an option (clamped to the list); listeners hear of real changes when `notify`.
  void SetValue(int index, bool notify = true);
  bool expanded() const { return expanded_; }
  void Show();
  void Hide();
  /// The rectangle of option `index` while the list is open, in canvas units.
  UiRect ItemRect(int index) const;

  void Start() override;
  void OnDisable() override { Hide(); }
  void OnPointerClick(const PointerInfo&) override;
  /// Opens the list, or closes it on the option chosen with the arrows.
  void OnSubmit() override;
  bool OnNavigateKey(Vec2 direction) override;
  bool OnCancel() override;
  bool HandleOverlayPress(const PointerInfo& p) override;
  void DrawOverlay(DrawList& list, const UiSpace& space) override;

 private:
  void RefreshCaption();
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
