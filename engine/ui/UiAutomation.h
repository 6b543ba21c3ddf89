#pragma once
// What automation scripts and dumps do to the UI, by object name: tap a button, type into a
// text field, read a label. Each reports whether it found something to act on.
#include <optional>
#include <string>

namespace engine {

class World;

struct UiAutomation {
  /// Clicks the Button (or flips the Toggle) on the active object `name`; false when there is
  /// none or it is not interactable.
  static bool Click(World& world, const std::string& name);
  /// Replaces the text of the TextField on `name` (listeners hear of it, then of the end of the
  /// edit); false when there is none.
  static bool SetText(World& world, const std::string& name, const std::string& text);
  /// The text of the Label on `name` or in its children (a button's caption), even when inactive.
  static std::optional<std::string> LabelText(const World& world, const std::string& name);
};

}  // namespace engine
