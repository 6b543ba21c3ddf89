/*
 * Keeps drawn text bitmaps on disk, one file per key, so they can be loaded instead of drawn
 * again. Store writes a header, the key and the pixels; Find validates all but the pixels and
 * reports where those start, and Read fetches them. Find and Store also record the files they
 * touched in used_, which Prune relies on to decide what to keep.
 */
#include "engine/render/TextCache.h"

#include <array>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/ReplaceFile.h"

namespace engine {

namespace {
// Bump when the way text is drawn changes without its key saying so.
constexpr int kRevision = 1;
// Each file: this magic, the key's length, width and height, the key, then the pixels.
constexpr std::array<char, 4> kMagic{'S', 'W', 'T', 'X'};
// Limits what a damaged header can ask for: the largest picture accepted is 16384 × 16384 × 4
// bytes, 1 GiB.
constexpr uint32_t kMaxSide = 1 << 14;
// Passing this count triggers Prune; it is not a size that Prune trims down to.
constexpr size_t kMaxFiles = 256;

// The hash only picks the file name. Two keys may share one, which is why the full key is stored
// and compared. Changing the hash orphans existing files.
uint64_t Fnv1a(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}
}  // namespace

// An empty folder stays empty, which turns the cache off in Find, Store and Prune.
TextCache::TextCache(std::filesystem::path folder)
    : folder_(folder.empty() ? folder : folder / ("text-r" + std::to_string(kRevision))) {}

std::filesystem::path TextCache::File(const std::string& key) const {
  return folder_ / fmt::format("{:016x}.text", Fnv1a(key));
}

std::optional<TextCache::Found> TextCache::Find(const std::string& key) const {
  if (folder_.empty()) return std::nullopt;
  Found found;
  found.file = File(key);
  std::ifstream in(found.file, std::ios::binary);
  std::array<char, kMagic.size()> magic{};
  uint32_t sizes[3];
  // The key length is matched before the key is read, so the buffer below is sized by the caller's
  // key and not by the file.
  if (!in.read(magic.data(), magic.size()) || magic != kMagic ||
      !in.read(reinterpret_cast<char*>(sizes), sizeof sizes) || sizes[0] != key.size() || sizes[1] == 0 ||
      sizes[2] == 0 || sizes[1] > kMaxSide || sizes[2] > kMaxSide)
    return std::nullopt;
  std::string stored(key.size(), '\0');
  if (!in.read(stored.data(), static_cast<std::streamsize>(stored.size())) || stored != key) return std::nullopt;
  found.width = static_cast<int>(sizes[1]);
  found.height = static_cast<int>(sizes[2]);
  found.offset = kMagic.size() + sizeof sizes + key.size();
  // A file cut short or grown is not what was written.
  std::error_code ec;
  // With a 20-byte key the pixels start at 4 + 12 + 20 = 36, so a 10 × 5 picture needs a file of
  // exactly 236 bytes.
  if (std::filesystem::file_size(found.file, ec) != found.offset + size_t{sizes[1]} * sizes[2] * 4 || ec)
    return std::nullopt;
  used_.insert(found.file);
  return found;
}

std::optional<std::vector<uint8_t>> TextCache::Read(const Found& found) {
  std::ifstream in(found.file, std::ios::binary);
  std::vector<uint8_t> rgba(static_cast<size_t>(found.width) * static_cast<size_t>(found.height) * 4);
  // The file is opened afresh and may have changed since Find, so a short read or any byte past
  // the pixels rejects it.
  if (!in.seekg(static_cast<std::streamoff>(found.offset)) ||
      !in.read(reinterpret_cast<char*>(rgba.data()), static_cast<std::streamsize>(rgba.size())) ||
      in.peek() != std::ifstream::traits_type::eof())
    return std::nullopt;
  return rgba;
}

std::optional<TextBitmap> TextCache::Load(const std::string& key) const {
  auto found = Find(key);
  if (!found) return std::nullopt;
  auto rgba = Read(*found);
  if (!rgba) return std::nullopt;
  return TextBitmap{found->width, found->height, std::move(*rgba)};
}

void TextCache::Store(const std::string& key, const TextBitmap& bitmap) const {
  // The pixels must be exactly four bytes each for the stated size, or Find would reject the
  // file's length later.
  if (folder_.empty() || bitmap.rgba.size() != static_cast<size_t>(bitmap.width) * bitmap.height * 4) return;
  const auto file = File(key);
  const bool stored = ReplaceFile(file, [&](std::ostream& out) {
    const uint32_t sizes[3] = {static_cast<uint32_t>(key.size()), static_cast<uint32_t>(bitmap.width),
                               static_cast<uint32_t>(bitmap.height)};
    out.write(kMagic.data(), kMagic.size());
    out.write(reinterpret_cast<const char*>(sizes), sizeof sizes);
    out.write(key.data(), static_cast<std::streamsize>(key.size()));
    out.write(reinterpret_cast<const char*>(bitmap.rgba.data()), static_cast<std::streamsize>(bitmap.rgba.size()));
  });
  if (stored) used_.insert(file);
}

// Does nothing up to 256 files. Beyond that it removes every file this object has neither found
// nor stored: with 300 files and 40 used, 40 remain.
void TextCache::Prune() const {
  if (folder_.empty()) return;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // Paths are gathered before removing anything, so the folder does not change during the listing.
  // A folder that can't be opened gives an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) files.push_back(entry.path());
  if (files.size() <= kMaxFiles) return;
  for (const auto& file : files)
    if (!used_.contains(file)) std::filesystem::remove(file, ec);
}

}  // namespace engine
