#pragma once

#include "game/art/SoundBank.h"
#include "game/art/SpriteRegistry.h"

namespace art {

// All the game's procedural art: the sprites and the sounds, made once at start-up.
class ArtLibrary {
 public:
  // Draws the sprites while the sounds are synthesised, each on up to `threads` threads
  // (0: one per hardware thread); the result does not depend on the thread count.
  static ArtLibrary Build(unsigned threads = 0);

  const SpriteRegistry& Sprites() const { return sprites_; }
  const SoundBank& Sounds() const { return sounds_; }

 private:
  ArtLibrary(SpriteRegistry sprites, SoundBank sounds) : sprites_(std::move(sprites)), sounds_(std::move(sounds)) {}

  SpriteRegistry sprites_;
  SoundBank sounds_;
};

}  // namespace art
