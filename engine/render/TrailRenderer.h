#pragma once
// A ribbon behind a moving object: points are dropped as it moves and fade out after `time`
// seconds, the width and colour running from start (head) to end (tail).
#include <deque>

#include "engine/render/Color.h"
#include "engine/render/Renderable.h"

namespace engine {

class TrailRenderer : public Renderable {
 public:
  float time = 0.5f;  // seconds a point lasts
  float startWidth = 0.2f, endWidth = 0;
  Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
  float minVertexDistance = 0.05f;
  /// While false no new points are added; the existing ones still fade.
  bool emitting = true;
  bool additive = true;

  void LateUpdate() override;
  void Draw(DrawList& list, const View& view) override;
  /// Forgets every point (for example after a teleport).
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

 private:
  struct Point {
    Vec2 position;
    float bornAt;
  };
  std::deque<Point> points_;
  float clock_ = 0;
};

}  // namespace engine
