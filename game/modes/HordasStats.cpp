/*
 * Follows the ship through a horde run: a trigger touch that passes the checks costs a life and
 * leads to Respawnar or, at zero, to the GameOver routine. VelocidadeInimigos::GameOver is the
 * shared stop flag, raised by that routine and tested before a life is taken. qtdKills is raised
 * from outside, for instance by a mini-boss's death; FixedUpdate only copies it and the lives to
 * the labels.
 */
#include "game/modes/HordasStats.h"

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "game/arcade/CameraShake.h"
#include "game/arcade/DesativadorShield.h"
#include "game/arcade/FadeManager.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SoundManager.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/GoogleAd.h"
#include "game/shared/Tags.h"

namespace swarmfire {

int HordasStats::qtdKills = 0;

void HordasStats::Start() {
  tf = &transform();
  emissor = engine::FindObjectOfType<SoundManager>();
  cs = engine::FindObjectOfType<CameraShake>();
  fm = engine::FindObjectOfType<FadeManager>();
  lingua = engine::System::Language();
  qtdVidas = 3;
  // The static outlives the component, so without this reset a new run would begin with the last
  // one's eliminations.
  qtdKills = 0;
}

void HordasStats::FixedUpdate() {
  if (!txtNumKills) return;
  const bool pt = lingua == "Portuguese";
  txtNumKills->SetText((pt ? "Eliminações: " : "Eliminations: ") + std::to_string(qtdKills));
  if (txtLife) txtLife->SetText((pt ? "Vidas: " : "Lifes: ") + std::to_string(qtdVidas));
}

void HordasStats::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::GameObject& hit = other.gameObject();
  if (!hit.CompareTag(Tags::miniboss) && !hit.CompareTag(Tags::virusPortal)) return;
  // Once the run is over (last life lost, portal destroyed) touches cost nothing more.
  if (VelocidadeInimigos::GameOver) return;
  // A life shield is spent by the ship's own rules instead.
  if (DesativadorShield::isShield || PlayerControl::peganoFogo || PlayerControl::temUmaLife) return;
  --qtdVidas;
  // From three lives, the first two touches respawn the ship (3 to 2, 2 to 1) and the third ends
  // the run.
  if (qtdVidas == 0) StartRoutine(GameOver());
  else Respawnar();
}

void HordasStats::Respawnar() {
  if (qtdVidas <= 0) return;
  if (fm) {
    fm->Fade(true, 1);
    fm->Fade(false, 1);
  }
  Tocar(somHitPortal, 0.6f);
  // With no respawn points, or when the chosen one is gone, the ship stays where it is and still
  // gets its shield.
  if (tf && !Respawns.empty()) {
    const auto& point = Respawns[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Respawns.size())))];
    if (point) tf->SetPosition(point->transform().position());
  }
  // Comes after the move, so the shield appears at the new position.
  if (escudo) engine::Instantiate(*escudo, transform().position(), 0);
}

engine::Routine HordasStats::GameOver() {
  // Raised before the first wait, so no touch costs a life and HordaSpawner starts no further wave
  // while the death plays out.
  VelocidadeInimigos::GameOver = true;
  if (TelaGamePlay) TelaGamePlay->SetActive(false);
  Tocar(somGameOver, 1);
  // Removed after 2.6 s, so the effect is still present when the ship vanishes at 2 s.
  if (ExplosaoGameOver) engine::Destroy(engine::Instantiate(*ExplosaoGameOver, transform().position(), 0), 2.6f);
  co_await engine::Wait(2);
  if (cs) cs->Shake(0.38f, 5, 1.2f);
  Tocar(somExplosaoPlayer, 1);
  // The ship is made transparent, not destroyed: this routine belongs to it and still has to open
  // the panel.
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color(1, 1, 1, 0);
  if (GoogleAd* banner = GoogleAd::Instance()) banner->ShowBannerAd();
  co_await engine::Wait(1.3f);
  if (telaGameOver) telaGameOver->SetActive(true);
}

void HordasStats::Tocar(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  if (emissor) emissor->PlaySound(clip, volume);
}

void HordasStats::RegisterStatics() { engine::RunState::Add("HordasStats.qtdKills", &qtdKills); }

}  // namespace swarmfire
