#pragma once
// A virus of the horde waves (mini-bosses included): walks straight to the portal at the world
// origin, explodes there, and dies to a bullet or a blast, giving at most one kill.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
}  // namespace engine

namespace swarmfire {

class VirusPortalScript : public engine::Component {
 public:
  bool isMiniBoss = false;
  bool isOnline = false;
  /// This virus's speed factor.
  float multiVelocidade = 1;
  const engine::Prefab* particulaTiro = nullptr;
  const engine::Prefab* particluaExplosao = nullptr;
  std::shared_ptr<engine::AudioClip> somMorte;
  engine::Rigidbody2D* rb = nullptr;
  engine::Vec2 novaPos;
  engine::Vec2 direction;

  void MovimentarVirus();
  /// Online: one kill more for the player owning the network view of `fonte` or its parents;
  /// nobody is credited without one.
  static void CreditarKill(const engine::GameObject& fonte);
  /// Removes `object`; online through the multiplayer service (for everyone when it is ours).
  static void Remover(engine::GameObject& object, bool online);
  /// Plays `clip` at `position` while sound effects are on.
  static void TocarNoLugar(const std::shared_ptr<engine::AudioClip>& clip, engine::Vec3 position);
  /// A copy of `effect` at `position`, gone after 0.8 s.
  static void Efeito(const engine::Prefab* effect, engine::Vec3 position);

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Morrer();
  bool morto_ = false;
};

}  // namespace swarmfire
