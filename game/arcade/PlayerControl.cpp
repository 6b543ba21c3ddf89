/*
 * Runs the solo ship through a run: Start builds its state from stored upgrades and perks, Update
 * moves, recharges and fires, and the collision callbacks turn tags into wall stops, harm or
 * pickups. Harm passes through RegraDeDano, which ignores it, spends the life shield through
 * TirarVida or starts GameOver. Long effects are routines that span frames, so flags such as
 * tirandoLife tell the other methods what is under way. VelocidadeInimigos::GameOver is the shared
 * switch: once it is set, steering, shots and harm all stop.
 */
#include "game/arcade/PlayerControl.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "game/arcade/BossRemovivel.h"
#include "game/arcade/CameraShake.h"
#include "game/arcade/DesativadorShield.h"
#include "game/arcade/FadeManager.h"
#include "game/arcade/MatadorInimigos.h"
#include "game/arcade/SoundManager.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/GoogleAd.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/shared/Chaves.h"
#include "game/shared/Tags.h"

namespace swarmfire {

// Class-wide values outlive any one ship, so Start puts each of them back before a run; a new one
// needs its reset there too.
int PlayerControl::qtdGranadas = 0;
int PlayerControl::qtdDina = 0;
bool PlayerControl::atirando = false;
bool PlayerControl::atirandoFireBall = false;
bool PlayerControl::explodindoDina = false;
bool PlayerControl::temUmaLife = false;
bool PlayerControl::tirandoLife = false;
bool PlayerControl::peganoFogo = false;

// The order matters: the flags and stocks are cleared first, since CarregarPerks may then grant a
// life shield, dynamite or grenades, and the counters are written last so that they show those
// grants.
void PlayerControl::Start() {
  engine::Time::SetTimeScale(1);
  emissor = engine::FindObjectOfType<SoundManager>();
  fm = engine::FindObjectOfType<FadeManager>();
  cs = engine::FindObjectOfType<CameraShake>();
  rb = GetComponent<engine::Rigidbody2D>();
  tocandoCima = tocandoBaixo = tocandoEsquerda = tocandoDireita = false;
  tirandoLife = peganoFogo = atirando = atirandoFireBall = explodindoDina = temUmaLife = false;
  DesativadorShield::isShield = false;
  qtdGranadas = 0;
  qtdDina = 0;
  CarregarAprimoramentos();
  CarregarPerks();
  AtualizarQtdGranada();
}

// Reads fireRate while it still holds the base interval, so it must run before Atirar begins to
// count that field down. With a base of 0.12 and FireRate level 3, auxTimer becomes 0.09 s; ammo
// level 2 gives 200 energy. The speed level is added onto veloMovimento itself, so a second call
// would add it again.
void PlayerControl::CarregarAprimoramentos() {
  auxTimer = fireRate - 0.01f * static_cast<float>(Chaves::FireRate.Ler());
  veloCarreg = 1 + 0.15f * static_cast<float>(Chaves::carregamento.Ler());
  refenergiaTiro = energiaAtual = static_cast<float>(100 + 50 * Chaves::ammo.Ler());
  veloMovimento = veloMovimento + static_cast<float>(Chaves::speed.Ler());
}

void PlayerControl::Update() {
  // Movement is written straight to the position, so any velocity picked up from a collision is
  // cleared each frame or the ship would drift.
  if (rb) rb->SetVelocity({0, 0});
  ControladorMovimento();
  // Recharges while firing too: 15 units a second at carregamento level 0, 19.5 at level 2. The
  // last step may end slightly above the full value.
  if (energiaAtual < refenergiaTiro) energiaAtual += engine::Time::deltaTime() * 15 * veloCarreg;
  if (atirando) Atirar();
  if (engine::Input::GetKeyDown(engine::Key::G)) LancarGranada();
  if (engine::Input::GetKeyDown(engine::Key::H)) ExplodirDina();
  if (engine::Input::GetKeyDown(engine::Key::Space)) ApertouAtirar();
}

void PlayerControl::FixedUpdate() { AtualizarBarraEnergia(); }

// The slider gets a fraction of the full energy. It can dip just below 0, as the last shot may
// overdraw: -5 of 100 gives -0.05.
void PlayerControl::AtualizarBarraEnergia() {
  if (slEnergia) slEnergia->SetValue(energiaAtual / refenergiaTiro);
}

void PlayerControl::ControladorMovimento() {
  float h = 0, v = 0;
  if (joystick && !VelocidadeInimigos::GameOver) {
    h = joystick->Horizontal();
    v = joystick->Vertical();
  }
  // Straight up is 0 degrees and left is 90, hence the swapped arguments and the minus sign. The
  // threshold keeps the last heading when the stick is centred. Turning comes before the wall
  // checks, so a ship held against a wall can still aim at it.
  if (h * h + v * v >= 9.99999944e-11f) transform().SetRotation(std::atan2(-h, v) * 57.29578f);
  // Only the part of the motion that points into a touched wall is dropped, so the ship slides
  // along it.
  if (tocandoCima && v > 0) v = 0;
  if (tocandoEsquerda && h < 0) h = 0;
  if (tocandoBaixo && v < 0) v = 0;
  if (tocandoDireita && h > 0) h = 0;
  float dt = engine::Time::deltaTime();
  transform().SetPosition(transform().position() + engine::Vec3{h * veloMovimento * dt, v * veloMovimento * dt, 0});
}

void PlayerControl::Atirar() {
  if (VelocidadeInimigos::GameOver) return;
  // At exactly 0 a shot is still allowed and leaves -5; firing then pauses until the recharge
  // reaches 0 again. The countdown below stands still meanwhile.
  if (energiaAtual < 0) {
    ShowMuzzleFlash(false);
    return;
  }
  fireRate -= engine::Time::deltaTime();
  if (fireRate >= 0) return;
  if (cs) cs->Shake(0.2f, 1.5f, 0.6f);
  // The stored shot level picks the bullet template. The range test matters because the level
  // comes from saved data, while the list is filled separately.
  int level = Chaves::shot.Ler();
  if (level >= 0 && level < static_cast<int>(bullets.size()) && bullets[static_cast<size_t>(level)]) {
    engine::GameObject& bullet =
        engine::Instantiate(*bullets[static_cast<size_t>(level)], transform().position(), transform().rotation());
    engine::Destroy(bullet, 2);
  }
  if (emissor) emissor->PlaySound(somTiro, 1);
  ShowMuzzleFlash(true);
  energiaAtual -= 5;
  // Restarts from the full interval and drops any overshoot, so at most one shot leaves per frame
  // and intervals round up to whole frames: 0.09 s at 60 frames a second takes 6 frames, or 0.1 s.
  fireRate = auxTimer;
}

void PlayerControl::ApertouAtirar() {
  atirando = !atirando;
  if (!atirando) ShowMuzzleFlash(false);
}

// Unlike ApertouAtirar this never switches fire on, so repeated calls are harmless.
void PlayerControl::PauseDeAtirar() {
  if (!atirando) return;
  atirando = false;
  ShowMuzzleFlash(false);
}

void PlayerControl::ShowMuzzleFlash(bool shown) {
  if (MuzzleFlash) MuzzleFlash->SetActive(shown);
}

// Tags other than the four walls change nothing, which lets the collision callbacks pass in
// whatever was touched.
void PlayerControl::SetWallFlag(const std::string& tag, bool touching) {
  if (tag == Tags::cima) tocandoCima = touching;
  else if (tag == Tags::baixo) tocandoBaixo = touching;
  else if (tag == Tags::esquerda) tocandoEsquerda = touching;
  else if (tag == Tags::direita) tocandoDireita = touching;
}

void PlayerControl::OnCollisionEnter2D(engine::Collision2D& collision) {
  const std::string& tag = collision.gameObject().tag();
  SetWallFlag(tag, true);
  // Walls come through here as well; PegarPickUp has no branch for their tags and leaves them
  // alone.
  if (tag == Tags::Inimigo || tag == Tags::boss || tag == Tags::virusProtetor) RegraDeDano();
  else PegarPickUp(collision.gameObject());
}

void PlayerControl::OnTriggerEnter2D(engine::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  if (tag == Tags::easter) PlayGamesScript::LiberarConquista(GPGSIds::achievement_a_secret_message);
  if (tag == Tags::virusProtetor) {
    RegraDeDano();
  } else if (tag == Tags::miniboss || tag == Tags::virusPortal) {
    // These end runs through their own components; here they can only use up a life shield.
    if (!DesativadorShield::isShield && !peganoFogo && temUmaLife && !tirandoLife) StartRoutine(TirarVida());
  }
}

// The checks run from cheapest protection to death. While TirarVida is running temUmaLife is still
// true, so further touches end at the inner test instead of reaching GameOver.
void PlayerControl::RegraDeDano() {
  if (VelocidadeInimigos::GameOver) return;
  if (DesativadorShield::isShield || peganoFogo) return;
  if (temUmaLife) {
    if (!tirandoLife) StartRoutine(TirarVida());
    return;
  }
  StartRoutine(GameOver());
}

void PlayerControl::Shake(float duration, float amplitude, float frequency) {
  if (cs) cs->Shake(duration, amplitude, frequency);
}

void PlayerControl::Play(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  if (emissor) emissor->PlaySound(clip, volume);
}

engine::Routine PlayerControl::TirarVida() {
  tirandoLife = true;
  if (LifeShield) LifeShield->SetActive(false);
  if (fm) {
    fm->Fade(true, 1);
    fm->Fade(false, 1);
  }
  Shake(0.38f, 5, 1.2f);
  if (ExplosaoLife) engine::Instantiate(*ExplosaoLife, transform().position() + offSet, 0);
  Play(somDina);
  co_await engine::Wait(0.025f);
  // Cleared only after the short wait, together with tirandoLife: clearing it earlier would let a
  // second virus touching in the same moment kill the ship.
  temUmaLife = false;
  tirandoLife = false;
}

engine::Routine PlayerControl::GameOver() {
  ShowMuzzleFlash(false);
  if (TelaGamePlay) TelaGamePlay->SetActive(false);
  // Set before the first wait, so later touches return early in RegraDeDano and cannot start a
  // second death.
  VelocidadeInimigos::GameOver = true;
  Play(somGameOver);
  if (ExplosaoGameOver) engine::Destroy(engine::Instantiate(*ExplosaoGameOver, transform().position(), 0), 2.6f);
  co_await engine::Wait(2);
  Shake(0.38f, 5, 1.2f);
  Play(somExplosaoPlayer);
  // Started without being awaited, so the panel opens on time however many viruses are left to
  // sweep.
  StartRoutine(DestruirViruses());
  // Only the sprite turns transparent; the object stays active while this routine and the sweep
  // still run on it.
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color(1, 1, 1, 0);
  co_await engine::Wait(1.3f);
  if (TelaGameOver) TelaGameOver->SetActive(true);
}

engine::Routine PlayerControl::DestruirViruses() {
  // The sweep lasts many frames and a virus may be destroyed before its turn, so the lists hold
  // Refs, which are tested again when reached. Viruses that appear after the lists are filled are
  // not swept.
  std::vector<engine::Ref<engine::GameObject>> viruses, protectors;
  for (engine::GameObject* o : engine::FindGameObjectsWithTag(Tags::Inimigo)) viruses.emplace_back(o);
  for (engine::GameObject* o : engine::FindGameObjectsWithTag(Tags::virusProtetor)) protectors.emplace_back(o);
  if (engine::GameObject* boss = engine::FindWithTag(Tags::boss))
    if (auto* removivel = boss->GetComponent<BossRemovivel>()) removivel->MorteBoss();
  for (auto* list : {&viruses, &protectors}) {
    for (auto& ref : *list) {
      engine::GameObject* o = ref.get();
      if (!o) continue;
      if (auto* death = o->GetComponent<MatadorInimigos>()) death->DestruirGameOver();
      co_await engine::Wait(0.01f);
    }
  }
}

// Sets the same flag as a death but skips the GameOver routine, so a touch after the win cannot
// kill the ship.
void PlayerControl::GanhouBossMode() {
  VelocidadeInimigos::GameOver = true;
  ShowMuzzleFlash(false);
  if (TelaGamePlay) TelaGamePlay->SetActive(false);
  if (GoogleAd* banner = GoogleAd::Instance()) banner->ShowBannerAd();
  if (TelaGameOver) TelaGameOver->SetActive(true);
}

void PlayerControl::OnCollisionExit2D(engine::Collision2D& collision) {
  SetWallFlag(collision.gameObject().tag(), false);
}

void PlayerControl::RegisterStatics() {
  engine::RunState::Add("PlayerControl.qtdGranadas", &qtdGranadas);
  engine::RunState::Add("PlayerControl.qtdDina", &qtdDina);
  engine::RunState::Add("PlayerControl.atirando", &atirando);
  engine::RunState::Add("PlayerControl.atirandoFireBall", &atirandoFireBall);
  engine::RunState::Add("PlayerControl.explodindoDina", &explodindoDina);
  engine::RunState::Add("PlayerControl.temUmaLife", &temUmaLife);
  engine::RunState::Add("PlayerControl.tirandoLife", &tirandoLife);
  engine::RunState::Add("PlayerControl.peganoFogo", &peganoFogo);
}

}  // namespace swarmfire
