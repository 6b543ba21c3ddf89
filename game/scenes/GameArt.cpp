/*
 * Looks art up by name and hands out textures and clips whose contents are produced later, by
 * closures stored in their deferred data. A lookup tries the map, then the recipe table, and
 * creates an entry that knows its size or length but has no pixels or samples yet. When run, the
 * closure tries the disk cache before it draws or synthesises. One mutex guards the settings, the
 * cache pointer, the held jobs and both maps, so lookups and StartMakingAhead exclude each other.
 */
#include "game/scenes/GameArt.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "game/art/ArtCache.h"
#include "game/art/SoundRecipes.h"
#include "game/art/SpriteRecipes.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

namespace {
// The helper pool is declared last, so it is destroyed first, while the mutex, the cache and the
// held jobs still exist.
struct Shared {
  std::mutex mutex;
  GameArt::Settings settings;
  std::shared_ptr<const art::ArtCache> cache = std::make_shared<art::ArtCache>();
  // What scenes ask for ahead waits here until the first frame is on screen.
  bool holding = true;
  std::vector<std::function<void()>> held;
  // Leaves one hardware thread to the game itself.
  engine::WorkerPool helpers{std::max(1u, std::thread::hardware_concurrency()) - 1};
};
Shared& State() {
  static Shared shared;
  return shared;
}

// Called with the state's mutex held.
template <class Made>
void MakeAheadIfAsked(const std::shared_ptr<Made>& deferred) {
  Shared& s = State();
  if (!s.settings.makeAhead) return;
  // The job holds a weak pointer, so waiting in a queue does not keep art alive: if every owner
  // has let go by then, lock gives null and nothing is made.
  std::function<void()> job = [weak = std::weak_ptr<Made>(deferred)] {
    if (auto d = weak.lock()) d->MakeAhead();
  };
  if (s.holding)
    s.held.push_back(std::move(job));
  else
    s.helpers.Post(std::move(job));
}

std::vector<uint8_t> MakePixels(const art::SpriteRecipe& recipe, const art::ArtCache& cache) {
  if (auto kept = cache.LoadPixels(recipe.name, recipe.width, recipe.height)) return std::move(*kept);
  engine::Image image = recipe.draw();
  std::vector<uint8_t> pixels(image.Data(), image.Data() + image.ByteSize());
  // Forces four bytes a pixel whatever the drawing returned, cutting or zero-filling the end: 64
  // by 32 pixels gives 8192 bytes.
  pixels.resize(static_cast<size_t>(recipe.width) * static_cast<size_t>(recipe.height) * 4);
  cache.StorePixels(recipe.name, recipe.width, recipe.height, pixels);
  return pixels;
}

std::vector<int16_t> MakeSamples(const art::SoundRecipe& recipe, const art::ArtCache& cache) {
  const size_t frames = art::FrameCount(recipe);
  if (auto kept = cache.LoadSamples(recipe.name, recipe.channels, frames)) return std::move(*kept);
  engine::PcmClip pcm = art::Synthesise(recipe);
  auto samples = pcm.Samples();
  std::vector<int16_t> out(samples.begin(), samples.end());
  cache.StoreSamples(recipe.name, recipe.channels, out);
  return out;
}
}  // namespace

void GameArt::Configure(Settings settings) {
  Shared& s = State();
  std::lock_guard lock(s.mutex);
  s.cache = std::make_shared<art::ArtCache>(settings.cacheFolder);
  s.settings = std::move(settings);
  s.holding = true;
}

GameArt& GameArt::Get() {
  static GameArt art;
  return art;
}

void GameArt::StartMakingAhead() {
  Shared& s = State();
  std::lock_guard lock(s.mutex);
  s.holding = false;
  // The flag changes under the same lock that moves the jobs out, so no request can join the held
  // list after it has been emptied.
  for (auto& job : s.held) s.helpers.Post(std::move(job));
  s.held.clear();
}

void GameArt::Finish() { State().helpers.WaitIdle(); }

std::shared_ptr<engine::Texture> GameArt::texture(std::string_view name) {
  std::lock_guard lock(State().mutex);
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const art::SpriteRecipe* recipe = art::FindSpriteRecipe(name);
  if (!recipe) return nullptr;
  // The cache is captured as a shared pointer, so art created before a later Configure keeps a
  // live cache. The recipe is a raw pointer and has to outlive the texture.
  auto pixels = std::make_shared<engine::Texture::DeferredPixels>(
      [recipe, cache = State().cache] { return MakePixels(*recipe, *cache); });
  auto made = engine::Texture::Create(recipe->width, recipe->height, pixels);
  textures_.emplace(std::string(name), made);
  MakeAheadIfAsked(pixels);
  return made;
}

engine::Sprite GameArt::sprite(std::string_view name, float pixelsPerUnit) {
  return engine::Sprite::Of(texture(name), pixelsPerUnit);
}

engine::Sprite GameArt::spriteWide(std::string_view name, float width) {
  auto t = texture(name);
  if (!t || width <= 0) return engine::Sprite{};
  // Pixels per unit that make the texture span the width: 280 pixels over 2.8 units gives 100.
  return engine::Sprite::Of(t, static_cast<float>(t->width()) / width);
}

std::string GameArt::InPalette(std::string_view name) {
  std::string cb(name);
  cb += art::kDaltonico;
  // Without a recipe for the variant the plain name is returned, so the palette setting cannot
  // turn a known name into a missing one.
  return Chaves::paletaDaltonica.Ler() == 1 && art::FindSpriteRecipe(cb) ? cb : std::string(name);
}

std::shared_ptr<engine::AudioClip> GameArt::sound(std::string_view name) {
  std::lock_guard lock(State().mutex);
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  const art::SoundRecipe* recipe = art::FindSoundRecipe(name);
  if (!recipe) return nullptr;
  auto samples = std::make_shared<engine::AudioClip::DeferredSamples>(
      [recipe, cache = State().cache] { return MakeSamples(*recipe, *cache); });
  auto clip = engine::AudioClip::Create(std::string(name), recipe->channels, engine::PcmClip::kSampleRate,
                                        art::FrameCount(*recipe), samples);
  clips_.emplace(std::string(name), clip);
  MakeAheadIfAsked(samples);
  return clip;
}

}  // namespace swarmfire
