#pragma once
// Registry of the game's run-state statics by "Class.field", so tools can read them all.
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using RunStateValue = std::variant<bool, int, float, std::string>;

class RunState {
 public:
  /// Registers (or re-registers) a static; `read` returns its current value.
  static void Add(const std::string& name, std::function<RunStateValue()> read);
  template <class T>
  static void Add(const std::string& name, T* field) {
    Add(name, [field] { return RunStateValue(*field); });
  }
  /// Every registered static with its value, sorted by name.
  static std::vector<std::pair<std::string, RunStateValue>> Snapshot();
};

}  // namespace engine
