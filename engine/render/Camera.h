#pragma once
// Orthographic 2D camera: looks down the view axis at its transform's position.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/View.h"

namespace engine {

class Camera : public Component {
 public:
  /// Half the visible height in world units.
  float orthographicSize = 5;
  Color backgroundColor = Color::Hex(0x05060f);

  /// The camera the display draws with (the first enabled one), or nullptr.
  static Camera* main();

  View MakeView(float screenWidth, float screenHeight) const;
  /// Screen pixels (y down) to world units and back, for the current screen size.
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec2 world) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
