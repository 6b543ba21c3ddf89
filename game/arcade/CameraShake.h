#pragma once
// Shakes the view by driving the camera rig's noise gains; a new shake replaces the running one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class VirtualCamera;
class CameraNoise;
}  // namespace engine

namespace swarmfire {

class CameraShake : public engine::Component {
 public:
  float ShakeAmplitude = 1.2f;
  float ShakeFrequency = 2.0f;
  float ShakeElapsedTime = 0;
  engine::Ref<engine::VirtualCamera> VirtualCamera;
  engine::Ref<engine::CameraNoise> virtualCameraNoise;

  void Shake(float Duracao, float amplitude, float frequencia);

  void Start() override;
  void Update() override;
};

}  // namespace swarmfire
