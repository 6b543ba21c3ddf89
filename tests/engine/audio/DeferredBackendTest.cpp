// The sound device opened on a helper thread: what the game asked for meanwhile, and a device
// that never opens.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Remembers every call, in order.
class CallLog final : public AudioBackend {
 public:
  struct Voice {
    std::string clip;
    float volume;
    bool loop, stopped = false;
  };
  // Only plays, pauses and master volume go into calls. Volume changes and stops are kept in the
  // voice itself. The id is the index into voices, so the first sound gets 0.
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override {
    calls.push_back("play " + clip.name());
    voices.push_back({clip.name(), volume, loop});
    return static_cast<VoiceId>(voices.size() - 1);
  }
  void SetVolume(VoiceId v, float volume) override { voices.at(static_cast<size_t>(v)).volume = volume; }
  void Stop(VoiceId v) override { voices.at(static_cast<size_t>(v)).stopped = true; }
  void SetPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void SetMasterVolume(float volume) override { calls.push_back("master " + std::to_string(volume)); }
  std::string driver() const override { return "log"; }
  std::vector<std::string> calls;
  std::vector<Voice> voices;
};

std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
  return AudioClip::Create(name, 1, 1000, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 1));
}

// Polls until the helper has finished (or a generous time has passed).
void WaitOpen(DeferredAudioBackend& backend) {
  // Gives up quietly after 2000 rounds of at least 1 ms, so callers must check driver()
  // afterwards.
  for (int i = 0; i < 2000 && backend.driver() == "opening"; ++i) {
    backend.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(DeferredAudioBackend, SoundsAskedForWhileOpeningStartOnceOpen) {
  std::promise<void> gate;
  CallLog* log = nullptr;
  DeferredAudioBackend deferred([&] {
    // Holds the helper thread until the test opens the gate, so the requests below surely arrive
    // while the device is still opening. A promise hands out its future once, so this function may
    // run only once.
    gate.get_future().wait();
    auto owned = std::make_unique<CallLog>();
    log = owned.get();
    return std::unique_ptr<AudioBackend>(std::move(owned));
  });
  auto music = Clip("music", 10), shot = Clip("shot", 10), blip = Clip("blip", 0.001f), stopped = Clip("stopped", 10);
  AudioClip bare("bare", 1, 1000, std::vector<int16_t>(10000, 1));

  deferred.Play(*shot, 1, false);  // before Start: kept as well
  deferred.Start();
  EXPECT_EQ(deferred.driver(), "opening");
  VoiceId musicId = deferred.Play(*music, 1, true);
  deferred.SetVolume(musicId, 0.25f);
  deferred.Stop(deferred.Play(*stopped, 1, false));
  deferred.Play(*blip, 1, false);  // over before the device opens
  deferred.Play(bare, 1, false);   // nobody shares it: it may be gone by then
  deferred.SetMasterVolume(0.5f);
  deferred.SetPaused(true);
  // Real time has to pass here: blip is one frame at 1000 Hz, so 1 ms long, and is over before the
  // gate opens.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  gate.set_value();
  WaitOpen(deferred);

  ASSERT_EQ(deferred.driver(), "log");
  // Master volume comes first, so no sound starts too loud, then the sounds in the order they were
  // asked for, then the pause. The stopped sound, blip and bare must not appear.
  EXPECT_EQ(log->calls, (std::vector<std::string>{"master 0.500000", "play shot", "play music", "pause"}));
  ASSERT_EQ(log->voices.size(), 2u);
  EXPECT_FLOAT_EQ(log->voices[1].volume, 0.25f);
  EXPECT_TRUE(log->voices[1].loop);
  // The id handed out while opening still reaches the sound; new ones are the device's own.
  deferred.SetVolume(musicId, 0.75f);
  deferred.Stop(musicId);
  EXPECT_FLOAT_EQ(log->voices[1].volume, 0.75f);
  EXPECT_TRUE(log->voices[1].stopped);
  // The device has given out 0 for shot and 1 for music, so its next id is 2.
  EXPECT_EQ(deferred.Play(*shot, 1, false), 2);
}

TEST(DeferredAudioBackend, ADeviceThatCannotOpenLeavesTheGameSilentWithOneWarning) {
  Log::Init("info", false);
  // A library name that does not exist makes opening fail on any machine, with or without a sound
  // card.
  Audio audio(AudioOptions{.headless = false, .channels = 8, .mixerLibrary = "libswarmfire-no-such-mixer.so.0"});
  auto clip = Clip("music", 10);
  Audio::Backend().Play(*clip, 1, true);
  // Update must be called repeatedly, as the change from "opening" to "silent" is looked for
  // between these calls.
  audio.Update();
  for (int i = 0; i < 2000 && audio.driver() == "opening"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    audio.Update();
  }
  EXPECT_EQ(audio.driver(), "silent");
  // Silence still hands out usable voice ids, so game code needs no special case. This play and
  // the Update after it must not log a second warning.
  EXPECT_NE(Audio::Backend().Play(*clip, 1, false), kNoVoice);
  audio.Update();
  int warnings = 0;
  for (const std::string& line : Log::RecentLines())
    if (line.find("sound off: libswarmfire-no-such-mixer.so.0") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST(MixerAudioBackend, AMissingLibraryIsNamed) {
  try {
    MixerAudioBackend mixer(4, "libswarmfire-no-such-mixer.so.0");
    // Reached only if the constructor did not throw. An exception of another type passes the
    // handler and fails the test too.
    ADD_FAILURE() << "opened without a library";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("libswarmfire-no-such-mixer.so.0"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace engine
