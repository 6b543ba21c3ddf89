#pragma once
// Rasterised text kept on disk between runs, so a launch does not rasterise its first screen's
// labels again: one file per text in <folder>/text-r<revision>/, named by a hash of its key and
// holding the whole key, so a collision, a short or damaged file reads as absent. Files are
// written under a temporary name and renamed; failing to write only means rasterising again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct TextBitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

class TextCache {
 public:
  /// An empty folder keeps nothing.
  explicit TextCache(std::filesystem::path folder = {});

  /// Where the pixels kept under `key` are: a file whose header, key and size check out.
  struct Found {
    int width = 0, height = 0;
    std::filesystem::path file;
    size_t offset = 0;  // of the pixels
  };
  /// `key` names everything the pixels depend on (text, size, style, font file, library).
  std::optional<Found> Find(const std::string& key) const;
  /// The pixels `found` names, if the file still holds them; safe on any thread.
  static std::optional<std::vector<uint8_t>> Read(const Found& found);
  /// Find, then Read.
  std::optional<TextBitmap> Load(const std::string& key) const;
  void Store(const std::string& key, const TextBitmap& bitmap) const;
  /// When the folder holds more than a few hundred texts, removes those this cache neither read
  /// nor wrote, so it keeps to what recent launches showed.
  void Prune() const;

 private:
  std::filesystem::path File(const std::string& key) const;
  std::filesystem::path folder_;
  mutable std::set<std::filesystem::path> used_;
};

}  // namespace engine
