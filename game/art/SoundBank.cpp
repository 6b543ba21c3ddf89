/*
 * Turns the recipe table into finished clips once, in parallel, then answers lookups by name.
 * Recipe order fixes the order of names, whatever order the clips are made in.
 */
#include "game/art/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/audio/MixBuffer.h"
#include "game/art/ParallelBuild.h"
#include "game/art/SoundRecipes.h"

namespace art {

SoundBank SoundBank::Build(unsigned threads) {
  const auto& recipes = SoundRecipes();
  // Longest sounds first: the music loops take far longer than any effect.
  std::vector<std::size_t> order(recipes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Length times channels estimates the work: 30 seconds of stereo (60) goes before 40 of mono
  // (40).
  std::stable_sort(order.begin(), order.end(), [&recipes](std::size_t a, std::size_t b) {
    return recipes[a].seconds * static_cast<float>(recipes[a].channels) >
           recipes[b].seconds * static_cast<float>(recipes[b].channels);
  });
  // Results come back by recipe index, not in sorted order, so the loop below can pair them. An
  // exception from a recipe leaves here before any bank exists.
  std::vector<engine::PcmClip> clips = BuildInParallel<engine::PcmClip>(
      recipes.size(), threads, [&recipes](std::size_t i) { return Synthesise(recipes[i]); }, order);
  SoundBank bank;
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    bank.names_.push_back(recipes[i].name);
    // Recipe names must be unique, since emplace keeps the first clip for a repeated name.
    bank.clips_.emplace(recipes[i].name, std::move(clips[i]));
  }
  return bank;
}

float SoundBank::DeclaredLength(std::string_view name) {
  if (const SoundRecipe* recipe = FindSoundRecipe(name)) return recipe->seconds;
  throw std::out_of_range("no sound named " + std::string(name));
}

const engine::PcmClip& SoundBank::Get(std::string_view name) const {
  if (const engine::PcmClip* clip = Find(name)) return *clip;
  throw std::out_of_range("no sound named " + std::string(name));
}

const engine::PcmClip* SoundBank::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace art
