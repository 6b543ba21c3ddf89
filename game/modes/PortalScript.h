#pragma once
// The horde portal at the world origin: its 20 lives, the sparks that grow as it loses them, its
// life label and the end of the run when it is destroyed. Online its life is the room property
// "lifePortal", changed only by the room host, and the run also ends once every player is down.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/net/NetPlayer.h"
#include "engine/net/RpcReceiver.h"
#include "engine/net/Value.h"

namespace engine {
class AudioClip;
class ParticleEmitter;
class TextMesh;
}  // namespace engine

namespace swarmfire {

class CameraShake;
class SoundManager;

class PortalScript : public engine::Component, public engine::net::RpcReceiver {
 public:
  /// Lives left in single-player.
  static int PortalLife;
  const engine::Prefab* PrefabExplosao = nullptr;
  engine::Ref<engine::GameObject> TelaGameOver, TelaGamePlay, portalRender;
  std::shared_ptr<engine::AudioClip> somTomouHit, somExplodiu;
  engine::ParticleEmitter* FaiscasPortal = nullptr;
  engine::TextMesh* txtVidaPortal = nullptr;
  bool isOnline = false;
  /// The emission settings of FaiscasPortal, taken on first activation.
  engine::ParticleEmitter* emissao = nullptr;
  engine::Ref<SoundManager> emissor;
  engine::Ref<CameraShake> cs;
  std::vector<engine::net::NetPlayer> players;
  engine::net::PropertyTable PropriedadesSala;

  /// Sparks per second at `life` lives left: none at full life, 50 at none.
  static float TaxaFaiscas(int life) { return 50 - 2.5f * static_cast<float>(life); }
  /// Downed players ("isDead") among the leading players that carry the property.
  static int QtdMortos(const std::vector<engine::net::NetPlayer>& players);
  void RPC_AtualizarParticulas(int life);
  void RPC_AtivarTelaGameOver();
  engine::Routine DarGameOver();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void RegisterStatics();

 private:
  void SetTaxaFaiscas(int life);
  void MostrarVida(int life);
  void TomarHitOnline();
  void Explodir();
};

}  // namespace swarmfire
