#pragma once
// The font files the last lookup chose, kept in the cache folder so a launch need not read
// fontconfig's whole configuration before its first text: each file with its size and time of
// change, so a record of files that changed or went reads as absent.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Font files by weight: [0] regular, [1] bold.
using FontFiles = std::array<std::string, 2>;

class FontRecord {
 public:
  /// An empty folder keeps nothing.
  explicit FontRecord(std::filesystem::path folder = {});

  /// The files recorded, when the record is whole and each file is as it was recorded.
  std::optional<FontFiles> Load() const;
  /// Records `files` as they are now; failing to write only means looking them up again.
  void Store(const FontFiles& files) const;

 private:
  std::filesystem::path file_;
};

}  // namespace engine
