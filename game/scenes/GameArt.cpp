#include "game/scenes/GameArt.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "game/art/SoundBank.h"
#include "game/art/SpriteRegistry.h"

namespace swarmfire {

namespace {
struct Pending {
  std::once_flag started;
  std::shared_future<GameArt::Textures> textures;
  std::shared_future<GameArt::Sounds> sounds;
};
Pending& Work() {
  static Pending p;
  return p;
}
unsigned Threads() { return std::max(1u, std::thread::hardware_concurrency()); }
}  // namespace

void GameArt::Prefetch() {
  Pending& p = Work();
  std::call_once(p.started, [&p] {
    p.textures = std::async(std::launch::async, [] {
                   Textures out;
                   art::SpriteRegistry sprites = art::SpriteRegistry::Build(Threads());
                   for (const std::string& name : sprites.Names())
                     out[name] = engine::Texture::FromImage(sprites.Get(name));
                   return out;
                 }).share();
    // Sounds wait for the sprites, which the first frame needs, so they get every core first.
    p.sounds = std::async(std::launch::async, [textures = p.textures] {
                 textures.wait();
                 Sounds out;
                 art::SoundBank bank = art::SoundBank::Build(Threads());
                 for (const std::string& name : bank.Names())
                   out[name] = engine::AudioClip::FromPcm(name, bank.Get(name));
                 return out;
               }).share();
  });
}

const GameArt& GameArt::Get() {
  Prefetch();
  static const GameArt art(Work().textures.get(), Work().sounds);
  return art;
}

void GameArt::Finish() {
  Pending& p = Work();
  if (p.sounds.valid()) p.sounds.wait();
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

bool GameArt::soundsReady() const {
  return sounds_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<engine::AudioClip> GameArt::sound(std::string_view name) const {
  const Sounds& all = sounds_.get();
  auto it = all.find(name);
  return it == all.end() ? nullptr : it->second;
}

}  // namespace swarmfire
