#pragma once
// The procedural sprites and sounds as the engine draws and plays them, made once per process
// and shared by every scene.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace swarmfire {

class GameArt {
 public:
  static const GameArt& Get();
  /// The sprite of that name at `pixelsPerUnit`; an empty sprite for an unknown name.
  engine::Sprite sprite(std::string_view name, float pixelsPerUnit = 100) const;
  /// The sprite of that name scaled so it is `width` world units across.
  engine::Sprite spriteWide(std::string_view name, float width) const;
  /// The sound of that name, or nullptr.
  std::shared_ptr<engine::AudioClip> sound(std::string_view name) const;

 private:
  GameArt();
  std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> sounds_;
};

}  // namespace swarmfire
