/*
 * Stores byte and 16-bit sample arrays as small binary files and gives them back only if they
 * match what the caller expects. The public methods turn a name and its dimensions into a file
 * name, two header numbers and an element count, and the Load and Store templates do the file work
 * for both kinds. A load that fails a check gives nullopt, and an empty folder turns both
 * directions off.
 */
#include "game/art/ArtCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/ReplaceFile.h"

namespace art {

namespace {
// Each file: this magic, two sizes (width and height, or channels and frames), then the data.
constexpr std::array<char, 4> kMagic{'S', 'W', 'A', 'C'};
// 4 bytes of magic plus two 4-byte sizes; Store writes this same layout, so the two have to change
// together.
constexpr std::size_t kHeaderBytes = 12;
}  // namespace

// An empty folder must stay empty: appending the revision to it would give a relative path and
// switch the cache on.
ArtCache::ArtCache(std::filesystem::path folder)
    : folder_(folder.empty() ? folder : folder / ("art-r" + std::to_string(kArtRevision))) {}

template <typename T>
std::optional<std::vector<T>> ArtCache::Load(std::string_view file, std::uint32_t a, std::uint32_t b,
                                             std::size_t count) const {
  if (folder_.empty()) return std::nullopt;
  std::ifstream in(folder_ / file, std::ios::binary);
  std::array<char, kHeaderBytes> header{};
  if (!in.read(header.data(), header.size())) return std::nullopt;
  std::uint32_t sizes[2];
  std::memcpy(sizes, header.data() + kMagic.size(), sizeof sizes);
  if (std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0 || sizes[0] != a || sizes[1] != b)
    return std::nullopt;
  // The length comes from the caller and not from the file, so a damaged header cannot ask for a
  // huge buffer.
  std::vector<T> data(count);
  const auto bytes = static_cast<std::streamsize>(count * sizeof(T));
  // The data has to end exactly here: a 64 × 64 picture takes 12 + 16384 bytes, and one more or
  // one fewer is refused.
  if (!in.read(reinterpret_cast<char*>(data.data()), bytes) || in.peek() != std::ifstream::traits_type::eof())
    return std::nullopt;
  return data;
}

template <typename T>
void ArtCache::Store(std::string_view file, std::uint32_t a, std::uint32_t b, std::span<const T> data) const {
  if (folder_.empty()) return;
  engine::ReplaceFile(folder_ / file, [&](std::ostream& out) {
    const std::uint32_t sizes[2] = {a, b};
    out.write(kMagic.data(), kMagic.size());
    out.write(reinterpret_cast<const char*>(sizes), sizeof sizes);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size_bytes()));
  });
}

std::optional<std::vector<std::uint8_t>> ArtCache::LoadPixels(std::string_view name, int width, int height) const {
  if (width <= 0 || height <= 0) return std::nullopt;
  return Load<std::uint8_t>(std::string(name) + ".rgba", static_cast<std::uint32_t>(width),
                            static_cast<std::uint32_t>(height), static_cast<std::size_t>(width) * height * 4);
}

void ArtCache::StorePixels(std::string_view name, int width, int height, std::span<const std::uint8_t> rgba) const {
  if (rgba.size() != static_cast<std::size_t>(width) * height * 4) return;
  Store(std::string(name) + ".rgba", static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), rgba);
}

std::optional<std::vector<std::int16_t>> ArtCache::LoadSamples(std::string_view name, int channels,
                                                               std::size_t frames) const {
  if (channels <= 0) return std::nullopt;
  return Load<std::int16_t>(std::string(name) + ".pcm", static_cast<std::uint32_t>(channels),
                            static_cast<std::uint32_t>(frames), frames * static_cast<std::size_t>(channels));
}

void ArtCache::StoreSamples(std::string_view name, int channels, std::span<const std::int16_t> samples) const {
  // Partial frames are not stored. 6 samples in 2 channels get the sizes 2 and 3, which
  // LoadSamples must then ask for.
  if (channels <= 0 || samples.size() % static_cast<std::size_t>(channels) != 0) return;
  Store(std::string(name) + ".pcm", static_cast<std::uint32_t>(channels),
        static_cast<std::uint32_t>(samples.size() / static_cast<std::size_t>(channels)), samples);
}

}  // namespace art
