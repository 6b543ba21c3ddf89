/*
 * Drives one round of the mini game. Start resets the shared state and launches the countdown,
 * which ends by giving the ship gravity and starting the ObstaculosSpawner; from then on input
 * reaches Jump, wall collisions lead to GameOver and portal triggers to DarPonto. GameOverEaster
 * is the one-way switch of the round: it blocks jumps and points here, stops the spawner and opens
 * the obstacles' walls.
 */
#include "game/modes/ScriptPlayerEasterEgg.h"

#include <spdlog/spdlog.h>

#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Label.h"
#include "game/arcade/SoundManager.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/PlayGamesScript.h"
#include "game/modes/ObstaculosSpawner.h"
#include "game/shared/Chaves.h"
#include "game/shared/Tags.h"

namespace swarmfire {

bool ScriptPlayerEasterEgg::GameOverEaster = false;

void ScriptPlayerEasterEgg::Start() {
  gameObject().world().System<engine::PhysicsWorld>().SetGravity({0, -9.81f});
  // Static, so it would otherwise still be true from the previous round.
  GameOverEaster = false;
  emissor = engine::FindObjectOfType<SoundManager>();
  Pontos = 0;
  int skin = Chaves::skinAtual.Ler();
  // Saved data edited by hand may hold any id: the default look is better than no ship.
  if (skin < 0 || skin >= static_cast<int>(sprites.size())) {
    spdlog::warn("skin {} is not in the catalogue; the default skin is used", skin);
    skin = 0;
  }
  // The index is in range here unless sprites is empty, in which case the renderer keeps the
  // sprite it has.
  if (spr && !sprites.empty()) spr->sprite = sprites[static_cast<size_t>(skin)];
  StartRoutine(IniciarPartida());
}

engine::Routine ScriptPlayerEasterEgg::IniciarPartida() {
  // Each word takes 0.9 s shown plus 0.1 s hidden, so the four take 4 s.
  for (const char* texto : {"3!", "2!", "1!", "Go!"}) {
    if (txtCountDown) {
      txtCountDown->SetText(texto);
      txtCountDown->gameObject().SetActive(true);
    }
    Tocar(countDownSound);
    co_await engine::Wait(0.9f);
    if (txtCountDown) txtCountDown->gameObject().SetActive(false);
    co_await engine::Wait(0.1f);
  }
  // A nonzero gravity scale is also what Jump tests to know that play has begun.
  if (rb) rb->SetGravityScale(3);
  if (auto* spawner = engine::FindObjectOfType<ObstaculosSpawner>()) spawner->Iniciar();
}

void ScriptPlayerEasterEgg::Update() {
  // Began marks only the start of a touch, so a finger held down jumps once.
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) Jump();
  if (engine::FocusNavigator::Of(gameObject().world()).KeyDown(engine::Key::Space)) Jump();
}

void ScriptPlayerEasterEgg::Jump() {
  if (GameOverEaster || !rb || rb->gravityScale() == 0) return;
  Tocar(jumpSound);
  rb->SetVelocity({0, 0});
  rb->AddForce({0, jumpForce});
}

void ScriptPlayerEasterEgg::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (collision.gameObject().CompareTag(Tags::wall)) GameOver();
}

void ScriptPlayerEasterEgg::OnTriggerEnter2D(engine::Collider2D& other) {
  // The secret message counts as found however the ship gets there, as in the runs.
  if (other.gameObject().CompareTag(Tags::easter)) PlayGamesScript::LiberarConquista(GPGSIds::achievement_a_secret_message);
  if (other.gameObject().CompareTag(Tags::portal)) DarPonto();
}

void ScriptPlayerEasterEgg::GameOver() {
  // The ship may touch more walls after the end; the first contact settles the score.
  if (GameOverEaster) return;
  GameOverEaster = true;
  Tocar(gameOverSound);
  if (txtPontoGameOver) txtPontoGameOver->SetText(std::to_string(Pontos));
  if (TelaGameOver) TelaGameOver->SetActive(true);
  if (TelaGamePlay) TelaGamePlay->SetActive(false);
}

void ScriptPlayerEasterEgg::DarPonto() {
  // Gaps crossed after the end add nothing.
  if (GameOverEaster) return;
  Tocar(scoreSound);
  ++Pontos;
  if (txtPontosGamePlay) txtPontosGamePlay->SetText(std::to_string(Pontos));
}

void ScriptPlayerEasterEgg::Tocar(const Clip& clip) {
  if (emissor) emissor->PlaySound(clip, 1);
}

void ScriptPlayerEasterEgg::RegisterStatics() {
  engine::RunState::Add("ScriptPlayerEasterEgg.GameOverEaster", &GameOverEaster);
  // Pontos belongs to the ship object, so it is looked up at every read; with no ship it reads 0.
  engine::RunState::Add("ScriptPlayerEasterEgg.Pontos", []() -> engine::RunStateValue {
    auto* player = engine::FindObjectOfType<ScriptPlayerEasterEgg>();
    return player ? player->Pontos : 0;
  });
}

}  // namespace swarmfire
