/*
 * Keeps a queue of timed positions and draws it as a strip of triangles. LateUpdate advances the
 * clock, drops expired points and adds new ones; Draw works on a copy, so its extra head point is
 * not kept.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  // Points are appended in order of age, so expiry can stop at the first one still young enough.
  clock_ += Time::deltaTime();
  while (!points_.empty() && clock_ - points_.front().bornAt > time) points_.pop_front();
  if (!emitting) return;
  Vec2 here = transform().position().xy();
  if (points_.empty() || (here - points_.back().position).Length() >= minVertexDistance)
    points_.push_back({here, clock_});
}

void TrailRenderer::Draw(DrawList& list, const View& view) {
  // The live head follows the object between dropped points.
  std::vector<Point> pts(points_.begin(), points_.end());
  if (emitting) pts.push_back({transform().position().xy(), clock_});
  if (pts.size() < 2 || time <= 0) return;
  std::vector<DrawVertex> verts;
  std::vector<int> idx;
  verts.reserve(pts.size() * 2);
  for (size_t i = 0; i < pts.size(); ++i) {
    // The direction comes from both neighbours, which smooths bends; an end point uses itself for
    // the missing one.
    Vec2 a = pts[i > 0 ? i - 1 : 0].position, b = pts[i + 1 < pts.size() ? i + 1 : i].position;
    Vec2 along = (b - a).Normalized();
    Vec2 normal{-along.y, along.x};
    float k = Clamp((clock_ - pts[i].bornAt) / time, 0, 1);  // 0 at the head, 1 at the tail
    float half = engine::Lerp(startWidth, endWidth, k) * 0.5f * view.pixelsPerUnit;
    Color c = Color::Lerp(startColor, endColor, k);
    Vec2 s = view.ToScreen(pts[i].position);
    Vec2 n{normal.x * half, -normal.y * half};  // screen y points down
    DrawVertex v{0, 0, c.R8(), c.G8(), c.B8(), c.A8(), 0.5f, 0.5f};
    v.x = s.x + n.x; v.y = s.y + n.y;
    verts.push_back(v);
    v.x = s.x - n.x; v.y = s.y - n.y;
    verts.push_back(v);
    if (i > 0) {
      int base = static_cast<int>(i * 2);
      // Joins this pair of vertices to the previous one: for i = 1 the triangles are 0, 1, 2 and
      // 1, 3, 2.
      for (int d : {-2, -1, 0, -1, 1, 0}) idx.push_back(base + d);
    }
  }
  list.Triangles(Texture::White().get(), additive ? BlendMode::Add : BlendMode::Alpha, verts, idx);
}

}  // namespace engine
