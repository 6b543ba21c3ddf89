#pragma once
// The procedural sprites and sounds as the engine draws and plays them, made once per process.
// Drawing starts on other threads with Prefetch (call it first thing, so it overlaps opening the
// window); the sounds are synthesised once the first frame is out (StartSounds) and play once
// they are ready, so start-up does not wait for them.
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace scenes {

class GalleryArt {
 public:
  /// Starts drawing the sprites in the background; later calls do nothing.
  static void Prefetch();
  /// Starts synthesising the sounds in the background; later calls do nothing.
  static void StartSounds();
  /// The art, waiting for the sprites if they are still being drawn.
  static const GalleryArt& Get();

  /// The sprite of that name at `pixelsPerUnit`; an empty sprite for an unknown name.
  engine::Sprite sprite(std::string_view name, float pixelsPerUnit = 100) const;
  /// The sound of that name; nullptr while the sounds are still being made or for an unknown name.
  std::shared_ptr<engine::AudioClip> sound(std::string_view name) const;
  bool soundsReady() const;

  using Textures = std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>>;

 private:
  explicit GalleryArt(Textures textures) : textures_(std::move(textures)) {}
  Textures textures_;
  mutable std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips_;
};

}  // namespace scenes
