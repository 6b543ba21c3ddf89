#pragma once
// A shot the camera rig can take: where to be (following a target with damping) and what to
// centre on (a look-at target), with the lens size. The highest-priority enabled one is live.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class VirtualCamera : public Component {
 public:
  int priority = 10;
  float orthographicSize = 5;
  /// Moves with this object, keeping `followOffset`; seconds to close most of the gap (0: at once).
  Ref<GameObject> follow;
  Vec2 followOffset;
  float damping = 0;
  /// Centres the shot on this object when set (overrides the follow position).
  Ref<GameObject> lookAt;

  /// Moves the shot for a frame of `dt` seconds; called by the rig.
  void Advance(float dt);
  /// The point the shot centres on.
  Vec2 shotCenter() const;
};

}  // namespace engine
