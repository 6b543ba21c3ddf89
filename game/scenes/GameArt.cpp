#include "game/scenes/GameArt.h"

#include "game/art/ArtLibrary.h"

namespace swarmfire {

GameArt::GameArt() {
  const art::ArtLibrary library = art::ArtLibrary::Build();
  const art::SpriteRegistry& sprites = library.Sprites();
  for (const std::string& name : sprites.Names()) textures_[name] = engine::Texture::FromImage(sprites.Get(name));
  const art::SoundBank& bank = library.Sounds();
  for (const std::string& name : bank.Names()) sounds_[name] = engine::AudioClip::FromPcm(name, bank.Get(name));
}

const GameArt& GameArt::Get() {
  static const GameArt art;
  return art;
}

engine::Sprite GameArt::sprite(std::string_view name, float pixelsPerUnit) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? engine::Sprite{} : engine::Sprite::Of(it->second, pixelsPerUnit);
}

engine::Sprite GameArt::spriteWide(std::string_view name, float width) const {
  auto it = textures_.find(name);
  if (it == textures_.end() || width <= 0) return engine::Sprite{};
  return engine::Sprite::Of(it->second, static_cast<float>(it->second->width()) / width);
}

std::shared_ptr<engine::AudioClip> GameArt::sound(std::string_view name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : it->second;
}

}  // namespace swarmfire
