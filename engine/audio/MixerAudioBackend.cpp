/*
 * Plays clips through SDL_mixer, whose functions are reached through a loaded library. The
 * constructor opens the device, or the dummy driver if that fails, and throws when neither opens.
 * Play() converts a clip to the device format once, caches the result on the clip, and returns an
 * id made of a channel and that channel's generation. SetVolume() and Stop() decode the id with
 * ChannelOf(), so an id whose channel has been reused does nothing.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;

// Mixer chunks point into a buffer converted to the device format.
struct Converted {
  std::vector<uint8_t> bytes;
  Mix_Chunk* chunk = nullptr;
  decltype(&Mix_FreeChunk) free = nullptr;
  ~Converted() {
    // Runs before bytes is released. SDL_mixer stops channels still playing the chunk and frees
    // the chunk alone, as QuickLoad_RAW leaves the samples to their owner.
    if (chunk) free(chunk);
  }
};

bool OpenDevice(const MixerLibrary& mix) {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mix.OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) == 0) return true;
  // Lets the next attempt start the subsystem afresh, which is when SDL reads SDL_AUDIODRIVER.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

int Volume128(float v) {
  v = v < 0 ? 0 : v > 1 ? 1 : v;
  // Adding 0.5 rounds to the nearest step: 0.7 gives 89.6 + 0.5, so 90.
  return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

MixerAudioBackend::MixerAudioBackend(int channels, const std::string& library)
    : mix_(MixerLibrary::Load(library)) {
  if (!OpenDevice(mix_)) {
    // SDL does not fall back by itself; the dummy driver keeps timing without a device.
    static bool told = false;
    if (!told) {
      spdlog::warn("no sound device ({}); audio continues silently on SDL's dummy driver", SDL_GetError());
      told = true;
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!OpenDevice(mix_)) throw std::runtime_error(std::string("cannot open audio even silently: ") + SDL_GetError());
  }
  mix_.AllocateChannels(channels);
  generations_.assign(static_cast<size_t>(channels), 0);
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name ? name : "unknown";
  spdlog::info("audio: {} driver, {} channels", driver_, channels);
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels stop first because they read memory that the clips own.
  mix_.HaltChannel(-1);
  mix_.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
  if (voice < 0) return -1;
  auto channel = static_cast<int>(voice & 0xffff);
  auto generation = static_cast<uint32_t>(voice >> 16);
  // A different generation means a later Play() took the channel, so the old voice is gone.
  if (channel >= static_cast<int>(generations_.size()) || generations_[static_cast<size_t>(channel)] != generation)
    return -1;
  return channel;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
  // Reading samples() makes a deferred clip's samples, so its first play can take longer.
  if (clip.samples().empty()) return kNoVoice;
  // A copy made by another backend may be in a different format, so it is replaced.
  if (clip.backendOwner != this || !clip.backendData) {
    int freq = 0, chans = 0;
    Uint16 format = 0;
    mix_.QuerySpec(&freq, &format, &chans);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.sampleRate(), format,
                          static_cast<Uint8>(chans), freq) < 0) {
      spdlog::warn("sound {} cannot be converted: {}", clip.name(), SDL_GetError());
      return kNoVoice;
    }
    auto data = std::make_shared<Converted>();
    data->free = mix_.FreeChunk;
    size_t bytes = clip.samples().size() * sizeof(int16_t);
    // A clip already in the device format (the music) is played from its own samples: a copy
    // would double the largest buffers the game holds.
    auto* samples = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.samples().data()));
    if (cvt.needed) {
      cvt.len = static_cast<int>(bytes);
      // SDL converts in place, so the buffer needs room for the largest stage, while len_cvt is
      // the final size. A 16-bit mono clip of 1000 bytes becomes 2000 for a 16-bit stereo device
      // at the same rate.
      data->bytes.resize(bytes * static_cast<size_t>(cvt.len_mult));
      std::memcpy(data->bytes.data(), samples, bytes);
      cvt.buf = data->bytes.data();
      if (SDL_ConvertAudio(&cvt) != 0) return kNoVoice;
    }
    data->chunk = cvt.needed ? mix_.QuickLoad_RAW(data->bytes.data(), static_cast<Uint32>(cvt.len_cvt))
                             : mix_.QuickLoad_RAW(samples, static_cast<Uint32>(bytes));
    if (!data->chunk) return kNoVoice;
    clip.backendData = data;
    clip.backendOwner = this;
  }
  auto* data = static_cast<Converted*>(clip.backendData.get());
  int channel = mix_.PlayChannel(-1, data->chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(generations_.size())) return kNoVoice;  // all channels busy
  mix_.Volume(channel, Volume128(volume));
  uint32_t generation = ++generations_[static_cast<size_t>(channel)];
  // Channel 5 on its first use gives 65536 + 5 = 65541, which ChannelOf() splits back into channel
  // 5 and generation 1.
  return (static_cast<VoiceId>(generation) << 16) | channel;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (int c = ChannelOf(voice); c >= 0) mix_.Volume(c, Volume128(volume));
}

void MixerAudioBackend::Stop(VoiceId voice) {
  if (int c = ChannelOf(voice); c >= 0) mix_.HaltChannel(c);
}

void MixerAudioBackend::SetPaused(bool paused) {
  // Here -1 means every channel.
  if (paused) mix_.Pause(-1);
  else mix_.Resume(-1);
}

void MixerAudioBackend::SetMasterVolume(float volume) { mix_.MasterVolume(Volume128(volume)); }

}  // namespace engine
