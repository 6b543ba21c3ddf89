#include "game/art/ArtLibrary.h"

#include <future>

namespace art {

ArtLibrary ArtLibrary::Build(unsigned threads) {
  // The music loops take longest; starting them first and drawing meanwhile overlaps the two.
  std::future<SoundBank> sounds = std::async(std::launch::async, [threads] { return SoundBank::Build(threads); });
  SpriteRegistry sprites = SpriteRegistry::Build(threads);
  return ArtLibrary(std::move(sprites), sounds.get());
}

}  // namespace art
