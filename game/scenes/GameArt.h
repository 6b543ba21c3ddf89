#pragma once
// The procedural sprites and sounds as the engine draws and plays them, made once per process
// and shared by every scene. Drawing starts on other threads with Prefetch (call it first thing,
// so it overlaps opening the window); sounds are synthesised in the background from StartSounds
// or the first request for one.
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace swarmfire {

class GameArt {
 public:
  /// Starts drawing the sprites in the background; later calls do nothing.
  static void Prefetch();
  /// Starts synthesising the sounds in the background; later calls do nothing.
  static void StartSounds();
  /// The art, waiting for the sprites if they are still being drawn.
  static const GameArt& Get();
  /// Waits for any art still being made; call before the program exits, so no work outlives it.
  static void Finish();

  /// The sprite of that name at `pixelsPerUnit`; an empty sprite for an unknown name.
  engine::Sprite sprite(std::string_view name, float pixelsPerUnit = 100) const;
  /// The sprite of that name scaled so it is `width` world units across.
  engine::Sprite spriteWide(std::string_view name, float width) const;
  /// The sound of that name, waiting for the sounds if they are still being made; nullptr for an
  /// unknown name. Scenes that must not wait check soundsReady first.
  std::shared_ptr<engine::AudioClip> sound(std::string_view name) const;
  bool soundsReady() const;

  using Textures = std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>>;

 private:
  explicit GameArt(Textures textures) : textures_(std::move(textures)) {}
  Textures textures_;
  mutable std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips_;
};

}  // namespace swarmfire
