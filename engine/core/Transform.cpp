/*
 * Converts poses between local and world space along the parent chain and keeps the links between
 * parents and children in step. Only local values are stored; world values are worked out through
 * the parents on each call, so moving a parent needs no update of its children. SetParent is the
 * one place that edits the links.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 s = lossyScale();
  Vec2 p = Vec2{local.x * s.x, local.y * s.y}.Rotated(rotation());
  Vec3 origin = position();
  return {origin.x + p.x, origin.y + p.y, origin.z + local.z * s.z};
}

// Undoes TransformPoint in reverse order: offset, rotation, scale. An axis with zero scale yields
// 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 origin = position();
  Vec3 s = lossyScale();
  Vec2 p = Vec2{world.x - origin.x, world.y - origin.y}.Rotated(-rotation());
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(p.x, s.x), div(p.y, s.y), div(world.z - origin.z, s.z)};
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Vec3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::SetUp(Vec2 direction) {
  if (direction.x == 0 && direction.y == 0) return;
  // Zero degrees points along +y, hence the swapped, negated arguments: (1, 0) gives atan2(-1, 0),
  // or -90 degrees.
  SetRotation(std::atan2(-direction.x, direction.y) * kRadToDeg);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  // IsChildOf also counts the transform itself, so neither it nor a descendant can become its
  // parent; a cycle would make the recursive getters endless.
  if (parent == parent_ || (parent && parent->IsChildOf(*this))) return;
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  ++changes_;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  owner_.OnHierarchyChanged(wasActive);
}

}  // namespace engine
