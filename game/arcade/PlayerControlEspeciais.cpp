// PlayerControl's special weapons, perks and pickups.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/arcade/BombTrigger.h"
#include "game/arcade/CameraShake.h"
#include "game/arcade/DesativadorShield.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SpawnerBonus.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/shared/Chaves.h"
#include "game/shared/Tags.h"

namespace swarmfire {

namespace {
// Spends one charge of a perk; true when there was one.
bool GastarPerk(std::string_view nome) {
  const Chaves::Int perk = Chaves::Perk(nome);
  int charges = perk.Ler();
  if (charges <= 0) return false;
  perk.Gravar(charges - 1);
  return true;
}

// Every tenth press of a control with an empty stock unlocks `id`.
void ContarApertoVazio(int& apertos, std::string_view id) {
  // Presses one to nine only count; the tenth resets the counter and unlocks. The callers zero the
  // counter whenever there is stock, so the ten presses must come with no stocked press between
  // them.
  if (++apertos < 10) return;
  apertos = 0;
  PlayGamesScript::LiberarConquista(id);
}
}  // namespace

void PlayerControl::CarregarPerks() {
  if (GastarPerk("Life")) {
    temUmaLife = true;
    if (LifeShield) LifeShield->SetActive(true);
    Play(somLifePickUp, 0.5f);
  }
  // Stocks are set to 5, not raised by 5, which relies on Start having just zeroed them.
  if (GastarPerk("Dina")) qtdDina = 5;
  if (GastarPerk("Granada")) qtdGranadas = 5;
}

void PlayerControl::AtualizarQtdGranada() {
  if (txtNumGranada) txtNumGranada->SetText(std::to_string(qtdGranadas));
  if (txtNumDina) txtNumDina->SetText(std::to_string(qtdDina));
}

void PlayerControl::LancarGranada() {
  if (qtdGranadas == 0) {
    ContarApertoVazio(apertouGranada, GPGSIds::achievement_you_dont_have_grenades_dude);
    return;
  }
  apertouGranada = 0;
  if (Granada) {
    engine::GameObject& grenade = engine::Instantiate(*Granada, transform().position(), transform().rotation());
    // Up turned by the ship's rotation is its heading, and the minus sign reverses it. At 90
    // degrees the heading is (-1, 0), so a force of 200 pushes the grenade along (200, 0).
    if (auto* body = grenade.GetComponent<engine::Rigidbody2D>())
      body->AddForce(-engine::Vec2{0, 1}.Rotated(transform().rotation()) * VeloGranada);
  }
  --qtdGranadas;
  AtualizarQtdGranada();
}

void PlayerControl::ExplodirDina() {
  if (qtdDina == 0) {
    ContarApertoVazio(apertouDina, GPGSIds::achievement_dude_you_dont_have_tnt);
    return;
  }
  apertouDina = 0;
  // A press during a countdown costs nothing, because the charge is taken inside AtivarDina.
  if (!explodindoDina) StartRoutine(AtivarDina());
}

// The charge is spent when the countdown starts, not at the blast. explodindoDina stays true until
// the blast, which keeps two countdowns from overlapping.
engine::Routine PlayerControl::AtivarDina() {
  explodindoDina = true;
  --qtdDina;
  AtualizarQtdGranada();
  const float bleep = somBleep ? somBleep->length() : 0;
  for (int i = 0; i < 5; ++i) {
    Play(somBleep, 0.7f);
    if (BrilhoDina) BrilhoDina->SetActive(true);
    StartRoutine(DesativarLuz(bleep));
    // Waits 0.1 s longer than DesativarLuz does, so the glow goes dark between bleeps and is seen
    // to blink. A 0.2 s clip gives five rounds of 0.3 s, a 1.5 s fuse; with no clip it is 0.5 s.
    co_await engine::Wait(bleep + 0.1f);
  }
  Shake(0.38f, 5, 1.2f);
  if (ExplosaoDina) engine::Instantiate(*ExplosaoDina, transform().position() + offSet, 0);
  Play(somDina);
  explodindoDina = false;
}

engine::Routine PlayerControl::DesativarLuz(float seconds) {
  co_await engine::Wait(seconds);
  if (BrilhoDina) BrilhoDina->SetActive(false);
}

engine::Routine PlayerControl::PegouFogo() {
  constexpr int kSteps = 50;
  constexpr float kStep = 0.025f, kLength = kSteps * kStep;
  if (slFire) slFire->gameObject().SetActive(true);
  peganoFogo = true;
  Play(somFire);
  // Saved to be put back after the boost. PegarPickUp refuses another boost while peganoFogo is
  // true, so the saved value is never an already boosted one. Any other change to veloMovimento
  // during the boost is overwritten at the end.
  const float speed = veloMovimento;
  veloMovimento *= 2.8f;
  float remaining = kLength;
  // Each wait runs to the next step's due time, so the boost lasts 1.25 s at any frame rate
  // even though a wait never ends within its own frame.
  const double start = gameObject().world().clock().time;
  for (int step = 1; step <= kSteps; ++step) {
    if (Fire) engine::Destroy(engine::Instantiate(*Fire, transform().position(), 0), 5);
    remaining -= kStep;
    if (slFire) slFire->SetValue(remaining / kLength);
    // At 60 frames a second step 1 ends about 0.033 s in, so step 2 waits only 0.017 s to meet its
    // due time of 0.05 s.
    co_await engine::Wait(static_cast<float>(start + step * kStep - gameObject().world().clock().time));
  }
  veloMovimento = speed;
  if (slFire) slFire->gameObject().SetActive(false);
  // Protection outlasts the speed and the bar by half a second, giving the ship time to get clear
  // of viruses it was running through.
  co_await engine::Wait(0.5f);
  peganoFogo = false;
}

engine::Routine PlayerControl::AtiradorFireBall() {
  atirandoFireBall = true;
  co_await engine::Wait(0.5f);
  // qtdFireBall is the size of the whole volley and is read again on each pass, so a pickup taken
  // midway lengthens the volley, say from 3 to 6. It must not be zeroed before the loop ends.
  // After a game over the passes still run, but nothing is fired.
  for (int i = 0; i < qtdFireBall; ++i) {
    if (!VelocidadeInimigos::GameOver) {
      if (FireBall) engine::Destroy(engine::Instantiate(*FireBall, transform().position(), transform().rotation()), 5);
      Play(somFireBall);
    }
    co_await engine::Wait(1);
  }
  qtdFireBall = 0;
  atirandoFireBall = false;
}

engine::Routine PlayerControl::DesativarPickUp(engine::Ref<engine::GameObject> pickUp) {
  if (pickUp) pickUp->SetActive(false);
  co_await engine::Wait(3);
  // Tested again because the pickup may have been destroyed during the 3 s.
  if (pickUp) pickUp->SetActive(true);
}

void PlayerControl::RemoverPickUp(engine::GameObject& pickUp) {
  if (isTraining) StartRoutine(DesativarPickUp(engine::Ref<engine::GameObject>(&pickUp)));
  else engine::Destroy(pickUp);
}

void PlayerControl::ConquistaForaDoTreino(std::string_view id) const {
  if (!isTraining) PlayGamesScript::LiberarConquista(id);
}

// Picks the effect by tag; an unlisted tag does nothing. Each branch that takes a pickup also
// lowers SpawnerBonus::qtdBonus by one, and a new kind must do the same to keep that count in
// step.
void PlayerControl::PegarPickUp(engine::GameObject& pickUp) {
  const std::string& tag = pickUp.tag();
  if (tag == Tags::FireSpeed) {
    // Returns before anything is removed or counted, so the pickup can still be taken later.
    if (peganoFogo) return;  // during a boost the pickup stays where it is
    StartRoutine(PegouFogo());
    ConquistaForaDoTreino(GPGSIds::achievement_let_em_burn);
    RemoverPickUp(pickUp);
    --SpawnerBonus::qtdBonus;
  } else if (tag == Tags::FireBall) {
    ConquistaForaDoTreino(GPGSIds::achievement_spitting_fire);
    RemoverPickUp(pickUp);
    --SpawnerBonus::qtdBonus;
    qtdFireBall += 3;
    // A running volley picks up the three extra shots by itself; a second routine would fire
    // alongside it.
    if (!atirandoFireBall) StartRoutine(AtiradorFireBall());
  } else if (tag == Tags::BombPickUp) {
    // The ship may hear of the touch before the bomb does; removing it first would silence it.
    if (auto* bomb = pickUp.GetComponent<BombTrigger>()) bomb->Explodir();
    RemoverPickUp(pickUp);
    --SpawnerBonus::qtdBonus;
  } else if (tag == Tags::Granada) {
    ConquistaForaDoTreino(GPGSIds::achievement_grenade_them);
    qtdGranadas += 3;
    // Checked after the three are added, so holding 12 and taking one pickup is enough. The stock
    // has no upper limit here.
    if (qtdGranadas >= 15) PlayGamesScript::LiberarConquista(GPGSIds::achievement_dude_throw_those_grenades);
    --SpawnerBonus::qtdBonus;
    Play(somPickUpGranada);
    RemoverPickUp(pickUp);
    AtualizarQtdGranada();
  } else if (tag == Tags::life) {
    // A flag, not a count: taking a second life while one is held adds nothing. This pickup and
    // the ammo one are destroyed in training as well, without the 3 s return.
    temUmaLife = true;
    Play(somLifePickUp, 0.5f);
    if (LifeShield) LifeShield->SetActive(true);
    engine::Destroy(pickUp);
    PlayGamesScript::LiberarConquista(GPGSIds::achievement_you_have_a_second_chance);
    --SpawnerBonus::qtdBonus;
  } else if (tag == Tags::ammo) {
    energiaAtual = refenergiaTiro;
    Play(somPickUpGranada, 0.5f);
    engine::Destroy(pickUp);
    PlayGamesScript::LiberarConquista(GPGSIds::achievement_reloooading);
    --SpawnerBonus::qtdBonus;
  } else if (tag == Tags::Dina) {
    ConquistaForaDoTreino(GPGSIds::achievement_tnt_em);
    ++qtdDina;
    --SpawnerBonus::qtdBonus;
    Play(somPickUpGranada);
    RemoverPickUp(pickUp);
    AtualizarQtdGranada();
  } else if (tag == Tags::shield) {
    if (forceShield) forceShield->SetActive(true);
    ConquistaForaDoTreino(GPGSIds::achievement_try_hitting_me_now);
    --SpawnerBonus::qtdBonus;
    RemoverPickUp(pickUp);
    // Time is added to the timer, not set, so whatever was already on it is kept.
    if (DesativadorShield::isShield) DesativadorShield::timer += DesativadorShield::timerOficial;
  }
}

}  // namespace swarmfire
