/*
 * Counts the portal's hits and ends the run. Offline, OnTriggerEnter2D lowers the static
 * PortalLife and starts DarGameOver at 0. Online, the host writes the new life to the room, Update
 * reads it back for the label, and RPCs carry the spark rate and the final screen to all peers.
 * Awake registers both RPC names before they are needed, and Start resets the life that an earlier
 * run may have left behind.
 */
#include "game/modes/PortalScript.h"

#include <optional>
#include <string>
#include <variant>

#include <spdlog/spdlog.h>

#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextMesh.h"
#include "game/arcade/CameraShake.h"
#include "game/arcade/SoundManager.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/online/ControladorPlayerOnline.h"
#include "game/online/SpawnerInimigosOnline.h"
#include "game/shared/Tags.h"

namespace swarmfire {

int PortalScript::PortalLife = 20;

namespace {

constexpr const char* kLifePortal = "lifePortal";

engine::net::NetworkClient* Cliente() {
  auto* session = engine::net::NetworkSession::Current();
  return session ? &session->client() : nullptr;
}

// The room's portal life; nothing while it cannot be read.
std::optional<int> VidaDaSala(const engine::net::NetworkClient& client) {
  const auto& room = client.RoomProperties();
  auto it = room.find(kLifePortal);
  if (it == room.end()) return std::nullopt;
  const auto* life = std::get_if<std::int32_t>(&it->second);
  return life ? std::optional<int>(*life) : std::nullopt;
}

bool EhInimigoDoPortal(const engine::GameObject& o) {
  return o.CompareTag(Tags::virusPortal) || o.CompareTag(Tags::miniboss);
}

}  // namespace

void PortalScript::Awake() {
  // The strings must match the names passed to view->RPC further down.
  RegisterRpc("RPC_AtualizarParticulas", &PortalScript::RPC_AtualizarParticulas);
  RegisterRpc("RPC_AtivarTelaGameOver", &PortalScript::RPC_AtivarTelaGameOver);
}

void PortalScript::Start() {
  cs = engine::FindObjectOfType<CameraShake>();
  emissor = engine::FindObjectOfType<SoundManager>();
  emissao = FaiscasPortal;
  if (emissao) {
    // The emitter plays from the start at rate 0, so a later hit only has to raise the rate.
    emissao->emissionRate = 0;
    emissao->Play();
  }
  PortalLife = 20;
  if (isOnline) {
    SpawnerInimigosOnline::isGameOver = false;
    if (auto* client = Cliente()) {
      players = client->Players();
      // Only the host publishes the starting life, so a guest that starts later can't refill the
      // portal.
      if (client->IsHost()) {
        PropriedadesSala.clear();
        PropriedadesSala[kLifePortal] = std::int32_t{20};
        client->SetRoomProperties(PropriedadesSala);
      }
    }
  }
  MostrarVida(PortalLife);
}

void PortalScript::Update() {
  if (!isOnline) {
    MostrarVida(PortalLife);
    return;
  }
  if (SpawnerInimigosOnline::isGameOver) return;
  auto* client = Cliente();
  if (!client) return;
  players = client->Players();
  // The empty test matters: with no players, 0 dead out of 0 would end the run.
  if (!players.empty() && QtdMortos(players) == static_cast<int>(players.size())) StartRoutine(DarGameOver());
  // An unreadable life leaves the last shown number in place.
  if (auto life = VidaDaSala(*client)) MostrarVida(*life);
}

// Adds up the isDead values, stopping at the first player without a readable one: 1, missing, 1
// gives 1. With values of 0 or 1, such a gap keeps the sum below the player count, so the run goes
// on.
int PortalScript::QtdMortos(const std::vector<engine::net::NetPlayer>& players) {
  int dead = 0;
  for (const auto& player : players) {
    auto it = player.Properties().find("isDead");
    if (it == player.Properties().end()) break;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    if (!value) break;
    dead += *value;
  }
  return dead;
}

void PortalScript::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!EhInimigoDoPortal(other.gameObject())) return;
  if (isOnline) {
    TomarHitOnline();
    return;
  }
  // Hits on a fallen portal are dropped, so the step from 1 to 0 that starts DarGameOver happens
  // once.
  if (PortalLife <= 0) return;
  --PortalLife;
  if (emissor) emissor->PlaySound(somTomouHit, 1);
  // The first hit leaves 19 lives, which gives 50 - 2.5 * 19 = 2.5 sparks per second.
  SetTaxaFaiscas(PortalLife);
  MostrarVida(PortalLife);
  if (cs) cs->Shake(0.4f, 5, 1.2f);
  if (PortalLife == 0) StartRoutine(DarGameOver());
}

// Only the room host decides hits; the others learn the life from the room property.
void PortalScript::TomarHitOnline() {
  auto* client = Cliente();
  if (!client || !client->IsHost()) return;
  const auto life = VidaDaSala(*client);
  // Without a readable life there is nothing to count down from; at 0 the portal has already
  // fallen.
  if (!life || *life <= 0) return;
  PropriedadesSala.clear();
  PropriedadesSala[kLifePortal] = std::int32_t{*life - 1};
  client->SetRoomProperties(PropriedadesSala);
  if (emissor) emissor->PlaySound(somTomouHit, 1);
  if (auto* view = engine::net::NetworkView::Of(gameObject()))
    view->RPC("RPC_AtualizarParticulas", engine::net::RpcTarget::All, *life - 1);
  if (cs) cs->Shake(0.4f, 5, 1.2f);
  if (VidaDaSala(*client) == 0) {
    spdlog::debug("Morreu por hit de virus");
    StartRoutine(DarGameOver());
  }
}

void PortalScript::RPC_AtualizarParticulas(int life) { SetTaxaFaiscas(life); }

void PortalScript::SetTaxaFaiscas(int life) {
  if (emissao) emissao->emissionRate = TaxaFaiscas(life);
}

void PortalScript::MostrarVida(int life) {
  if (txtVidaPortal) txtVidaPortal->text = std::to_string(life);
}

// Online the routine only broadcasts the end, and the RPC does the work on each peer. Offline the
// 1.8 s wait leaves the explosion in view before the game-over screen.
engine::Routine PortalScript::DarGameOver() {
  if (isOnline) {
    if (auto* view = engine::net::NetworkView::Of(gameObject()))
      view->RPC("RPC_AtivarTelaGameOver", engine::net::RpcTarget::All);
    co_return;
  }
  if (cs) cs->Shake(0.75f, 5, 1.5f);
  if (TelaGamePlay) TelaGamePlay->SetActive(false);
  if (portalRender) portalRender->SetActive(false);
  VelocidadeInimigos::GameOver = true;
  Explodir();
  co_await engine::Wait(1.8f);
  if (TelaGameOver) TelaGameOver->SetActive(true);
}

void PortalScript::RPC_AtivarTelaGameOver() {
  // Update returns early on this flag, so it stops asking for the game over.
  SpawnerInimigosOnline::isGameOver = true;
  if (cs) cs->Shake(0.75f, 5, 1.5f);
  auto* controller = engine::FindObjectOfType<ControladorPlayerOnline>();
  if (controller && controller->TelaGameOver) controller->TelaGameOver->SetActive(true);
  if (portalRender) portalRender->SetActive(false);
  Explodir();
  if (controller && controller->TelaGamePlay) controller->TelaGamePlay->SetActive(false);
}

void PortalScript::Explodir() {
  if (PrefabExplosao)
    engine::Destroy(gameObject().world().Instantiate(*PrefabExplosao, transform().position(), 0.0f, &transform()), 2);
  if (emissor) emissor->PlaySound(somExplodiu, 1);
}

void PortalScript::RegisterStatics() { engine::RunState::Add("PortalScript.PortalLife", &PortalLife); }

}  // namespace swarmfire
