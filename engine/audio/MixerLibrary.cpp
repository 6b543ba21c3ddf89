/*
 * Binds the SDL_mixer functions at run time and keeps a table of them for each library file name
 * asked for. Load builds the entry on the first request for a name, then hands out a reference
 * into it. Entries are never erased, so a caller may hold on to that reference.
 */
#include "engine/audio/MixerLibrary.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/core/SharedLibrary.h"

namespace engine {

const char* const MixerLibrary::kDefaultFile = SWARMFIRE_MIXER_LIBRARY;

namespace {
struct Loaded {
  explicit Loaded(const std::string& file) : library(file) {
    // The chain stops at the first function that can't be bound: complete stays false and the
    // pointers after it stay null.
    complete = library.Bind(functions.OpenAudio, "Mix_OpenAudio") &&
               library.Bind(functions.CloseAudio, "Mix_CloseAudio") &&
               library.Bind(functions.QuerySpec, "Mix_QuerySpec") &&
               library.Bind(functions.AllocateChannels, "Mix_AllocateChannels") &&
               library.Bind(functions.QuickLoad_RAW, "Mix_QuickLoad_RAW") &&
               library.Bind(functions.FreeChunk, "Mix_FreeChunk") &&
               library.Bind(functions.PlayChannel, "Mix_PlayChannel") &&
               library.Bind(functions.Volume, "Mix_Volume") &&
               library.Bind(functions.HaltChannel, "Mix_HaltChannel") &&
               library.Bind(functions.Pause, "Mix_Pause") && library.Bind(functions.Resume, "Mix_Resume") &&
               library.Bind(functions.MasterVolume, "Mix_MasterVolume");
  }
  SharedLibrary library;
  MixerLibrary functions{};
  bool complete = false;
};
}  // namespace

const MixerLibrary& MixerLibrary::Load(const std::string& file) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Loaded>> loaded;
  std::lock_guard lock(mutex);
  auto& entry = loaded[file];
  if (!entry) entry = std::make_unique<Loaded>(file);
  // An incomplete entry stays in the map, so asking for the same name again throws without another
  // attempt to load.
  if (!entry->complete) throw std::runtime_error(entry->library.error());
  return entry->functions;
}

}  // namespace engine
