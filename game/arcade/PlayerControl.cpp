#include "game/arcade/PlayerControl.h"

#include <cmath>

#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "game/arcade/CameraShake.h"
#include "game/arcade/FadeManager.h"
#include "game/arcade/SoundManager.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/shared/Chaves.h"
#include "game/shared/Tags.h"

namespace swarmfire {

int PlayerControl::qtdGranadas = 0;
int PlayerControl::qtdDina = 0;
bool PlayerControl::atirando = false;
bool PlayerControl::atirandoFireBall = false;
bool PlayerControl::explodindoDina = false;
bool PlayerControl::temUmaLife = false;
bool PlayerControl::tirandoLife = false;
bool PlayerControl::peganoFogo = false;

void PlayerControl::Start() {
  engine::Time::SetTimeScale(1);
  emissor = engine::FindObjectOfType<SoundManager>();
  fm = engine::FindObjectOfType<FadeManager>();
  cs = engine::FindObjectOfType<CameraShake>();
  rb = GetComponent<engine::Rigidbody2D>();
  tocandoCima = tocandoBaixo = tocandoEsquerda = tocandoDireita = false;
  tirandoLife = peganoFogo = atirando = atirandoFireBall = explodindoDina = temUmaLife = false;
  qtdGranadas = 0;
  qtdDina = 0;
  CarregarAprimoramentos();
}

void PlayerControl::CarregarAprimoramentos() {
  auxTimer = fireRate - 0.01f * static_cast<float>(Chaves::FireRate.Ler());
  veloCarreg = 1 + 0.15f * static_cast<float>(Chaves::carregamento.Ler());
  refenergiaTiro = energiaAtual = static_cast<float>(100 + 50 * Chaves::ammo.Ler());
  veloMovimento = veloMovimento + static_cast<float>(Chaves::speed.Ler());
}

void PlayerControl::Update() {
  if (rb) rb->SetVelocity({0, 0});
  ControladorMovimento();
  if (energiaAtual < refenergiaTiro) energiaAtual += engine::Time::deltaTime() * 15 * veloCarreg;
  if (atirando) Atirar();
  if (engine::Input::GetKeyDown(engine::Key::Space)) ApertouAtirar();
}

void PlayerControl::FixedUpdate() { AtualizarBarraEnergia(); }

void PlayerControl::AtualizarBarraEnergia() {
  if (slEnergia) slEnergia->SetValue(energiaAtual / refenergiaTiro);
}

void PlayerControl::ControladorMovimento() {
  float h = 0, v = 0;
  if (joystick && !VelocidadeInimigos::GameOver) {
    h = joystick->Horizontal();
    v = joystick->Vertical();
  }
  if (h * h + v * v >= 9.99999944e-11f) transform().SetRotation(std::atan2(-h, v) * 57.29578f);
  if (tocandoCima && v > 0) v = 0;
  if (tocandoEsquerda && h < 0) h = 0;
  if (tocandoBaixo && v < 0) v = 0;
  if (tocandoDireita && h > 0) h = 0;
  float dt = engine::Time::deltaTime();
  transform().SetPosition(transform().position() + engine::Vec3{h * veloMovimento * dt, v * veloMovimento * dt, 0});
}

void PlayerControl::Atirar() {
  if (VelocidadeInimigos::GameOver) return;
  if (energiaAtual < 0) {
    ShowMuzzleFlash(false);
    return;
  }
  fireRate -= engine::Time::deltaTime();
  if (fireRate >= 0) return;
  if (cs) cs->Shake(0.2f, 1.5f, 0.6f);
  int level = Chaves::shot.Ler();
  if (level >= 0 && level < static_cast<int>(bullets.size()) && bullets[static_cast<size_t>(level)]) {
    engine::GameObject& bullet =
        engine::Instantiate(*bullets[static_cast<size_t>(level)], transform().position(), transform().rotation());
    engine::Destroy(bullet, 2);
  }
  if (emissor) emissor->PlaySound(somTiro, 1);
  ShowMuzzleFlash(true);
  energiaAtual -= 5;
  fireRate = auxTimer;
}

void PlayerControl::ApertouAtirar() {
  atirando = !atirando;
  if (!atirando) ShowMuzzleFlash(false);
}

void PlayerControl::PauseDeAtirar() {
  if (!atirando) return;
  atirando = false;
  ShowMuzzleFlash(false);
}

void PlayerControl::ShowMuzzleFlash(bool shown) {
  if (MuzzleFlash) MuzzleFlash->SetActive(shown);
}

void PlayerControl::SetWallFlag(const std::string& tag, bool touching) {
  if (tag == Tags::cima) tocandoCima = touching;
  else if (tag == Tags::baixo) tocandoBaixo = touching;
  else if (tag == Tags::esquerda) tocandoEsquerda = touching;
  else if (tag == Tags::direita) tocandoDireita = touching;
}

void PlayerControl::OnCollisionEnter2D(engine::Collision2D& collision) {
  SetWallFlag(collision.gameObject().tag(), true);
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
