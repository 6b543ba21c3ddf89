#pragma once
// A UI picture or plain panel colour, optionally filled only partly from the left (bars).
#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiImage : public UiGraphic {
 public:
  UiImage() = default;
  explicit UiImage(Color c) { color = c; }
  UiImage(Sprite s, Color c = Color::White()) : sprite(std::move(s)) { color = c; }

  /// Drawn stretched over the rectangle; without one the rectangle is filled with the colour.
  Sprite sprite;
  bool additive = false;
  /// Fraction shown, from the left edge (clamped to 0..1).
  float fillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = Clamp(f, 0, 1); }

  void Draw(DrawList& list, const UiSpace& space) override;

 private:
  float fill_ = 1;
};

}  // namespace engine
