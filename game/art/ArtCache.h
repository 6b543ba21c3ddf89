#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace art {

// Bump whenever any sprite or sound recipe changes what it makes, so caches of the older
// pictures and sounds are never read (tests/art/ArtCacheTest.cpp records what this revision makes).
inline constexpr int kArtRevision = 4;

// Pictures and sounds made before, kept on disk between runs in <folder>/art-r<revision>/.
// A file that is missing, short, damaged or of another size reads as absent and is made again;
// a file is written under a temporary name and then renamed, so no reader sees half of one.
// Failing to write only means the next run makes it again.
class ArtCache {
 public:
  // An empty folder keeps nothing.
  explicit ArtCache(std::filesystem::path folder = {});

  std::optional<std::vector<std::uint8_t>> LoadPixels(std::string_view name, int width, int height) const;
  void StorePixels(std::string_view name, int width, int height, std::span<const std::uint8_t> rgba) const;
  std::optional<std::vector<std::int16_t>> LoadSamples(std::string_view name, int channels, std::size_t frames) const;
  void StoreSamples(std::string_view name, int channels, std::span<const std::int16_t> samples) const;

 private:
  template <typename T>
  std::optional<std::vector<T>> Load(std::string_view file, std::uint32_t a, std::uint32_t b, std::size_t count) const;
  template <typename T>
  void Store(std::string_view file, std::uint32_t a, std::uint32_t b, std::span<const T> data) const;

  std::filesystem::path folder_;
};

}  // namespace art
