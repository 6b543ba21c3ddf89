/*
 * Drives the waves as a chain: Start launches the first Horda routine, and LateUpdate launches the
 * next once all groups are out and no portal virus remains. isWaitingForWaveEnd is the handshake
 * between them, cleared when a wave begins and set when its last group has gone. HordaAtual
 * decides how many groups come and how they are picked, while velocidadeAtePortal climbs from wave
 * to wave. Both are statics that outlive the component, so Start resets them for a new run.
 */
#include "game/modes/HordaSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/net/NetworkSession.h"
#include "engine/ui/Label.h"
#include "game/arcade/SoundManager.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/modes/VirusPortalScript.h"
#include "game/online/ControladorPlayerOnline.h"

namespace swarmfire {

int HordaSpawner::HordaAtual = 0;
float HordaSpawner::velocidadeAtePortal = 1.5f;

namespace {

void Mostrar(engine::Label* label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

void Escrever(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void HordaSpawner::Start() {
  velocidadeAtePortal = veloInicial;
  emissor = engine::FindObjectOfType<SoundManager>();
  lingua = engine::System::Language();
  // Has to be 0 before the routine starts: Horda increments it first, which makes the opening wave
  // number 1.
  HordaAtual = 0;
  StartRoutine(Horda());
}

void HordaSpawner::LateUpdate() {
  if (isOnline) {
    auto* session = engine::net::NetworkSession::Current();
    // With no session nobody counts as host, so no further wave starts.
    if (!session || !session->client().IsHost()) return;
  }
  if (VelocidadeInimigos::GameOver || !isWaitingForWaveEnd) return;
  // One living portal virus is enough to hold the next wave back. The flag is tested first, so
  // this search runs only after the spawning is done.
  if (engine::FindObjectOfType<VirusPortalScript>()) return;
  StartRoutine(Horda());
}

engine::Routine HordaSpawner::Horda() {
  // Cleared before the first wait, or LateUpdate could start a second wave during this one's
  // countdown.
  isWaitingForWaveEnd = false;
  ++HordaAtual;
  LiberarConquista(HordaAtual);
  const std::string label = TextoHorda(lingua, HordaAtual);
  if (isOnline) {
    // On every co-op interface: a pause, the wave label, then a beep at each show and each hide.
    co_await engine::Wait(8);
    // The interfaces are searched for again after each wait, so one that appeared or went away
    // during the pause is handled.
    for (auto* hud : engine::FindObjectsOfType<ControladorPlayerOnline>()) Mostrar(hud->txtHordaHUD, false);
    co_await engine::Wait(0.5f);
    for (auto* hud : engine::FindObjectsOfType<ControladorPlayerOnline>()) {
      Escrever(hud->txtHordaHUD, label);
      Mostrar(hud->txtHordaHUD, true);
    }
    for (const char* count : {"3!", "2!", "1!", "Go!"}) {
      // Each count is shown for 0.75 s and hidden for 0.25 s, so the four of them take 4 s.
      for (bool shown : {true, false}) {
        Tocar(somBleep);
        for (auto* hud : engine::FindObjectsOfType<ControladorPlayerOnline>()) {
          if (shown) Escrever(hud->txtCountdownHUD, count);
          Mostrar(hud->txtCountdownHUD, shown);
        }
        co_await engine::Wait(shown ? 0.75f : 0.25f);
      }
    }
  } else {
    Escrever(txtNumeroHorda, label);
    Mostrar(txtNumeroHorda, false);
    co_await engine::Wait(0.5f);
    Mostrar(txtNumeroHorda, true);
    for (const char* count : {"3!", "2!", "1!"}) {
      Tocar(somBleep);
      Escrever(txtCountDown, count);
      Mostrar(txtCountDown, true);
      co_await engine::Wait(0.75f);
      Mostrar(txtCountDown, false);
      co_await engine::Wait(0.25f);
    }
    // Offline, "Go!" has its own sound and no pause once hidden, so this countdown lasts 3.75 s.
    Tocar(somGo);
    Escrever(txtCountDown, "Go!");
    Mostrar(txtCountDown, true);
    co_await engine::Wait(0.75f);
    Mostrar(txtCountDown, false);
  }
  somaTot = HordaAtual;
  // The wait precedes each group: at 2 s apiece, wave 3 sends its groups 2, 4 and 6 s after the
  // countdown.
  for (int i = 0; i < somaTot; ++i) {
    co_await engine::Wait(TempoSpawn);
    SpawnarGrupo();
  }
  // Raised while below the cap, so the speed may end up to one step above it.
  if (velocidadeAtePortal < veloMax) velocidadeAtePortal += 0.05f;
  // Must stay the last step. Set any earlier, LateUpdate could find the field empty between two
  // groups and start the next wave.
  isWaitingForWaveEnd = true;
}

void HordaSpawner::SpawnarGrupo() {
  const int models = static_cast<int>(waveModels.size());
  if (models == 0) return;
  const int index = EscolherGrupo(HordaAtual, models);
  if (isOnline) {
    // Online the group is found by name, so the index has to fit the numbering of the
    // "Enemys/Horda" objects; waveModels only supplies the count.
    if (auto* session = engine::net::NetworkSession::Current())
      session->InstantiateRoomObject("Enemys/Horda " + std::to_string(index), {0, 0, 0}, 0);
    return;
  }
  // A null entry sends nothing but still uses up its turn in the wave.
  if (const engine::Prefab* group = waveModels[static_cast<size_t>(index)])
    gameObject().world().Instantiate(*group, std::nullopt, 0.0f);
}

int HordaSpawner::EscolherGrupo(int horda, int models) {
  // With 9 models, waves 1 to 5 draw from indexes 0 to 2. Later, a roll of 90 to 99 draws from 6
  // to 8 and the rest from 0 to 8. Fewer than 7 models would leave the early range empty.
  if (horda <= 5) return engine::Random::Range(0, models - 6);
  if (engine::Random::Range(0, 100) >= 90) return engine::Random::Range(6, models);
  return engine::Random::Range(0, models);
}

std::string_view HordaSpawner::ConquistaDaHorda(int horda) {
  switch (horda) {
    case 5: return GPGSIds::achievement_5_waves;
    case 10: return GPGSIds::achievement_10_waves;
    case 15: return GPGSIds::achievement_15_waves;
    case 25: return GPGSIds::achievement_25_waves;
    case 50: return GPGSIds::achievement_true_protector;
    case 100: return GPGSIds::achievement_portal_god;
    default: return {};
  }
}

void HordaSpawner::LiberarConquista(int horda) {
  const std::string_view id = ConquistaDaHorda(horda);
  // Waves without an achievement give an empty id and stop here.
  if (!id.empty()) PlayGamesScript::LiberarConquista(id);
}

std::string HordaSpawner::TextoHorda(std::string_view lingua, int horda) {
  return (lingua == "Portuguese" ? "Horda: " : "Wave: ") + std::to_string(horda);
}

void HordaSpawner::Tocar(const std::shared_ptr<engine::AudioClip>& clip) {
  if (emissor) emissor->PlaySound(clip, 1);
}

void HordaSpawner::RegisterStatics() {
  // Registered by address, which stays valid because both are statics.
  engine::RunState::Add("HordaSpawner.HordaAtual", &HordaAtual);
  engine::RunState::Add("HordaSpawner.velocidadeAtePortal", &velocidadeAtePortal);
}

}  // namespace swarmfire
