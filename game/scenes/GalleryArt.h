#pragma once
// The procedural sprites and sounds as the engine draws and plays them, made once per process.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace scenes {

class GalleryArt {
 public:
  static const GalleryArt& Get();
  /// The sprite of that name at `pixelsPerUnit`; an empty sprite for an unknown name.
  engine::Sprite sprite(std::string_view name, float pixelsPerUnit = 100) const;
  /// The sound of that name, or nullptr.
  std::shared_ptr<engine::AudioClip> sound(std::string_view name) const;

 private:
  GalleryArt();
  std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> sounds_;
};

}  // namespace scenes
