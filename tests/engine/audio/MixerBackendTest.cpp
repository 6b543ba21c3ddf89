// SDL_mixer on SDL's dummy driver: what CI machines without a sound card get.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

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

// Played from its own samples, not a copy: the clip may go while it sounds (the sanitizers check).
TEST(MixerAudioBackend, AClipInTheDeviceFormatCanGoWhilePlaying) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudioBackend mixer(4);
  auto music = AudioClip::Create("music", 2, 44100, std::vector<int16_t>(44100 * 2, 1000));
  ASSERT_NE(mixer.Play(*music, 1, true), kNoVoice);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  music.reset();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_NE(mixer.Play(AudioClip("tone", 1, 22050, std::vector<int16_t>(2205, 1000)), 1, false), kNoVoice);
}

TEST(MixerAudioBackend, DeferredClipsAreMadeWhenPlayedAndOnlyThen) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  int made = 0;
  auto clip = AudioClip::Create("later", 2, 1000, 500, std::make_shared<AudioClip::DeferredSamples>([&made] {
                                  ++made;
                                  return std::vector<int16_t>(1000, 7);
                                }));
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);  // known before any sample exists
  SilentAudioBackend silent;
  silent.Play(*clip, 1, false);
  EXPECT_EQ(made, 0);
  EXPECT_FALSE(clip->ready());
  MixerAudioBackend mixer(4);
  EXPECT_NE(mixer.Play(*clip, 1, false), kNoVoice);
  EXPECT_NE(mixer.Play(*clip, 1, false), kNoVoice);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(clip->ready());
}

}  // namespace
}  // namespace engine
