#include "game/arcade/MatadorInimigos.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/arcade/EffectBatch.h"
#include "game/arcade/Pontuacao.h"
#include "game/frontend/MuteSwitch.h"
#include "game/shared/Chaves.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void MatadorInimigos::Awake() {
  isDead = false;
  pontos = engine::FindObjectOfType<Pontuacao>();
  // A bomb's first kills then find the shared effects and sound ready.
  for (const engine::Prefab* effect : {ParticulaTiro, ParticulaExplosao, ParticulaFumaca})
    if (effect) EffectBatch::Prepare(*effect);
  if (somMorte) engine::AudioSource::PrepareClipAtPoint();
}

void MatadorInimigos::OnTriggerEnter2D(engine::Collider2D& other) {
  if (isDead) return;
  engine::GameObject& hit = other.gameObject();
  if (hit.CompareTag(Tags::Bullet)) {
    isDead = true;
    Pontuar();
    SpawnEffect(ParticulaTiro);
    TocarSomMorte();
    engine::Destroy(hit);
    engine::Destroy(gameObject());
  } else if (hit.CompareTag(Tags::explosao)) {
    isDead = true;
    Pontuar();
    TocarSomMorte();
    SpawnEffect(ParticulaExplosao);
    engine::Destroy(gameObject());
  }
}

void MatadorInimigos::Pontuar() {
  Pontuacao::pontuacaoTotal += Pontuacao::multiplicador * 100;
  Pontuacao* score = pontos.get();  // one liveness check for the whole kill
  // The run's window, which its score read from the combo upgrade at the start: a bomb's hundred
  // kills need not read it a hundred times.
  Pontuacao::coolDownBonus =
      score && score->refTimer > 0 ? score->refTimer : static_cast<float>(Chaves::combo.Ler()) * 0.5f + 2;
  // Without a score component the kill still scores, but counts no streak.
  if (!score) return;
  score->DarKill();
  if (Pontuacao::qtdKills % 10 == 0) Pontuacao::multiplicador += 0.25f;
}

void MatadorInimigos::TocarSomMorte() {
  if (MuteSwitch::isMuted && somMorte) engine::AudioSource::PlayClipAtPoint(somMorte, transform().position(), 1);
}

void MatadorInimigos::DestruirGameOver() {
  TocarSomMorte();
  SpawnEffect(ParticulaFumaca);
  engine::Destroy(gameObject());
}

void MatadorInimigos::SpawnEffect(const engine::Prefab* effect) {
  if (effect) EffectBatch::Play(*effect, transform().position(), 0.8f);
}

}  // namespace swarmfire
