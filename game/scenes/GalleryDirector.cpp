/*
 * Keeps the sample screen in motion from one Update: music first, then keys, the ship, the
 * spinning and orbiting objects, the bar and last the camera's shake. The scene hands over its
 * objects as Refs, tested before use, so a missing one only stops its own part. Shake merely
 * raises a level, which Update fades and passes to the camera.
 */
#include "game/scenes/GalleryDirector.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/SpriteTrail.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/scenes/GameArt.h"

namespace swarmfire {

using namespace engine;

namespace {
constexpr float kShipSpeed = 5;
// A full shake of 1 is gone in 0.5 seconds, the regular 0.6 pulse in 0.3.
constexpr float kShakeFade = 2;  // gain lost per second
const Vec2 kArenaHalf{8.4f, 4.6f};
}  // namespace

void GalleryDirector::Start() { StartRoutine(PulseShakes()); }

Routine GalleryDirector::PulseShakes() {
  for (;;) {
    co_await Wait(3.0f);
    Shake(0.6f);
  }
}

// Takes the larger, so shakes never add up and a weak one can't cut a strong one short.
void GalleryDirector::Shake(float strength) { shake_ = std::max(shake_, strength); }

void GalleryDirector::NextTrail() {
  if (!ship) return;
  // An empty list is skipped, since the step wraps with a modulo by its size: after 7 of 8 comes
  // 0.
  if (auto* trail = ship->GetComponent<SpriteTrail>(); trail && !trail->presets.empty())
    trail->SetPreset((trail->presetIndex() + 1) % static_cast<int>(trail->presets.size()));
}

void GalleryDirector::SetMusic(bool on) {
  // Remembered even with no clip yet; Update reads it when the clip is ready.
  musicOn_ = on;
  if (AudioSource* m = music.get()) {
    if (!on) m->Stop();
    else if (m->clip) m->Play();
  }
}

void GalleryDirector::Update() {
  float dt = Time::deltaTime();
  // The music is made after the first frames are out and starts once it is ready, so neither
  // launch nor a frame waits for it.
  if (!musicClip_ && Time::frameCount() > 2) {
    musicClip_ = GameArt::Get().sound("music_menu");
    GameArt::Get().sound("explosion");
  }
  if (AudioSource* m = music.get(); m && !m->clip && musicClip_ && musicClip_->ready()) {
    m->clip = musicClip_;
    if (musicOn_) m->Play();
  }
  clock_ += dt;
  auto& keys = FocusNavigator::Of(gameObject().world());
  if (keys.KeyDown(Key::Space)) {
    Shake(1);
    if (sfx) sfx->PlayOneShot(GameArt::Get().sound("explosion"));
  }
  if (keys.KeyDown(Key::G)) NextTrail();
  if (keys.KeyDown(Key::Escape)) gameObject().world().LoadScene("Startup");

  if (GameObject* s = ship.get()) {
    Vec2 stick = joystick ? joystick->Direction() : Vec2{};
    Vec2 keys{(Input::GetKey(Key::Right) || Input::GetKey(Key::D) ? 1.0f : 0.0f) -
                  (Input::GetKey(Key::Left) || Input::GetKey(Key::A) ? 1.0f : 0.0f),
              (Input::GetKey(Key::Up) || Input::GetKey(Key::W) ? 1.0f : 0.0f) -
                  (Input::GetKey(Key::Down) || Input::GetKey(Key::S) ? 1.0f : 0.0f)};
    // The stick wins over the keys. Keys are normalised, so a diagonal (1, 1) becomes (0.71, 0.71)
    // and is no faster than a straight line.
    Vec2 move = stick.Length() > 0 ? stick : keys.Normalized();
    Vec3 p = s->transform().position();
    Vec2 next = p.xy() + move * (kShipSpeed * dt);
    s->transform().SetPosition({Clamp(next.x, -kArenaHalf.x, kArenaHalf.x), Clamp(next.y, -kArenaHalf.y, kArenaHalf.y), p.z});
    // Below this the ship keeps its last heading instead of turning to a zero direction.
    if (move.Length() > 0.1f) s->transform().SetUp(move);
    if (Label* l = stickLabel.get()) l->SetText(fmt::format("stick {:+.2f} {:+.2f}", stick.x, stick.y));
  }
  for (auto& ref : spinners)
    if (GameObject* o = ref.get()) o->transform().SetLocalRotation(o->transform().localRotation() + 40 * dt);
  for (size_t i = 0; i < orbiters.size(); ++i)
    if (GameObject* o = orbiters[i].get()) {
      // Half a turn between neighbours keeps two orbiters opposite each other on the ellipse.
      float a = clock_ * 2.2f + static_cast<float>(i) * 3.14159f;
      o->transform().SetLocalPosition({std::cos(a) * 1.1f, std::sin(a) * 0.7f, 0});
    }
  if (UiImage* b = bar.get()) b->SetFillAmount(0.5f + 0.5f * std::sin(clock_ * 1.3f));
  if (CameraNoise* n = noise.get()) {
    shake_ = std::max(0.0f, shake_ - kShakeFade * dt);
    n->amplitudeGain = shake_;
    n->frequencyGain = 0.5f + shake_;
  }
}

}  // namespace swarmfire
