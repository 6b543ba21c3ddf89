#pragma once
// Position, rotation about the view axis (degrees, counter-clockwise) and scale, relative to a parent.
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
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  /// World-space values, composed through the parents.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  float rotation() const;
  void SetRotation(float degrees);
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
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
