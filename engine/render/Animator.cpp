/*
 * Plays named states by advancing a clock and picking the sprite for the elapsed share of the
 * state's length. Bool parameters are checked when one is set and on each update, and a match
 * switches state through Play and Enter, which restart the clock and show the first frame at once.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
// Gives currentStateName() something lasting to return by reference when there are no states.
const std::string kNone;
}

void Animator::AddState(AnimatorState state) { states_.push_back(std::move(state)); }

void Animator::AddTransition(std::string from, std::string to, std::string parameter, bool value) {
  transitions_.push_back({std::move(from), std::move(to), std::move(parameter), value});
}

void Animator::SetBool(const std::string& parameter, bool value) {
  bools_[parameter] = value;
  CheckTransitions();
}

bool Animator::GetBool(const std::string& parameter) const {
  auto it = bools_.find(parameter);
  return it != bools_.end() && it->second;
}

bool Animator::HasState(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return true;
  return false;
}

void Animator::Play(const std::string& state) {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == state) {
      Enter(i);
      return;
    }
  spdlog::warn("animator on '{}' has no state '{}'", gameObject().name(), state);
}

// The pointer goes stale if AddState makes the vector reallocate.
const AnimatorState* Animator::Current() const { return current_ < states_.size() ? &states_[current_] : nullptr; }

const std::string& Animator::currentStateName() const { return Current() ? Current()->name : kNone; }

float Animator::currentStateLength() const { return Current() ? Current()->length : 0; }

float Animator::normalizedTime() const {
  const AnimatorState* s = Current();
  return s && s->length > 0 ? time_ / s->length : 0;
}

void Animator::Enter(size_t index) {
  current_ = index;
  time_ = 0;
  ApplyFrame();
}

void Animator::Start() { ApplyFrame(); }

void Animator::CheckTransitions() {
  const AnimatorState* s = Current();
  if (!s) return;
  for (const auto& t : transitions_) {
    // Skipping the current state keeps an any-state transition from restarting its own target
    // every update. A parameter never set counts as false, so a transition on false can fire
    // without any SetBool.
    if ((!t.from.empty() && t.from != s->name) || t.to == s->name || GetBool(t.parameter) != t.value) continue;
    Play(t.to);
    // One transition at most per check, the earliest added winning.
    return;
  }
}

void Animator::Update() {
  const AnimatorState* s = Current();
  if (!s) return;
  time_ += Time::deltaTime() * speed;
  // A finished state's follow-up comes before transitions, and time past the end is not carried
  // over.
  if (!s->loop && time_ >= s->length && !s->next.empty()) {
    Play(s->next);
    return;
  }
  CheckTransitions();
  ApplyFrame();
}

void Animator::ApplyFrame() {
  const AnimatorState* s = Current();
  if (!s || s->frames.empty()) return;
  auto* renderer = GetComponent<SpriteRenderer>();
  if (!renderer) return;
  float k = s->length > 0 ? time_ / s->length : 0;
  // With 4 frames over 2 seconds, time 2.5 gives 1.25: a loop wraps to 0.25 and shows frame 1, a
  // one-shot is held at frame 3.
  if (s->loop) k -= std::floor(k);
  auto n = static_cast<int>(s->frames.size());
  int frame = std::min(static_cast<int>(k * static_cast<float>(n)), n - 1);
  // A negative speed can take a one-shot below zero, which shows the first frame.
  renderer->sprite = s->frames[static_cast<size_t>(std::max(frame, 0))];
}

}  // namespace engine
