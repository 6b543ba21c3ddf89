#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/PcmClip.h"

namespace art {

// Every sound of the game, synthesised once at start-up and looked up by name (see SoundRecipes).
class SoundBank {
 public:
  // Synthesises all sounds on up to `threads` threads (0: one per hardware thread); the
  // samples do not depend on the thread count.
  static SoundBank Build(unsigned threads = 0);
  // The length a sound will have, known without synthesising it; throws std::out_of_range
  // for an unknown name.
  static float DeclaredLength(std::string_view name);

  // Throws std::out_of_range naming the sound when there is none of that name.
  const engine::PcmClip& Get(std::string_view name) const;
  const engine::PcmClip* Find(std::string_view name) const;
  // Names in registration order.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;
  std::map<std::string, engine::PcmClip, std::less<>> clips_;
};

}  // namespace art
