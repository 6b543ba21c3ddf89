/*
 * Takes bullet and explosion hits off a mini-boss's life, shows what is left on a bar and carries
 * out its death. Touches go through TomarDano, which plays the hit effects, subtracts the damage
 * and hands over to PlayerDestruiuMiniBoss. derrotado_ closes that path afterwards, so a kill
 * counts once.
 */
#include "game/modes/LifeMiniBoss.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/modes/HordasStats.h"
#include "game/modes/VirusPortalScript.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void LifeMiniBoss::Start() {
  spr = GetComponent<engine::SpriteRenderer>();
  // The starting life stands for a full bar, so it is taken before any damage.
  vidatotal = lifeMiniBoss;
}

void LifeMiniBoss::Update() {
  if (!imgFillLife || vidatotal <= 0) return;
  engine::Transform& bar = imgFillLife->transform();
  const engine::Vec3 scale = bar.localScale();
  // 30 left of 40 scales the bar to 0.75. The killing hit takes life below zero, and the clamp
  // keeps the bar from flipping over.
  bar.SetLocalScale({std::clamp(lifeMiniBoss / vidatotal, 0.0f, 1.0f), scale.y, scale.z});
}

void LifeMiniBoss::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& hit = other.gameObject();
  // The bullet removes itself on a mini-boss.
  if (hit.CompareTag(Tags::Bullet)) TomarDano(hit, 1);
  else if (hit.CompareTag(Tags::explosao)) TomarDano(hit, 5);
}

void LifeMiniBoss::TomarDano(engine::GameObject& fonte, float dano) {
  if (derrotado_) return;
  VirusPortalScript::TocarNoLugar(somHit, transform().position());
  StartRoutine(PiscarHit());
  lifeMiniBoss -= dano;
  // Strictly below zero: with a life of 10, ten bullets leave 0 and it survives; the eleventh
  // destroys it.
  if (lifeMiniBoss < 0) PlayerDestruiuMiniBoss(fonte);
}

void LifeMiniBoss::PlayerDestruiuMiniBoss(const engine::GameObject& fonte) {
  // Raised first, so that further hits arriving before the object is gone are ignored.
  derrotado_ = true;
  VirusPortalScript::Efeito(particluaMiniBoss, transform().position());
  if (isOnline) {
    // Online the kill is credited through the object that dealt the hit; offline it goes to the
    // run's own counter.
    VirusPortalScript::CreditarKill(fonte);
  } else {
    ++HordasStats::qtdKills;
    VirusPortalScript::TocarNoLugar(somMorte, transform().position());
  }
  VirusPortalScript::Remover(gameObject(), isOnline);
}

engine::Routine LifeMiniBoss::PiscarHit() {
  if (spr) spr->color = corHit;
  co_await engine::Wait(0.15f);
  if (spr) spr->color = engine::Color::White();
}

}  // namespace swarmfire
