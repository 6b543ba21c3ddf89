/*
 * Edits one line of UTF-8 text. While focused_ is set, Update applies the frame's backspaces and
 * typed characters to a copy and hands it to SetText, which filters, cuts and stores it and
 * notifies listeners of a change. Refresh brings the caret and placeholder up to date. Return,
 * cancel, deselection and disabling all leave through DeactivateInputField.
 */
#include "engine/ui/TextField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }

// Keeps at most `limit` code points.
std::string CutTo(std::string s, int limit) {
  if (limit <= 0) return s;
  int count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
    // Cuts only where a new code point starts: with limit 2, "aéb" stops at byte 3 and keeps "aé"
    // whole.
    if (count++ == limit) return s.substr(0, i);
  }
  return s;
}

void PopCodePoint(std::string& s) {
  while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
  if (!s.empty()) s.pop_back();
}
}  // namespace

int Utf8Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

void TextField::Start() {
  Selectable::Start();
  Refresh();
}

void TextField::SetText(std::string text) {
  // The unsigned cast matters: where char is signed, bytes of accented letters would be negative
  // and get erased too.
  std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  text = CutTo(std::move(text), characterLimit);
  if (text == text_) return;
  text_ = std::move(text);
  Refresh();
  onValueChanged.Invoke(text_);
}

void TextField::ActivateInputField() {
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  blink_ = 0;
  startFrame_ = Time::frameCount();
  Refresh();
}

void TextField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again returns early instead
  // of repeating onEndEdit.
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

bool TextField::OnCancel() {
  if (!focused_) return false;
  DeactivateInputField();
  return true;
}

void TextField::OnDisable() { DeactivateInputField(); }

void TextField::Update() {
  if (!focused_) return;
  blink_ += Time::unscaledDeltaTime();
  std::string edited = text_;
  for (int i = 0; i < Input::backspaces(); ++i) PopCodePoint(edited);
  edited += Input::inputString();
  SetText(std::move(edited));
  if (Input::GetKeyDown(Key::Return) && Time::frameCount() != startFrame_) DeactivateInputField();
  Refresh();
}

void TextField::Refresh() {
  // The caret shows for half a second, then hides for half: blink_ 0.4 gives 0 (shown), 0.6 gives
  // 1 (hidden).
  bool caret = focused_ && static_cast<int>(blink_ * 2) % 2 == 0;
  if (Label* l = textComponent.get()) l->SetText(caret ? text_ + "|" : text_);
  if (Label* p = placeholder.get()) p->gameObject().SetActive(text_.empty() && !focused_);
}

}  // namespace engine
