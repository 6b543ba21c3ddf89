#include "game/scenes/GameArt.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "game/art/SoundBank.h"
#include "game/art/SpriteRegistry.h"

namespace swarmfire {

namespace {
struct Pending {
  std::once_flag started, soundsStarted;
  std::shared_future<GameArt::Textures> textures;
  std::shared_future<std::shared_ptr<const art::SoundBank>> sounds;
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
  });
}

void GameArt::StartSounds() {
  Pending& p = Work();
  std::call_once(p.soundsStarted, [&p] {
    p.sounds =
        std::async(std::launch::async, [] { return std::make_shared<const art::SoundBank>(art::SoundBank::Build(Threads())); })
            .share();
  });
}

const GameArt& GameArt::Get() {
  Prefetch();
  static const GameArt art(Work().textures.get());
  return art;
}

void GameArt::Finish() {
  Pending& p = Work();
  if (p.textures.valid()) p.textures.wait();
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
  const auto& sounds = Work().sounds;
  return sounds.valid() && sounds.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<engine::AudioClip> GameArt::sound(std::string_view name) const {
  StartSounds();
  // Clips are copied out of the bank when first asked for, so unplayed sounds exist once.
  static std::mutex guard;
  std::lock_guard lock(guard);
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  const engine::PcmClip* pcm = Work().sounds.get()->Find(name);
  if (!pcm) return nullptr;
  auto clip = engine::AudioClip::FromPcm(std::string(name), *pcm);
  clips_.emplace(std::string(name), clip);
  return clip;
}

}  // namespace swarmfire
