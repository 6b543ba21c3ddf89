#pragma once
// A list of callbacks a widget invokes (onClick, onValueChanged).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  void AddListener(Listener f) { listeners_.push_back(std::move(f)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  /// Calls every listener; a copy is walked so listeners may add or remove others.
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& f : copy) f(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
