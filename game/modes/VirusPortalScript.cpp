/*
 * Moves a horde virus to the portal at the origin and settles its death. Update does the moving;
 * OnTriggerEnter2D picks the effects and the kill credit, then Morrer marks the virus dead and
 * Remover takes it out, locally or through the session. Online, movement belongs to the owning
 * peer, and kills are kept in the shooter's player properties instead of HordasStats.
 */
#include "game/modes/VirusPortalScript.h"

#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/frontend/MuteSwitch.h"
#include "game/modes/HordaSpawner.h"
#include "game/modes/HordasStats.h"
#include "game/shared/Tags.h"

namespace swarmfire {

namespace {
constexpr float kVelocidadeOnline = 4.5f;
}

void VirusPortalScript::Start() {
  if (!isOnline) return;
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  // A wave group spawned as one object falls apart into separate viruses.
  if (engine::Transform* group = transform().parent()) {
    transform().DetachFromParent();
    // Siblings detach in their own Start; the half second gives them time to do so before the
    // group goes.
    engine::Destroy(group->gameObject(), 0.5f);
  }
}

void VirusPortalScript::Update() { MovimentarVirus(); }

void VirusPortalScript::MovimentarVirus() {
  float speed = HordaSpawner::velocidadeAtePortal;
  if (isOnline) {
    auto* view = engine::net::NetworkView::Of(gameObject());
    // Only the owner moves the virus, so the peers don't each push it.
    if (!view || !view->IsMine()) return;
    speed = kVelocidadeOnline;
  }
  const engine::Vec3 here = transform().position();
  // The portal is at (0, 0), so the way there is the negated position: from (3, 4) the length is 5
  // and the direction (-0.6, -0.8).
  const engine::Vec2 to{-here.x, -here.y};
  const float length = to.Length();
  direction = length > 0.00001f ? to / length : engine::Vec2{};
  novaPos = engine::Vec2{here.x, here.y} + direction * engine::Time::deltaTime() * speed * multiVelocidade;
  // Placed at once rather than queued for the next physics step: frames outnumber steps at high
  // refresh rates, and only the last queued move of each step would count.
  transform().SetPosition({novaPos.x, novaPos.y, here.z});
}

void VirusPortalScript::OnTriggerEnter2D(engine::Collider2D& other) {
  // Several contacts can arrive before the removal takes effect; only the first fatal one counts.
  if (morto_) return;
  engine::GameObject& hit = other.gameObject();
  const engine::Vec3 here = transform().position();
  if (hit.CompareTag(Tags::portal)) {
    TocarNoLugar(somMorte, here);
    Efeito(particluaExplosao, here);
    Morrer();
    return;
  }
  // A mini-boss dies in this method only by reaching the portal; bullets and blasts stop at this
  // line.
  if (isMiniBoss) return;
  if (hit.CompareTag(Tags::Bullet)) {
    Efeito(particulaTiro, here);
    TocarNoLugar(somMorte, here);
    if (isOnline) {
      CreditarKill(hit);
    } else {
      ++HordasStats::qtdKills;
      engine::Destroy(hit);
    }
    Morrer();
  } else if (hit.CompareTag(Tags::explosao)) {
    TocarNoLugar(somMorte, here);
    Efeito(particluaExplosao, here);
    if (isOnline) CreditarKill(hit);
    else ++HordasStats::qtdKills;
    Morrer();
  }
}

void VirusPortalScript::Morrer() {
  morto_ = true;
  Remover(gameObject(), isOnline);
}

void VirusPortalScript::Remover(engine::GameObject& object, bool online) {
  auto* session = online ? engine::net::NetworkSession::Current() : nullptr;
  if (session) session->Destroy(object);
  else engine::Destroy(object);
}

// Credits the owner of the network view on the bullet or blast; if the session, view or player is
// not found, nobody is credited. With 4 kills known, two peers that saw the same kill both ask for
// 5 on condition of 4, and the second request no longer matches.
void VirusPortalScript::CreditarKill(const engine::GameObject& fonte) {
  auto* session = engine::net::NetworkSession::Current();
  auto* view = engine::net::NetworkView::Of(fonte);
  if (!session || !view) return;
  auto& client = session->client();
  const engine::net::NetPlayer* shooter = client.FindPlayer(view->owner());
  if (!shooter) return;
  const auto& table = shooter->Properties();
  auto it = table.find("kills");
  const auto* known = it == table.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
  if (!known) {
    client.RaisePlayerProperty(shooter->actor, "kills");
    return;
  }
  // Known value + 1, taken only if nobody wrote first: peers that see the same kill count it once.
  client.SetPlayerProperties(shooter->actor, {{"kills", *known + 1}}, {{"kills", *known}});
}

void VirusPortalScript::TocarNoLugar(const std::shared_ptr<engine::AudioClip>& clip, engine::Vec3 position) {
  if (MuteSwitch::isMuted && clip) engine::AudioSource::PlayClipAtPoint(clip, position, 1);
}

void VirusPortalScript::Efeito(const engine::Prefab* effect, engine::Vec3 position) {
  if (effect) engine::Destroy(engine::Instantiate(*effect, position, 0), 0.8f);
}

}  // namespace swarmfire
