/*
 * Draws all sprite recipes in parallel, then files the pictures under their names on the calling
 * thread.
 */
#include "game/art/SpriteRegistry.h"

#include <stdexcept>

#include "game/art/ParallelBuild.h"
#include "game/art/SpriteRecipes.h"

namespace art {

SpriteRegistry SpriteRegistry::Build(unsigned threads) {
  const auto& recipes = SpriteRecipes();
  std::vector<engine::Image> images =
      BuildInParallel<engine::Image>(recipes.size(), threads, [&recipes](std::size_t i) { return recipes[i].draw(); });
  SpriteRegistry registry;
  // Results sit at the index of their recipe, so names_ follows recipe order whichever thread
  // finishes first.
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    registry.names_.push_back(recipes[i].name);
    registry.images_.emplace(recipes[i].name, std::move(images[i]));
  }
  return registry;
}

const engine::Image& SpriteRegistry::Get(std::string_view name) const {
  if (const engine::Image* image = Find(name)) return *image;
  throw std::out_of_range("no sprite named " + std::string(name));
}

const engine::Image* SpriteRegistry::Find(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a std::string.
  const auto it = images_.find(name);
  return it == images_.end() ? nullptr : &it->second;
}

}  // namespace art
