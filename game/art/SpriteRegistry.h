#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace art {

// Every sprite of the game, drawn once at start-up and looked up by name (see SpriteRecipes).
class SpriteRegistry {
 public:
  // Draws all sprites, spreading the work over `threads` threads (0: one per hardware
  // thread); the pictures do not depend on the thread count.
  static SpriteRegistry Build(unsigned threads = 0);

  // Throws std::out_of_range naming the sprite when there is none of that name.
  const engine::Image& Get(std::string_view name) const;
  // Null when there is no sprite of that name.
  const engine::Image* Find(std::string_view name) const;
  // Names in registration order.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;
  std::map<std::string, engine::Image, std::less<>> images_;
};

}  // namespace art
