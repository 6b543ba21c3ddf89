#pragma once
// A one-line text entry: a tap (or Return with the keyboard focus) starts editing, typed text and
// backspace edit it, Return, Escape or a tap elsewhere end the edit. Shows the placeholder label
// while empty.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Label;

class TextField : public Selectable {
 public:
  Ref<Label> textComponent, placeholder;
  /// Longest text in characters (code points); 0 means no limit.
  int characterLimit = 0;
  UiEvent<const std::string&> onValueChanged, onEndEdit;

  const std::string& text() const { return text_; }
  /// Replaces the text (cut to the limit); listeners hear of real changes.
  void SetText(std::string text);
  bool isFocused() const { return focused_; }
  /// Starts editing (when interactable).
  void ActivateInputField();
  /// Ends editing and reports onEndEdit.
  void DeactivateInputField();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerClick(const PointerInfo&) override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }
  void OnSubmit() override { ActivateInputField(); }
  bool OnCancel() override;
  bool takesKeys() const override { return focused_; }

 private:
  void Refresh();
  std::string text_;
  bool focused_ = false;
  float blink_ = 0;
  int startFrame_ = -1;  // the Return that starts an edit does not end it
};

/// Number of UTF-8 code points in `s`.
int Utf8Length(const std::string& s);

}  // namespace engine
