#pragma once
// A decorative menu virus: sways round where it appeared, and after 15 to 60 s plays its "bye"
// animation and goes.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

namespace swarmfire {

class MovimentoVirusMenu : public engine::Component {
 public:
  float localY = 0, localX = 0;
  int multY = 1, multX = 1;
  engine::Animator* animator = nullptr;
  std::shared_ptr<engine::AudioClip> somSpawn;
  float timer = 0;
  bool destruido = false;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace swarmfire
