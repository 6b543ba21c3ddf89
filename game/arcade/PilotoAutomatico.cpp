#include "game/arcade/PilotoAutomatico.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Slider.h"
#include "game/arcade/DesativadorShield.h"
#include "game/arcade/PlayerControl.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/shared/Tags.h"

namespace swarmfire {

namespace {
constexpr float kRaioNave = 0.4f, kRaioVirus = 0.36f;
constexpr float kToque = kRaioNave + kRaioVirus + 0.25f;  // with a margin for the viruses' jostling
constexpr float kAlcanceTiro = 12;
constexpr float kLinhaDeTiro = 0.4f;  // half the width of what a shot hits
constexpr float kPertoDemais = 1.0f;  // closer than this a shot is not counted on
constexpr size_t kAlvosMirados = 6;   // nearest targets also get settings straight at them
constexpr float kIntervaloOlhada = 0.05f;  // seconds between plans
constexpr int kPassos = 8;
constexpr size_t kMaisProximos = 24;
constexpr int kDirecoes = 16;
constexpr float kIntensidades[] = {1.0f, 0.5f, 0.15f, 0.03f};  // the least is turning on the spot
constexpr float kViradas[] = {0, 1.2f, -1.2f, 3.1415927f};   // radians the plan turns by half way
constexpr float kSolturaDura = 1.5f;  // seconds a release point stays dangerous
constexpr float kPertoParaEspecial = 5.25f;  // viruses this close are worth a grenade
constexpr float kFogoDura = 1.25f;           // seconds of a full fire-boost bar
constexpr float kFolgaProtecao = 0.2f;       // protection is trusted until this long before it ends
constexpr float kValorProtecao = 2.0f;       // worth of a protecting pickup against any other
constexpr std::string_view kInimigos[] = {Tags::Inimigo, Tags::virusPortal, Tags::miniboss, Tags::virusProtetor,
                                          Tags::boss};

float Distancia2(engine::Vec2 a, engine::Vec2 b) {
  engine::Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

// The least squared length of a vector going linearly from `a` to `b`.
float MaisPerto2(engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 e = b - a;
  const float ee = e.x * e.x + e.y * e.y;
  const float t = ee > 0 ? std::clamp(-(a.x * e.x + a.y * e.y) / ee, 0.0f, 1.0f) : 0.0f;
  const engine::Vec2 p = a + e * t;
  return p.x * p.x + p.y * p.y;
}

// The wall's face towards the arena along one axis: its centre less half its thickness.
float Face(std::string_view tag, bool vertical, float sign, float fallback) {
  engine::GameObject* wall = engine::FindWithTag(tag);
  if (!wall) return fallback;
  float half = 0;
  if (auto* box = wall->GetComponent<engine::BoxCollider2D>()) half = (vertical ? box->size().y : box->size().x) * 0.5f;
  engine::Vec3 p = wall->transform().position();
  return (vertical ? p.y : p.x) - sign * half;
}
}  // namespace

void PilotoAutomatico::Start() {
  minimo_ = {Face(Tags::esquerda, false, -1, minimo_.x), Face(Tags::baixo, true, -1, minimo_.y)};
  maximo_ = {Face(Tags::direita, false, 1, maximo_.x), Face(Tags::cima, true, 1, maximo_.y)};
  if (auto* ship = GetComponent<PlayerControl>()) velocidadeNave_ = ship->veloMovimento;
}

engine::Vec2 PilotoAutomatico::Dentro(engine::Vec2 p) const {
  return {std::clamp(p.x, minimo_.x + kRaioNave, maximo_.x - kRaioNave),
          std::clamp(p.y, minimo_.y + kRaioNave, maximo_.y - kRaioNave)};
}

void PilotoAutomatico::Perceber(engine::Vec2 aqui) {
  viruses_.clear();
  alvos_.clear();
  const float agora = static_cast<float>(engine::World::Current()->clock().time);
  std::erase_if(solturas_, [agora](const Soltura& s) { return agora - s.quando > kSolturaDura; });
  std::swap(vistos_, vistosAntes_);
  vistos_.clear();
  nadaPerto_ = true;
  for (std::string_view tag : kInimigos)
    for (engine::GameObject* virus : engine::ObjectsWithTag(tag)) {
      engine::Vec2 p = virus->transform().position().xy();
      nadaPerto_ = nadaPerto_ && Distancia2(p, aqui) >= kPertoParaEspecial * kPertoParaEspecial;
      vistos_.push_back(virus);
      // One not there at the last look has just been let out of a cluster.
      if (!vistosAntes_.empty() && !std::binary_search(vistosAntes_.begin(), vistosAntes_.end(), virus))
        solturas_.push_back({p, agora});
      viruses_.push_back(p);
      if (Distancia2(p, aqui) < kAlcanceTiro * kAlcanceTiro) alvos_.push_back(p);
    }
  std::sort(vistos_.begin(), vistos_.end());
  // Only the nearest can reach the ship within the moment looked ahead.
  if (viruses_.size() > kMaisProximos) {
    std::nth_element(viruses_.begin(), viruses_.begin() + kMaisProximos, viruses_.end(),
                     [aqui](engine::Vec2 a, engine::Vec2 b) { return Distancia2(a, aqui) < Distancia2(b, aqui); });
    viruses_.resize(kMaisProximos);
  }
}

float PilotoAutomatico::Mira(engine::Vec2 stick, engine::Vec2 aqui) const {
  const float comprimento = stick.Length();
  if (comprimento <= 0) return 0;
  const engine::Vec2 frente = stick / comprimento;
  float melhor = 0;
  for (engine::Vec2 a : alvos_) {
    // A hit when the virus sits across the line of fire, nearer ones first.
    engine::Vec2 ate = a - aqui;
    float adiante = ate.x * frente.x + ate.y * frente.y;
    float deLado = std::abs(ate.x * frente.y - ate.y * frente.x);
    if (adiante > 0 && deLado < kLinhaDeTiro) melhor = std::max(melhor, 1 / (1 + 0.1f * adiante));
  }
  return melhor;
}

float PilotoAutomatico::Pontuar(engine::Vec2 stick, engine::Vec2 depois, engine::Vec2 aqui) const {
  // Play the moment forward: the ship holds the stick, each virus heads for where the ship is.
  const float dt = horizonte / kPassos;
  const float passoNave = velocidadeNave_ * dt, passoVirus = velocidadeVirusSuposta * dt;
  const float alcance2 = (kToque + passoNave + passoVirus) * (kToque + passoNave + passoVirus);
  simulados_ = viruses_;
  engine::Vec2 nave = aqui;
  float pontos = 0;
  int tiros = tirosDisponiveis_;
  for (int passo = 1; passo <= kPassos; ++passo) {
    // Half way the plan may turn, so it can curve round a crowd; shots fly where it points.
    const engine::Vec2 agora = passo * 2 <= kPassos ? stick : depois;
    const float comprimento = agora.Length();
    const engine::Vec2 frente = comprimento > 0 ? agora / comprimento : engine::Vec2{};
    const engine::Vec2 naveAntes = nave;
    nave = Dentro(nave + agora * passoNave);
    // A shot a step takes the nearest virus on the line of fire.
    if (tiros > 0 && comprimento > 0) {
      size_t atingido = simulados_.size();
      float maisPerto = kAlcanceTiro;
      for (size_t i = 0; i < simulados_.size(); ++i) {
        engine::Vec2 ate = simulados_[i] - nave;
        float adiante = ate.x * frente.x + ate.y * frente.y;
        if (adiante > kPertoDemais && adiante < maisPerto && std::abs(ate.x * frente.y - ate.y * frente.x) < kLinhaDeTiro) {
          maisPerto = adiante;
          atingido = i;
        }
      }
      if (atingido < simulados_.size()) {
        simulados_[atingido] = simulados_.back();
        simulados_.pop_back();
        --tiros;
        pontos += pesoMira;
      }
    }
    antes_ = simulados_;
    for (engine::Vec2& v : simulados_) {
      engine::Vec2 ate = nave - v;
      float d = ate.Length();
      if (d > 1e-4f) v += ate * (std::min(passoVirus, d) / d);
    }
    float maisPerto2 = std::numeric_limits<float>::max();
    for (engine::Vec2 v : simulados_) maisPerto2 = std::min(maisPerto2, Distancia2(nave, v));
    // A touch counts anywhere along the step, not only at its end: ship and virus can pass
    // through each other between two samples when they end it within a step's reach.
    if (maisPerto2 >= kToque * kToque && maisPerto2 < alcance2)
      for (size_t i = 0; i < simulados_.size(); ++i)
        maisPerto2 = std::min(maisPerto2, MaisPerto2(naveAntes - antes_[i], nave - simulados_[i]));
    // Touching sooner is worse than touching later; where viruses were just let out, more follow.
    // While the ship is untouchable a touch costs nothing.
    for (const Soltura& s : solturas_) maisPerto2 = std::min(maisPerto2, Distancia2(nave, s.onde));
    if (maisPerto2 < kToque * kToque && dt * static_cast<float>(passo) > protegido_)
      pontos -= 100.0f * static_cast<float>(kPassos + 1 - passo);
  }
  // Where it leads: the crowd closing in, the walls, the middle.
  for (engine::Vec2 v : simulados_) pontos -= std::exp(-(std::sqrt(Distancia2(nave, v)) - kToque) / distanciaPerigo);
  for (float folga : {nave.x - minimo_.x, maximo_.x - nave.x, nave.y - minimo_.y, maximo_.y - nave.y})
    pontos -= pesoParede * std::exp(-folga / 1.5f);
  engine::Vec2 meio = (minimo_ + maximo_) * 0.5f, metade = (maximo_ - minimo_) * 0.5f;
  float ex = (nave.x - meio.x) / metade.x, ey = (nave.y - meio.y) / metade.y;
  pontos -= pesoMeio * (ex * ex + ey * ey);
  // A pickup is worth the detour, as much as ProcurarPickUp judged it.
  if (temPickUp_) pontos += pesoPickUp * valorPickUp_ * std::exp(-std::sqrt(Distancia2(nave, pickUp_)) / 3);
  // Near-ties go to the setting already chosen: another has to beat it by a margin that grows
  // with how different it is, which keeps the ship from twitching between equals.
  pontos -= 0.3f * (stick - stick_).Length();
  return pontos;
}

void PilotoAutomatico::Planejar(engine::Vec2 aqui) {
  Perceber(aqui);
  ProcurarPickUp(aqui);
  if (auto* nave = GetComponent<PlayerControl>()) {
    tirosDisponiveis_ = static_cast<int>(nave->energiaAtual / 5) + 1;
    velocidadeNave_ = nave->veloMovimento;  // the fire boost makes it faster
    // The shield's bar and the fire boost's show how long the ship stays untouchable.
    protegido_ = DesativadorShield::isShield ? DesativadorShield::timer : 0;
    if (PlayerControl::peganoFogo && nave->slFire && nave->slFire->gameObject().activeSelf())
      protegido_ = std::max(protegido_, nave->slFire->value() * kFogoDura);
    protegido_ -= kFolgaProtecao;
  }
  // A fan of directions, plus one straight at each of the nearest targets.
  direcoes_.clear();
  for (int i = 0; i < kDirecoes; ++i) {
    float angulo = static_cast<float>(i) * (6.2831853f / kDirecoes);
    direcoes_.push_back({std::cos(angulo), std::sin(angulo)});
  }
  const size_t mirados = std::min(kAlvosMirados, alvos_.size());
  std::partial_sort(alvos_.begin(), alvos_.begin() + static_cast<std::ptrdiff_t>(mirados), alvos_.end(),
                    [aqui](engine::Vec2 a, engine::Vec2 b) { return Distancia2(a, aqui) < Distancia2(b, aqui); });
  for (size_t i = 0; i < mirados; ++i)
    if (Distancia2(alvos_[i], aqui) > 1e-4f) direcoes_.push_back((alvos_[i] - aqui).Normalized());
  float melhorPontos = -std::numeric_limits<float>::max();
  for (engine::Vec2 direcao : direcoes_)
    for (float intensidade : kIntensidades)
      for (float virada : kViradas) {
        // The turn, if any, runs at full speed: a slow first half is aiming.
        const float c = std::cos(virada), sn = std::sin(virada);
        const engine::Vec2 primeiro = direcao * intensidade;
        const engine::Vec2 depois = virada == 0 ? primeiro : engine::Vec2{direcao.x * c - direcao.y * sn, direcao.x * sn + direcao.y * c};
        float pontos = Pontuar(primeiro, depois, aqui);
        if (pontos > melhorPontos) {
          melhorPontos = pontos;
          stick_ = primeiro;
        }
      }
}

void PilotoAutomatico::Update() {
  if (SpawnerInimigos::isTutorial)
    if (auto* spawner = engine::FindObjectOfType<SpawnerInimigos>()) spawner->FecharTuto();
  proximaOlhada_ -= engine::Time::unscaledDeltaTime();
  if (proximaOlhada_ <= 0) {
    proximaOlhada_ = kIntervaloOlhada;
    Planejar(transform().position().xy());
  }
  engine::Input::SetScriptStick(stick_);
  // Every shot costs energy that recharges slowly: fire only with a virus ahead.
  const bool atirar = !VelocidadeInimigos::GameOver && Mira(stick_, transform().position().xy()) > 0;
  if (atirar != PlayerControl::atirando)
    if (auto* nave = GetComponent<PlayerControl>()) nave->ApertouAtirar();
  UsarEspeciais(transform().position().xy());
}

void PilotoAutomatico::UsarEspeciais(engine::Vec2 aqui) {
  esperaEspecial -= engine::Time::deltaTime();
  if (esperaEspecial > 0 || VelocidadeInimigos::GameOver) return;
  auto* ship = GetComponent<PlayerControl>();
  if (!ship || (PlayerControl::qtdGranadas <= 0 && PlayerControl::qtdDina <= 0)) return;
  int virusPerto = 0;
  for (std::string_view tag : kInimigos)
    for (engine::GameObject* virus : engine::ObjectsWithTag(tag))
      virusPerto += Distancia2(virus->transform().position().xy(), aqui) < kPertoParaEspecial * kPertoParaEspecial;
  // A charge goes off where the ship will be, so it waits for a crowd; a grenade for anyone close.
  if (virusPerto >= 5 && PlayerControl::qtdDina > 0 && !PlayerControl::explodindoDina) {
    ship->ExplodirDina();
    esperaEspecial = 2;
  } else if (virusPerto >= 1 && PlayerControl::qtdGranadas > 0) {
    ship->LancarGranada();
    esperaEspecial = 1;
  }
}

void PilotoAutomatico::ProcurarPickUp(engine::Vec2 aqui) {
  // What keeps the ship alive is worth a detour among viruses; the rest only with none close.
  struct Tipo {
    std::string_view tag;
    bool protege;
  };
  constexpr Tipo kTipos[] = {{Tags::FireSpeed, true},  {Tags::shield, true},    {Tags::life, true},
                             {Tags::BombPickUp, true}, {Tags::FireBall, false}, {Tags::Granada, false},
                             {Tags::ammo, false},      {Tags::Dina, false}};
  temPickUp_ = false;
  float melhor = 0;
  for (const Tipo& tipo : kTipos) {
    const float valor = tipo.protege ? kValorProtecao : (nadaPerto_ ? 1.0f : 0.0f);
    if (valor <= 0) continue;
    for (engine::GameObject* p : engine::ObjectsWithTag(tipo.tag)) {
      const engine::Vec2 onde = p->transform().position().xy();
      const float atrativo = valor * std::exp(-std::sqrt(Distancia2(onde, aqui)) / 3);
      if (atrativo > melhor) {
        melhor = atrativo;
        pickUp_ = onde;
        valorPickUp_ = valor;
        temPickUp_ = true;
      }
    }
  }
}

}  // namespace swarmfire
