/*
 * Drives audio sources through a world with simulated time and checks what reaches the sound
 * backend. The fixture installs a recording backend behind Audio, the tests play clips and step
 * frames of 0.01 s, and the recorded voices show volume, looping and stops. Voices end by the
 * world's clock, so no real sound or waiting is involved. The last test does the same with the
 * headless backend.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Mono and all zeros, as only the length matters here: 0.25 s at the default rate gives 250
// samples.
std::shared_ptr<AudioClip> Clip(float seconds, int rate = 1000) {
  return AudioClip::Create("beep", 1, rate, std::vector<int16_t>(static_cast<size_t>(seconds * static_cast<float>(rate))));
}

TEST(AudioClip, LengthComesFromFramesAndRate) {
  EXPECT_FLOAT_EQ(Clip(0.25f)->length(), 0.25f);
  // 400 samples in two channels are 200 frames, which last 2 s at 100 frames a second.
  EXPECT_FLOAT_EQ(AudioClip("stereo", 2, 100, std::vector<int16_t>(400)).length(), 2);
}

TEST(AudioClip, RejectsMalformedSamples) {
  struct Case {
    int channels, rate;
    size_t samples;
  };
  // Each case breaks a single rule: no channels, three channels although 9 samples divide evenly,
  // half a stereo frame, and a rate of zero.
  for (Case c : {Case{0, 100, 10}, Case{3, 100, 9}, Case{2, 100, 3}, Case{1, 0, 10}})
    EXPECT_THROW(AudioClip("bad", c.channels, c.rate, std::vector<int16_t>(c.samples)), std::invalid_argument)
        << c.channels << " " << c.rate << " " << c.samples;
}

// Remembers each voice's current volume and whether it was stopped.
class RecordingBackend final : public AudioBackend {
 public:
  struct Voice {
    float volume;
    bool loop, stopped = false;
  };
  // Ids count up from 1 in the order of the calls, so voices[n] in the tests is the nth sound
  // played.
  VoiceId Play(const AudioClip&, float volume, bool loop) override {
    voices[next] = {volume, loop};
    return next++;
  }
  // at() throws on an id that was never handed out, so a source using a wrong id fails the test.
  void SetVolume(VoiceId v, float volume) override { voices.at(v).volume = volume; }
  void Stop(VoiceId v) override { voices.at(v).stopped = true; }
  void SetPaused(bool) override {}
  void SetMasterVolume(float) override {}
  std::string driver() const override { return "recording"; }
  // Stopped voices stay in the map, so its size counts all Play calls so far. Indexing an id that
  // was never played would add an entry and spoil that count.
  std::map<VoiceId, Voice> voices;
  VoiceId next = 1;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    auto owned = std::make_unique<RecordingBackend>();
    // Audio takes ownership on the next line. This plain pointer stays usable for as long as audio
    // lives.
    backend = owned.get();
    audio = std::make_unique<Audio>(std::move(owned));
    source = &world.CreateObject("Speaker").AddComponent<AudioSource>();
  }
  void Run(float seconds) {
    // Adding a half rounds to the nearest frame, since a product such as 0.45 * 100 may land just
    // below 45 in floating point.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) world.Frame(0.01);
  }
  World world;
  RecordingBackend* backend;
  std::unique_ptr<Audio> audio;
  AudioSource* source;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOrForeverWhenLooping) {
  source->clip = Clip(0.5f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Run(0.45f);
  EXPECT_TRUE(source->isPlaying());
  Run(0.1f);
  EXPECT_FALSE(source->isPlaying());
  source->loop = true;
  source->Play();
  Run(5);
  EXPECT_TRUE(source->isPlaying());
  // The map is sorted by id, so its last entry is the newest voice, the looping one.
  EXPECT_TRUE(backend->voices.rbegin()->second.loop);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend->voices.rbegin()->second.stopped);
}

TEST_F(AudioSourceTest, VolumeAppliesToOneShotsStillSounding) {
  source->clip = Clip(10);
  source->loop = true;
  source->Play();                         // voice 1
  source->PlayOneShot(Clip(1), 0.5f);     // voice 2
  source->PlayOneShot(Clip(0.1f), 1);     // voice 3, over before the change
  EXPECT_EQ(source->voiceCount(), 3);
  Run(0.2f);
  source->SetVolume(0.4f);
  // A voice sounds at the source's volume times its own: 0.4 * 0.5 = 0.2 for voice 2. Voice 3
  // ended after 0.1 s, so the change no longer reaches it and it keeps its 1.0.
  EXPECT_FLOAT_EQ(backend->voices[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(backend->voices[2].volume, 0.2f);
  EXPECT_FLOAT_EQ(backend->voices[3].volume, 1.0f);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(backend->voices[2].volume, 0);
  source->SetMute(false);
  source->PlayOneShot(Clip(1), 0.5f);
  EXPECT_FLOAT_EQ(backend->voices[4].volume, 0.2f);
  // Voices 1, 2 and 4 are left; voice 3 has run out.
  EXPECT_EQ(source->voiceCount(), 3);
}

TEST_F(AudioSourceTest, DeactivationStopsEverythingItPlays) {
  source->clip = Clip(1);
  source->Play();
  source->PlayOneShot(Clip(1));
  source->gameObject().SetActive(false);
  // No frame has run since SetActive, so the stop must happen within that call.
  EXPECT_TRUE(backend->voices[1].stopped);
  EXPECT_TRUE(backend->voices[2].stopped);
  source->PlayOneShot(Clip(1));  // inactive sources stay quiet
  EXPECT_EQ(backend->voices.size(), 2u);
}

TEST_F(AudioSourceTest, ClipsAtPointPlayFromTheObjectMadeReadyBefore) {
  // Preparing twice must still leave a single holder, and playing must use that one instead of
  // making another.
  AudioSource::PrepareClipAtPoint();
  AudioSource::PrepareClipAtPoint();
  GameObject* holder = world.FindByName("One shot audio");
  ASSERT_NE(holder, nullptr);
  AudioSource::PlayClipAtPoint(Clip(0.3f), {0, 0}, 1);
  EXPECT_EQ(holder->GetComponent<AudioSource>()->voiceCount(), 1);
  int holders = 0;
  world.ForEachObject([&](GameObject& o) { holders += o.name() == "One shot audio"; });
  EXPECT_EQ(holders, 1);
}

TEST_F(AudioSourceTest, ClipsAtPointShareOneObjectAndOneVoicePerClipAndFrame) {
  auto kill = Clip(0.3f), coin = Clip(0.1f);
  AudioSource::PlayClipAtPoint(kill, {1, 2}, 0.4f);
  AudioSource::PlayClipAtPoint(kill, {3, 4}, 0.4f);  // same frame: the first voice gets louder
  AudioSource::PlayClipAtPoint(coin, {0, 0}, 2);     // volumes are capped at 1
  AudioSource::PlayClipAtPoint(kill, {5, 6}, 0.4f);  // a new voice: another clip came in between
  ASSERT_EQ(backend->voices.size(), 3u);
  EXPECT_FLOAT_EQ(backend->voices[1].volume, 0.8f);
  EXPECT_FLOAT_EQ(backend->voices[2].volume, 1);
  EXPECT_FLOAT_EQ(backend->voices[3].volume, 0.4f);
  // Voice 3 is now the latest, so both calls add to it: 0.4 + 0.9 is capped at 1 and stays there.
  AudioSource::PlayClipAtPoint(kill, {0, 0}, 0.9f);
  AudioSource::PlayClipAtPoint(kill, {0, 0}, 0.9f);
  EXPECT_FLOAT_EQ(backend->voices[3].volume, 1);
  Run(0.2f);
  AudioSource::PlayClipAtPoint(kill, {0, 0}, 0.5f);  // a later frame: a voice of its own
  EXPECT_EQ(backend->voices.size(), 4u);
  std::vector<GameObject*> holders;
  world.ForEachObject([&](GameObject& o) {
    if (o.name() == "One shot audio") holders.push_back(&o);
  });
  ASSERT_EQ(holders.size(), 1u);
  auto* shared = holders[0]->GetComponent<AudioSource>();
  EXPECT_EQ(shared->voiceCount(), 3);  // the coin has ended
  Run(0.2f);
  // After 0.4 s the first two kill voices have passed their 0.3 s. Voice 4 began 0.2 s later and
  // still sounds.
  EXPECT_EQ(shared->voiceCount(), 1);
  world.Destroy(*holders[0]);  // the scene goes: what still sounds stops
  // A frame of zero length lets no time pass, so voice 4 is stopped by the loss of its object and
  // not by reaching its end.
  world.Frame(0);
  EXPECT_TRUE(backend->voices[4].stopped);
  AudioSource::PlayClipAtPoint(kill, {0, 0}, 1);  // and the next scene gets its own object
  EXPECT_NE(world.FindByName("One shot audio"), nullptr);
  EXPECT_EQ(backend->voices.size(), 5u);
}

TEST(SilentAudio, HeadlessSourcesStillTimeTheirClips) {
  AudioOptions options;
  options.headless = true;
  Audio audio(options);
  EXPECT_EQ(audio.driver(), "silent");
  World world;
  auto& s = world.CreateObject("S").AddComponent<AudioSource>();
  s.clip = Clip(0.05f);
  s.playOnAwake = true;
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  // Ten frames make 0.1 s, twice the clip's length, so it must have ended although no device plays
  // it.
  for (int i = 0; i < 10; ++i) world.Frame(0.01);
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace engine
