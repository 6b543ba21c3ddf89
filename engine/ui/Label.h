#pragma once
// UI text (UTF-8, Portuguese accents included) laid out in the object's rectangle.
#include <string>

#include "engine/render/TextAlign.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class Label : public UiGraphic {
 public:
  Label() { raycastTarget = false; }
  explicit Label(std::string text, float size = 32) : fontSize(size), text_(std::move(text)) { raycastTarget = false; }

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  float fontSize = 32;  // line height in canvas units
  bool bold = false;
  TextAlign alignment = TextAlign::Center;

  void Draw(DrawList& list, const UiSpace& space) override;

 private:
  std::string text_;
};

}  // namespace engine
