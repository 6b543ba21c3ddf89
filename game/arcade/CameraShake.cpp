/*
 * Shake only stores a request; the following Updates turn it into gains on the rig's noise until
 * the countdown ends, then hold the amplitude at zero.
 */
#include "game/arcade/CameraShake.h"

#include "engine/core/World.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"
#include "game/shared/Conforto.h"

namespace swarmfire {

void CameraShake::Start() {
  if (VirtualCamera) virtualCameraNoise = VirtualCamera->GetComponent<engine::CameraNoise>();
  intensidade = IntensidadeConforto(Chaves::reduzirTremor);
}

void CameraShake::Shake(float Duracao, float amplitude, float frequencia) {
  ShakeElapsedTime = Duracao;
  ShakeAmplitude = amplitude;
  ShakeFrequency = frequencia;
}

void CameraShake::Update() {
  if (!VirtualCamera || !virtualCameraNoise) return;
  if (ShakeElapsedTime > 0) {
    virtualCameraNoise->amplitudeGain = ShakeAmplitude * intensidade;
    virtualCameraNoise->frequencyGain = ShakeFrequency;
    // Counts scaled game time, so a time scale of 0 holds the shake where it is.
    ShakeElapsedTime -= engine::Time::deltaTime();
  } else {
    virtualCameraNoise->amplitudeGain = 0;
    ShakeElapsedTime = 0;
  }
}

}  // namespace swarmfire
