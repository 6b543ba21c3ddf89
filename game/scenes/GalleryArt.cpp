/*
 * Draws the registered sprites and synthesises the sounds in one go the first time Get is called,
 * then hands them out by name.
 */
#include "game/scenes/GalleryArt.h"

#include <thread>

#include "game/art/SoundBank.h"
#include "game/art/SpriteRegistry.h"

namespace scenes {

GalleryArt::GalleryArt() {
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is asked
  // for.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  art::SpriteRegistry sprites = art::SpriteRegistry::Build(threads);
  for (const std::string& name : sprites.Names()) textures_[name] = engine::Texture::FromImage(sprites.Get(name));
  art::SoundBank bank = art::SoundBank::Build(threads);
  for (const std::string& name : bank.Names()) sounds_[name] = engine::AudioClip::FromPcm(name, bank.Get(name));
}

const GalleryArt& GalleryArt::Get() {
  static const GalleryArt art;
  return art;
}

engine::Sprite GalleryArt::sprite(std::string_view name, float pixelsPerUnit) const {
  auto it = textures_.find(name);
  // The texture is shared; the scale belongs to the sprite made here.
  return it == textures_.end() ? engine::Sprite{} : engine::Sprite::Of(it->second, pixelsPerUnit);
}

std::shared_ptr<engine::AudioClip> GalleryArt::sound(std::string_view name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : it->second;
}

}  // namespace scenes
