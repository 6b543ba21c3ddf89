#pragma once
// SDL_mixer's functions, taken from the library when sound is first opened rather than linked:
// SDL_mixer pulls in a dozen codec and synthesiser libraries a launch would otherwise map.
#include <string>

#include <SDL_mixer.h>

namespace engine {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_MasterVolume) MasterVolume;

  /// The library the build found.
  static const char* const kDefaultFile;
  /// The functions of library `file`, loaded on its first call from any thread. Throws
  /// std::runtime_error naming what is missing when the library or one of them is.
  static const MixerLibrary& Load(const std::string& file = kDefaultFile);
};

}  // namespace engine
