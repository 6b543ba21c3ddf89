/*
 * Converts between keys and their names through one table indexed by the Key value, which KeyNamed
 * searches from the front for an exact, case-sensitive match.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

namespace {
// The order must follow the Key enum, or names land on the wrong keys: Key::Left has the value 12,
// so its name is entry 12, counting from 0.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "",       "Escape", "Space",  "Return", "Backspace", "Tab",    "Delete", "LeftShift", "RightShift",
    "LeftAlt", "RightAlt", "Pause", "Left", "Right",   "Up",     "Down",   "A",      "B",
    "C",      "D",      "E",      "F",      "G",       "H",      "I",      "J",      "K",
    "L",      "M",      "N",      "O",      "P",       "Q",      "R",      "S",      "T",
    "U",      "V",      "W",      "X",      "Y",       "Z",      "Alpha0", "Alpha1", "Alpha2",
    "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7",  "Alpha8", "Alpha9", "F1",     "F11",
    "F12",
};
}  // namespace

std::string_view KeyName(Key key) {
  size_t i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : "";
}

Key KeyNamed(std::string_view name) {
  if (name.empty()) return Key::Unknown;
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return Key::Unknown;
}

}  // namespace engine
