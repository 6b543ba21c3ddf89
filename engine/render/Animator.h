#pragma once
// A small state machine for sprite animations (explosions, the shield): named states with a
// length, optional frames shown over that length, bool parameters driving transitions, and a
// follow-up state when a one-shot state ends. Runs the same headless.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float length = 1;     // seconds at speed 1
  bool loop = false;
  std::vector<Sprite> frames;  // spread evenly over the length; none: the sprite is left alone
  std::string next;     // entered when a one-shot state ends; empty: hold the last frame
};

class Animator : public Component {
 public:
  float speed = 1;

  /// The first state added is the default state.
  void AddState(AnimatorState state);
  /// While in `from` (or any state when `from` is empty) and bool `parameter` equals `value`, go to `to`.
  void AddTransition(std::string from, std::string to, std::string parameter, bool value);
  void SetBool(const std::string& parameter, bool value);
  bool GetBool(const std::string& parameter) const;
  /// Enters a state from its start; unknown names are logged and ignored.
  void Play(const std::string& state);

  const std::string& currentStateName() const;
  /// Length in seconds of the current state (0 with no states).
  float currentStateLength() const;
  /// Time in the current state over its length (above 1 once a one-shot has finished).
  float normalizedTime() const;
  bool HasState(const std::string& name) const;
  /// The states in the order added (for effects that replay one without an animator of their own).
  const std::vector<AnimatorState>& states() const { return states_; }
  bool hasTransitions() const { return !transitions_.empty(); }

  void Start() override;
  void Update() override;

 private:
  struct Transition {
    std::string from, to, parameter;
    bool value;
  };
  const AnimatorState* Current() const;
  void Enter(size_t index);
  void ApplyFrame();
  void CheckTransitions();

  std::vector<AnimatorState> states_;
  std::vector<Transition> transitions_;
  std::map<std::string, bool> bools_;
  size_t current_ = 0;
  float time_ = 0;
};

}  // namespace engine
