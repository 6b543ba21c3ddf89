#pragma once
// Builds the usual UI objects with their parts wired up, so scenes read as a list of controls.
// Positions are canvas units: `anchor` is a fraction of the parent and also the control's pivot,
// so anchor (1, 1) with offset (−10, −10) puts the control's top-right corner 10 units inside
// the parent's, and anchor (0.5, 0.5) centres it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Joystick.h"

namespace engine {

class Button;
class Dropdown;
class Label;
class Slider;
class TextField;
class Toggle;
class UiImage;

struct UiPlace {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset;
  Vec2 size{200, 60};
};

class UiFactory {
 public:
  /// A root canvas object.
  static GameObject& MakeCanvas(World& world, const std::string& name, int sortingOrder = 0);
  /// An empty layout object.
  static GameObject& MakeObject(Transform& parent, const std::string& name, UiPlace place);
  /// A coloured rectangle (a bar background, a frame).
  static UiImage& MakeImage(Transform& parent, const std::string& name, UiPlace place, Color color);
  /// A coloured rectangle stretched over the whole parent.
  static UiImage& MakePanel(Transform& parent, const std::string& name, Color color);
  static Label& MakeLabel(Transform& parent, const std::string& name, const std::string& text, UiPlace place,
                          float fontSize = 32, Color color = Color::White());
  static Button& MakeButton(Transform& parent, const std::string& name, const std::string& text, UiPlace place,
                            Color color);
  static Toggle& MakeToggle(Transform& parent, const std::string& name, const std::string& text, UiPlace place,
                            Color color);
  static Slider& MakeSlider(Transform& parent, const std::string& name, UiPlace place, Color fill);
  static Dropdown& MakeDropdown(Transform& parent, const std::string& name, std::vector<std::string> options,
                                UiPlace place, Color color);
  static TextField& MakeTextField(Transform& parent, const std::string& name, const std::string& placeholder,
                                  UiPlace place, Color color);
  /// A stick whose touch area is `area` (anchor rectangle in the parent) and whose background is
  /// `diameter` units across.
  static Joystick& MakeJoystick(Transform& parent, const std::string& name, Vec2 areaMin, Vec2 areaMax,
                                float diameter, Joystick::Mode mode, Color color);
};

}  // namespace engine
