#pragma once
// The procedural sprites and sounds as the engine draws and plays them, shared by every scene.
// Each is made when first needed: a sprite when it is first drawn, a sound when it is first played
// (so a headless run, which draws and plays nothing, makes nothing). Windowed runs also make
// whatever a scene asks for ahead, on helper threads, once the first frame is on screen: the
// first frame makes only what it shows. Costly results are kept on disk between runs when a
// cache folder is set.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace swarmfire {

class GameArt {
 public:
  struct Settings {
    std::filesystem::path cacheFolder;  // empty: nothing is kept between runs
    bool makeAhead = false;             // make what scenes ask for on helper threads
  };
  /// Applies to art asked for from now on; what is asked for ahead waits for StartMakingAhead.
  static void Configure(Settings settings);
  static GameArt& Get();
  /// Lets the helpers start on what has been asked for ahead; until then it waits, so the
  /// first frame is not slowed by art it does not show.
  static void StartMakingAhead();
  /// Waits for art still being made ahead; call before the program exits, so no work outlives it.
  static void Finish();

  /// The sprite of that name at `pixelsPerUnit`; an empty sprite for an unknown name.
  engine::Sprite sprite(std::string_view name, float pixelsPerUnit = 100);
  /// The sprite of that name scaled so it is `width` world units across.
  engine::Sprite spriteWide(std::string_view name, float width);
  /// `name`, or the name of its colour-blind-safe version while the player has chosen that
  /// palette and there is one (viruses and pickups).
  static std::string InPalette(std::string_view name);
  /// The sound of that name, its length known at once; nullptr for an unknown name.
  std::shared_ptr<engine::AudioClip> sound(std::string_view name);

 private:
  GameArt() = default;
  std::shared_ptr<engine::Texture> texture(std::string_view name);

  std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips_;
};

}  // namespace swarmfire
