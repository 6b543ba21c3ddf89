// SDL_mixer on SDL's dummy driver: what CI machines without a sound card get.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"

namespace engine {
namespace {

TEST(MixerAudioBackend, MissingDeviceFallsBackToTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MixerAudioBackend mixer(8);
  EXPECT_EQ(mixer.driver(), "dummy");

  AudioClip clip("tone", 1, 22050, std::vector<int16_t>(22050, 1000));
  VoiceId first = mixer.Play(clip, 1, false);
  ASSERT_NE(first, kNoVoice);
  mixer.Stop(first);
  // The channel is reused; the old id no longer reaches it.
  VoiceId second = mixer.Play(clip, 1, true);
  ASSERT_NE(second, kNoVoice);
  EXPECT_NE(first, second);
  mixer.Stop(first);
  mixer.SetVolume(first, 0);
  mixer.Stop(second);
  EXPECT_EQ(mixer.Play(AudioClip("empty", 1, 100, {}), 1, false), kNoVoice);
}

}  // namespace
}  // namespace engine
