#pragma once
// Position, rotation about the view axis (degrees, counter-clockwise) and scale, relative to a parent.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++changes_;
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    ++changes_;
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  /// World-space values, composed through the parents (inline for the common case of none).
  Vec3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
  void SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
  float rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }
  void SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }
  /// Counts the changes to this transform's own position, rotation and parent (not to its
  /// parents'): a loop mirroring many transforms skips the top-level ones unchanged since it looked.
  uint32_t changeCount() const { return changes_; }
  Vec3 lossyScale() const;

  /// The object's local y axis in world space (the direction a sprite drawn pointing up faces).
  Vec2 up() const { return Vec2{0, 1}.Rotated(rotation()); }
  Vec2 right() const { return Vec2{1, 0}.Rotated(rotation()); }
  void SetUp(Vec2 direction);

  /// Maps a point from this transform's local space to world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  /// Re-parents; with `keepWorld` the world position, rotation and scale stay as they were.
  void SetParent(Transform* parent, bool keepWorld = true);
  /// Detaches from the parent keeping the world position: the object stands alone in the scene.
  void DetachFromParent() { SetParent(nullptr, true); }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  bool IsChildOf(const Transform& other) const;

 private:
  // The pose first: loops over many objects read it and little else.
  GameObject& owner_;
  Transform* parent_ = nullptr;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  uint32_t changes_ = 0;
  Vec3 localScale_{1, 1, 1};
  std::vector<Transform*> children_;
};

}  // namespace engine
