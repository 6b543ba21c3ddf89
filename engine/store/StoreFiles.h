#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The files of the saved-data database inside a data directory.
class StoreFiles {
 public:
  explicit StoreFiles(std::filesystem::path directory);

  const std::filesystem::path& Directory() const { return directory_; }
  std::filesystem::path Database() const;
  std::filesystem::path Wal() const;
  std::filesystem::path SharedMemory() const;

  // True when a write-ahead log exists whose header SQLite would reject (and silently discard).
  bool HasDamagedWal() const;

  // Renames those of `files` that exist to "<name>.damaged-<UTC date-time>", one stamp for all,
  // never replacing an existing file. Returns the new names; on failure sets `error`.
  std::vector<std::filesystem::path> MoveAside(const std::vector<std::filesystem::path>& files,
                                               std::string& error) const;

 private:
  std::filesystem::path directory_;
};

}  // namespace engine
