/*
 * Sets off a bomb's effects when the player collides with it or when other code calls Explodir.
 * The scene's shake, fade and sound objects are looked up beforehand, and any that is absent is
 * skipped.
 */
#include "game/arcade/BombTrigger.h"

#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "game/arcade/CameraShake.h"
#include "game/arcade/FadeManager.h"
#include "game/arcade/SoundManager.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/shared/Tags.h"

namespace swarmfire {

void BombTrigger::Awake() {
  cs = engine::FindObjectOfType<CameraShake>();
  fm = engine::FindObjectOfType<FadeManager>();
}

void BombTrigger::Start() { emissor = engine::FindObjectOfType<SoundManager>(); }

void BombTrigger::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (collision.gameObject().CompareTag(Tags::Player)) Explodir();
}

void BombTrigger::Explodir() {
  if (explodiu_) return;
  // Set before the effects, so a second call for the same touch does nothing; OnEnable clears it,
  // which lets a reused bomb go off again.
  explodiu_ = true;
  if (flashScreen && fm) fm->Fade(false, 1);
  if (shake && cs) cs->Shake(0.38f, 5, 1.2f);
  if (emissor) emissor->PlaySound(somExplosao, 1);
  VerificarConquista();
  if (Explosao) engine::Instantiate(*Explosao, transform().position(), 0);
}

// Training bombs unlock nothing, and neither does a `nomeBomba` outside the three kinds, which
// must match exactly, lower case included.
void BombTrigger::VerificarConquista() const {
  if (isTraining) return;
  if (nomeBomba == "bomb") PlayGamesScript::LiberarConquista(GPGSIds::achievement_bomb_them);
  else if (nomeBomba == "cluster") PlayGamesScript::LiberarConquista(GPGSIds::achievement_blow_em_up);
  else if (nomeBomba == "raio") PlayGamesScript::LiberarConquista(GPGSIds::achievement_feel_like_thor);
}

}  // namespace swarmfire
