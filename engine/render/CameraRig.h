#pragma once
// Drives the Camera on its object from the live virtual camera (highest priority, enabled, on an
// active object) plus that camera's noise, after every other LateUpdate-time move is done.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class VirtualCamera;

class CameraRig : public Component {
 public:
  /// Virtual cameras the rig chooses from (usually every one in the scene).
  std::vector<Ref<VirtualCamera>> cameras;

  VirtualCamera* liveCamera() const;
  void LateUpdate() override;
};

}  // namespace engine
