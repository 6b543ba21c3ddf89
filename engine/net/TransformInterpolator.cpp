/*
 * Buffers received transforms and reads them back delay_ seconds in the past, blending the two
 * samples around that moment. Push drops the oldest sample once the buffer is over its limit.
 */
#include "engine/net/TransformInterpolator.h"

#include <cmath>

namespace engine::net {
namespace {

constexpr std::size_t kMaxSamples = 16;

float LerpAngle(float from, float to, float t) {
  // From 350 to 10 the delta is -340, wrapped to 20; at t = 0.5 the sum 360 comes out as 0.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  float angle = std::fmod(from + delta * t, 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

}  // namespace

void TransformInterpolator::Push(double receivedAt, const TransformState& state) {
  // An earlier time is raised to the last one, keeping the samples sorted for the search in
  // Sample.
  if (!samples_.empty() && receivedAt < samples_.back().time) receivedAt = samples_.back().time;
  samples_.push_back({receivedAt, state});
  if (samples_.size() > kMaxSamples) samples_.pop_front();
}

TransformState TransformInterpolator::Sample(double now) const {
  if (samples_.empty()) return {};
  const double at = now - delay_;
  if (at <= samples_.front().time) return samples_.front().state;
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    const Sample_& a = samples_[i - 1];
    const Sample_& b = samples_[i];
    if (at > b.time) continue;
    const double span = b.time - a.time;
    const float t = span > 0 ? static_cast<float>((at - a.time) / span) : 1.0f;
    return TransformState{a.state.x + (b.state.x - a.state.x) * t, a.state.y + (b.state.y - a.state.y) * t,
                          LerpAngle(a.state.rotation, b.state.rotation, t)};
  }
  return samples_.back().state;
}

}  // namespace engine::net
