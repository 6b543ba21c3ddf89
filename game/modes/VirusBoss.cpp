/*
 * Runs the boss from release to defeat. After LiberarMovimento sets podeAndar, Update chases the
 * ship and fires along the boss's rotation, until tiros reaches 50 and hands over to
 * AtaqueRotario, which at its end resets the count and clears recarregando. Hits go through
 * EfeitosHit and Dano, and Dano calls PlayerDestruiuBoss once health is below 0. MorteBoss is the
 * separate way out, without reward.
 */
#include "game/modes/VirusBoss.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arcade/AtribuidorVelocidadeBala.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/Pontuacao.h"
#include "game/arcade/SoundManager.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/MuteSwitch.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/modes/BossModeSpawner.h"
#include "game/modes/BossSpawnerClassic.h"
#include "game/shared/Chaves.h"
#include "game/shared/RegrasSalvas.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void VirusBoss::Start() {
  podeAndar = false;
  tiros = 0;
  isAlive = true;
  spawnRate = 1.5f;
  spr = GetComponent<engine::SpriteRenderer>();
  if (auto* ship = engine::FindObjectOfType<PlayerControl>()) posicaoPlayer = &ship->gameObject();
  rb = GetComponent<engine::Rigidbody2D>();
  veloGlob = engine::FindObjectOfType<VelocidadeInimigos>();
  emissor = engine::FindObjectOfType<SoundManager>();
  spawnBoss = engine::FindObjectOfType<BossSpawnerClassic>();
  // Full life is whatever health holds at this moment, so the copy has to come before any damage.
  vidaBaseBoss = health;
  StartRoutine(LiberarMovimento());
}

engine::Routine VirusBoss::LiberarMovimento() {
  co_await engine::Wait(3);
  podeAndar = true;
  if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetTrigger(false);
}

void VirusBoss::Update() {
  Movimentacao();
  SpawnarProtetores();
}

void VirusBoss::Movimentacao() {
  if (!podeAndar || VelocidadeInimigos::GameOver || !posicaoPlayer) return;
  engine::Vec2 here = transform().position().xy();
  engine::Vec2 towards = posicaoPlayer->transform().position().xy() - here;
  float length = towards.Length();
  // With the ship almost on top of the boss, d stays zero: no division by zero, no step, and a
  // rotation of 0.
  engine::Vec2 d = length > 1e-5f ? towards / length : engine::Vec2{};
  float speed = veloGlob ? veloGlob->veloGlobalInimigos : 0;
  // The boss moves at 80% of the global enemy speed: 5 units per second there means 4 here.
  engine::Vec2 target = here + d * engine::Time::deltaTime() * speed * 0.8f;
  if (rb) rb->MovePosition(target);
  else transform().SetPosition(target);
  // The angle is in degrees with 0 pointing up: d = (1, 0) gives atan2(-1, 0), or -90, which faces
  // right.
  transform().SetRotation(std::atan2(-d.x, d.y) * 57.29578f);
}

void VirusBoss::SpawnarProtetores() {
  if (!podeAndar || recarregando) return;
  spawnRate -= engine::Time::deltaTime();
  // Fires on the frame that takes the timer below 0. The reset drops the overshoot, so aimed shots
  // come at least 0.25 s apart.
  if (spawnRate >= 0) return;
  SpawnarProtetor(transform().rotation());
  spawnRate = 0.25f;
  tiros += 1;
  if (tiros >= 50) {
    // Set before the routine starts, so the next Update can't fire a 51st aimed shot or launch a
    // second spiral.
    recarregando = true;
    StartRoutine(AtaqueRotario());
  }
}

int VirusBoss::RandomSentido() { return engine::Random::Range(0, 2) == 0 ? 1 : -1; }

engine::Routine VirusBoss::AtaqueRotario() {
  float angle = 0;
  const int direction = RandomSentido();
  co_await engine::Wait(3);
  // 108 shots at 10° make 1080°, three full turns, over about 5.4 s; with both pauses the attack
  // lasts about 8.9 s. It begins at 0° whichever way the boss faces.
  for (int i = 0; i < 108; ++i) {
    SpawnarProtetor(angle);
    angle += 10.0f * static_cast<float>(direction);
    co_await engine::Wait(0.05f);
  }
  co_await engine::Wait(0.5f);
  recarregando = false;
  tiros = 0;
}

void VirusBoss::SpawnarProtetor(float rotation) {
  if (!virusProtetor) return;
  engine::Destroy(engine::Instantiate(*virusProtetor, transform().position(), rotation), 5);
}

void VirusBoss::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& hit = other.gameObject();
  // podeAndar is not tested here, so a hit reported during the opening 3 s counts too.
  if (hit.CompareTag(Tags::Bullet)) {
    EfeitosHit();
    // The bullet leaves its spark from here: whichever side of the contact the physics reports
    // first, the hit is counted once and the spark shows once. A fireball flies on.
    if (auto* bullet = hit.GetComponent<AtribuidorVelocidadeBala>()) bullet->SpawnarWallhit();
    else engine::Destroy(hit);
    Dano(1);
  } else if (hit.CompareTag(Tags::explosao)) {
    EfeitosHit();
    Dano(5);
  }
}

void VirusBoss::Dano(float quanto) {
  health -= quanto;
  // Exactly 0 is still alive: from 500, bullets of 1 need 501 hits.
  if (health < 0) PlayerDestruiuBoss();
}

void VirusBoss::EfeitosHit() {
  // Each hit sets the value afresh rather than adding to it: a combo of 3 gives 2 + 1.5 = 3.5.
  Pontuacao::coolDownBonus = 2 + 0.5f * static_cast<float>(Chaves::combo.Ler());
  TocarNoLugar(somHit);
  StartRoutine(PiscarHit());
}

engine::Routine VirusBoss::PiscarHit() {
  if (spr) spr->color = corHit;
  co_await engine::Wait(0.15f);
  if (spr) spr->color = engine::Color(1, 1, 1, 1);
}

void VirusBoss::TocarNoLugar(const std::shared_ptr<engine::AudioClip>& clip) const {
  if (MuteSwitch::isMuted && clip) engine::AudioSource::PlayClipAtPoint(clip, transform().position(), 1);
}

void VirusBoss::SpawnarParticulas() const {
  if (ParticulasMorte) engine::Destroy(engine::Instantiate(*ParticulasMorte, transform().position(), 0), 2);
}

void VirusBoss::PlayerDestruiuBoss() {
  // Further hits can land before the object is gone; the flag keeps them from paying the reward
  // again.
  if (!isAlive) return;
  isAlive = false;
  if (emissor) emissor->PlaySound(somMorte, 0.55f);
  SpawnarParticulas();
  if (spawnBoss) {
    spawnBoss->ReativarVirus();
    Pontuacao::pontuacaoTotal += 1500000;
  } else {
    BossModeSpawner::matouBoss = true;
    if (auto* ship = engine::FindObjectOfType<PlayerControl>()) ship->GanhouBossMode();
  }
  const int bosses = RegrasSalvas::Somar(Chaves::bosscount, 1);
  PlayGamesScript::LiberarConquista(GPGSIds::achievement_eliminated_a_boss_virus);
  // Using >= lets a count already past 10 or 100 still unlock its achievement.
  if (bosses >= 10) PlayGamesScript::LiberarConquista(GPGSIds::achievement_eliminated_10_bosses);
  if (bosses >= 100) PlayGamesScript::LiberarConquista(GPGSIds::achievement_eliminated_100_bosses);
  PlayGamesScript::AddLeaderboard(GPGSIds::leaderboard_boss_eliminations, bosses);
  engine::Destroy(gameObject());
}

void VirusBoss::MorteBoss() {
  TocarNoLugar(somHit);
  SpawnarParticulas();
  engine::Destroy(gameObject());
}

void VirusBoss::RegisterStatics() {
  // The boss on screen, if any: its life and where it is in its attack cycle.
  auto boss = [] { return engine::FindObjectOfType<VirusBoss>(); };
  // Each value is looked up when read, as bosses come and go; without one it reads 0 or false.
  engine::RunState::Add("VirusBoss.health", [boss]() -> engine::RunStateValue { return boss() ? boss()->health : 0.0f; });
  engine::RunState::Add("VirusBoss.tiros", [boss]() -> engine::RunStateValue { return boss() ? boss()->tiros : 0; });
  engine::RunState::Add("VirusBoss.recarregando",
                        [boss]() -> engine::RunStateValue { return boss() ? boss()->recarregando : false; });
  engine::RunState::Add("VirusBoss.podeAndar",
                        [boss]() -> engine::RunStateValue { return boss() ? boss()->podeAndar : false; });
}

}  // namespace swarmfire
