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

  // What opening the database would make of its write-ahead log.
  struct WalCheck {
    enum class State {
      Clean,       // none, empty, or opening it loses no commit (a torn last one is no commit)
      BadHeader,   // SQLite would reject the header and silently discard the whole log
      Dropping,    // SQLite would silently discard `dropped` frames holding commits
      Unreadable,  // cannot be read now (permissions, say): not damaged, `detail` says why
    };
    State state = State::Clean;
    std::size_t dropped = 0;
    std::string detail;
  };
  WalCheck CheckWal() const;

  // Renames those of `files` that exist to "<name>.damaged-<UTC date-time>", one stamp for all,
  // never replacing an existing file. Returns the new names; on failure sets `error`.
  std::vector<std::filesystem::path> MoveAside(const std::vector<std::filesystem::path>& files,
                                               std::string& error) const;
  // As MoveAside, but copies: the files stay where they are.
  std::vector<std::filesystem::path> CopyAside(const std::vector<std::filesystem::path>& files,
                                               std::string& error) const;

 private:
  std::vector<std::filesystem::path> SetAside(const std::vector<std::filesystem::path>& files, bool move,
                                              std::string& error) const;

  std::filesystem::path directory_;
};

}  // namespace engine
