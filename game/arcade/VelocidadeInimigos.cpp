#include "game/arcade/VelocidadeInimigos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arcade/ScriptInimigo.h"

namespace swarmfire {

bool VelocidadeInimigos::GameOver = false;

void VelocidadeInimigos::Start() {
  GameOver = false;
  veloGlobalInimigos = veloInicial;
  auxTempo = tempoAumento;
}

void VelocidadeInimigos::FixedUpdate() {
  // The ramp ignores the run-over flag and the tutorial on purpose.
  tempoAumento -= engine::Time::fixedDeltaTime();
  if (tempoAumento < 0) {
    tempoAumento = auxTempo;
    AumentarVelo();
  }
  MoverMultidao();
}

void VelocidadeInimigos::MoverMultidao() {
  if (GameOver) return;
  const float step = engine::Time::fixedDeltaTime();
  // Every virus holds a handle to the ship, as a rule the same one: it is checked once per ship.
  // Moving the viruses leaves the ship where it is, so its position is read once per ship too.
  const engine::Transform* ship = nullptr;
  uint32_t shipSlot = 0, shipGeneration = 0;
  bool shipHere = false;
  engine::Vec3 shipAt;
  // Viruses, their objects and their bodies live apart in memory: fetch them well ahead. The
  // size and data stay in locals: moving a body cannot change the crowd.
  constexpr size_t kAhead = 8;
  const Member* const crowd = crowd_.data();
  const size_t n = crowd_.size();
  const float speed = veloGlobalInimigos;
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      const Member& next = crowd[i + kAhead];
      engine::Prefetch<64>(next.virus);  // its flags up to its heading
      engine::Prefetch<32>(next.transform);  // up to the pose
      if (next.body) next.body->PrefetchMove();
    }
    const Member& m = crowd[i];
    ScriptInimigo& virus = *m.virus;
    // One being destroyed gets no more steps, as with any per-step hook.
    if (!virus.podeAndar || !m.body || !virus.getsUpdates()) continue;
    if (virus.posicaoPlayer != ship || m.shipSlot != shipSlot || m.shipGeneration != shipGeneration) {
      ship = virus.posicaoPlayer;
      shipSlot = m.shipSlot;
      shipGeneration = m.shipGeneration;
      shipHere = static_cast<bool>(virus.player_);
      if (shipHere) shipAt = ship->position();
    }
    engine::Vec3 here = m.transform->position();
    m.body->MovePosition(shipHere ? virus.Rumo(here, shipAt, step, speed, 1)
                                  : engine::Vec2{here.x, here.y});
  }
}

void VelocidadeInimigos::Join(ScriptInimigo& virus) {
  virus.crowdSlot_ = crowd_.size();
  crowd_.push_back({&virus, &virus.transform(), virus.rb, virus.player_.index(), virus.player_.generation()});
}

void VelocidadeInimigos::Leave(ScriptInimigo& virus) {
  if (virus.crowdSlot_ >= crowd_.size() || crowd_[virus.crowdSlot_].virus != &virus) return;
  crowd_[virus.crowdSlot_] = crowd_.back();
  crowd_[virus.crowdSlot_].virus->crowdSlot_ = virus.crowdSlot_;
  crowd_.pop_back();
}

void VelocidadeInimigos::AumentarVelo() {
  if (!(veloGlobalInimigos + 0.05f > VeloMax)) veloGlobalInimigos += 0.05f;
}

void VelocidadeInimigos::RegisterStatics() {
  engine::RunState::Add("VelocidadeInimigos.GameOver", &GameOver);
  engine::RunState::Add("VelocidadeInimigos.veloGlobalInimigos", []() -> engine::RunStateValue {
    auto* ramp = engine::FindObjectOfType<VelocidadeInimigos>();
    return ramp ? ramp->veloGlobalInimigos : 0.0f;
  });
}

}  // namespace swarmfire
