// Camera shake, white fade, one-shot sounds and the size pulse.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/UiImage.h"
#include "game/arcade/AlteradorDeTamanho.h"
#include "game/arcade/CameraShake.h"
#include "game/arcade/FadeManager.h"
#include "game/arcade/SoundManager.h"
#include "game/frontend/MuteSwitch.h"
#include "game/shared/Chaves.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

// Checks what the player sees and hears as feedback by reading the values the components write:
// noise gains, image alpha, audio voices and object scale. Each test wires a component to its
// output, steps once to start it, triggers an effect and then counts 0.02 s steps against the
// effect's duration. The comfort levels and the sound switch are shared state outside the
// components, so tests set them before the effect they should influence.
struct Shake {
  CameraShake& shake;
  engine::CameraNoise& noise;
};

// A run's shake: the component and the noise of the virtual camera it drives.
Shake ShakeRig(engine::World& world) {
  GameObject& cam = world.CreateObject("vcam");
  cam.AddComponent<engine::VirtualCamera>();
  auto& noise = cam.AddComponent<engine::CameraNoise>();
  auto& shake = world.CreateObject("shake").AddComponent<CameraShake>();
  // The shake reaches the noise through this camera, so the noise must sit on the same object.
  shake.VirtualCamera = cam.GetComponent<engine::VirtualCamera>();
  // Both are references to components the world owns, valid only as long as their objects live.
  return {shake, noise};
}

TEST_F(ArcadeTest, ShotShakeReplacesAStrongerOne) {
  auto [shake, noise] = ShakeRig(world);
  Step();
  shake.Shake(0.38f, 5, 1.2f);
  Step(5);
  EXPECT_EQ(noise.amplitudeGain, 5);
  // 0.1 s into a shake of 0.38 s: the weaker one takes over at once instead of waiting or adding
  // up.
  shake.Shake(0.2f, 1.5f, 0.6f);
  Step();
  EXPECT_EQ(noise.amplitudeGain, 1.5f);
  EXPECT_EQ(noise.frequencyGain, 0.6f);
  // Seventeen steps, 0.34 s, since the strong shake began. It would still be running, so an
  // amplitude of 0 proves it was dropped.
  Step(11);  // 0.2 s later the shake is over, not back to the strong one
  EXPECT_EQ(noise.amplitudeGain, 0);
  EXPECT_EQ(shake.ShakeElapsedTime, 0);
  EXPECT_EQ(noise.frequencyGain, 0.6f);
}

TEST_F(ArcadeTest, FlashEndsExactlyClearAndAFadeInEndsExactlyWhite) {
  auto& image = world.CreateObject("white").AddComponent<engine::UiImage>();
  auto& fade = world.CreateObject("fade").AddComponent<FadeManager>();
  fade.img = &image;
  // Holds before any Step: the instance is known as soon as the component is added.
  EXPECT_EQ(FadeManager::Instance(), &fade);
  Step();
  fade.Fade(true, 1);
  // Replaces the fade-in of the line above before it has run a step, and starts from full white
  // rather than from the image's current alpha.
  fade.Fade(false, 1);
  Step();
  EXPECT_GT(image.color.a, 0.97f);  // white at once
  Step(50);
  EXPECT_FALSE(fade.isFading);
  EXPECT_EQ(image.color.a, 0);
  fade.Fade(true, 0.5f);
  // 0.5 s in steps of 0.02 s; the extra step below covers rounding in the summed time.
  Step(25);
  Step();
  EXPECT_FALSE(fade.isFading);
  EXPECT_EQ(image.color.a, 1);
}

// The comfort settings dim what is seen and leave the timing alone: the flash still takes its
// second and the shake its duration.
TEST_F(ArcadeTest, ReducedFlashesAndShakeScaleWhatIsSeenNotHowLongItLasts) {
  const struct {
    int nivel;
    float share;
  } cases[] = {{0, 1}, {1, 0.3f}, {2, 0}, {7, 1}};
  // Level 7 is not one of the known levels and must count as the full effect.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nivel);
    Chaves::reduzirFlash.Gravar(c.nivel);
    Chaves::reduzirTremor.Gravar(c.nivel);
    auto& image = world.CreateObject("white").AddComponent<engine::UiImage>();
    auto& fade = world.CreateObject("fade").AddComponent<FadeManager>();
    fade.img = &image;
    auto [shake, noise] = ShakeRig(world);
    Step();
    fade.Fade(true, 1);
    shake.Shake(5, 2, 1);
    // 1 s: the fade is at its peak, while the shake of 5 s still runs. At level 1 that shows as
    // alpha 0.3 and amplitude 2 × 0.3 = 0.6.
    Step(50);
    EXPECT_NEAR(image.color.a, c.share, 1e-5f);
    EXPECT_FLOAT_EQ(noise.amplitudeGain, 2 * c.share);
    EXPECT_GT(shake.ShakeElapsedTime, 0);
    // One step past its second, the fade ends at every level, even at level 2 where nothing was
    // visible.
    Step();
    EXPECT_FALSE(fade.isFading);
  }
}

TEST_F(ArcadeTest, OneShotsOnlyWhileEffectSoundsAreOn) {
  GameObject& o = world.CreateObject("sound");
  auto& source = o.AddComponent<engine::AudioSource>();
  auto& sound = o.AddComponent<SoundManager>();
  auto clip = engine::AudioClip::Create("beep", 1, 1000, std::vector<int16_t>(1000, 0));
  Step();
  // The flag works opposite to its name: false keeps effects silent and true lets them play.
  MuteSwitch::isMuted = false;
  sound.PlaySound(clip, 0.5f);
  EXPECT_EQ(source.voiceCount(), 0);
  MuteSwitch::isMuted = true;
  sound.PlaySound(clip, 0.6f);
  EXPECT_EQ(source.voiceCount(), 1);
  EXPECT_FLOAT_EQ(source.volume(), 0.6f);
  sound.PlaySound(nullptr, 1);  // nothing to play: ignored
  GameObject& bare = world.CreateObject("bare");
  auto& silent = bare.AddComponent<SoundManager>();
  Step();
  silent.PlaySound(clip, 1);  // no source on its object: ignored
}

TEST_F(ArcadeTest, SizePulseStaysWithinAThirtiethOfTheBase) {
  GameObject& o = world.CreateObject("pulse");
  o.transform().SetLocalScale({3, 3, 3});
  o.AddComponent<AlteradorDeTamanho>();
  // Starting values outside the expected range, so the first sample replaces both.
  float low = 10, high = 0;
  for (int i = 0; i < 200; ++i) {
    Step();
    low = std::min(low, o.transform().localScale().x);
    high = std::max(high, o.transform().localScale().x);
  }
  // The base scale is 3, and a thirtieth of it is 0.1.
  EXPECT_NEAR(low, 2.9f, 1e-3);
  EXPECT_NEAR(high, 3.1f, 1e-3);
}

}  // namespace
}  // namespace swarmfire::testing
