#pragma once
// Shakes the view by driving the camera rig's noise gains; a new shake replaces the running one.
// The player's shake setting scales the amplitude down or to nothing.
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
  /// Share of each shake's amplitude shown, from the shake setting at Start.
  float intensidade = 1;
  engine::Ref<engine::VirtualCamera> VirtualCamera;
  engine::Ref<engine::CameraNoise> virtualCameraNoise;

  void Shake(float Duracao, float amplitude, float frequencia);

  void Start() override;
  void Update() override;
};

}  // namespace swarmfire
