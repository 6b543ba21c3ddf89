#include "engine/store/StoreFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <istream>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kDatabaseName = "saved-data.db";
constexpr std::size_t kWalHeaderSize = 32;

std::uint32_t ReadWord(const unsigned char* bytes, bool bigEndian) {
  if (bigEndian) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
  }
  return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[0]};
}

// The running checksum of the log, continued over `size` bytes (a multiple of 8).
void Checksum(const unsigned char* bytes, std::size_t size, bool bigEndian, std::uint32_t& s0, std::uint32_t& s1) {
  for (std::size_t i = 0; i < size; i += 8) {
    s0 += ReadWord(bytes + i, bigEndian) + s1;
    s1 += ReadWord(bytes + i + 4, bigEndian) + s0;
  }
}

bool ChecksumMatches(const unsigned char* stored, std::uint32_t s0, std::uint32_t s1) {
  return s0 == ReadWord(stored, true) && s1 == ReadWord(stored + 4, true);
}

// The WAL header as SQLite checks it: magic, format version, page size and header checksum.
bool WalHeaderValid(const unsigned char* header) {
  const std::uint32_t magic = ReadWord(header, true);
  if (magic != 0x377f0682 && magic != 0x377f0683) return false;
  if (ReadWord(header + 4, true) != 3007000) return false;
  const std::uint32_t pageSize = ReadWord(header + 8, true);
  const bool pageSizeValid = pageSize == 1 ||  // 65536 is stored as 1
                             (pageSize >= 512 && pageSize <= 32768 && (pageSize & (pageSize - 1)) == 0);
  if (!pageSizeValid) return false;
  std::uint32_t s0 = 0;
  std::uint32_t s1 = 0;
  Checksum(header, 24, (magic & 1) != 0, s0, s1);
  return ChecksumMatches(header + 24, s0, s1);
}

// Committed frames of a log with a valid header that recovery would not apply. SQLite applies
// frames up to the last commit before the first frame that fails its salts or checksum, and
// throws the rest away, later commits included. Each frame's stored checksum carries on the
// chain, so frames after a damaged one can still be told to be sound commits of this log; a
// last frame that is whole and of this log but fails its checksum is a damaged commit too.
// A torn last frame, or a transaction without its commit frame, is what a crash leaves and is
// not counted. With no usable database file beside the log, nothing at all is applied.
std::size_t DroppedFrames(std::istream& in, const unsigned char* header, bool databaseUsable) {
  constexpr std::size_t kFrameHeader = 24;
  const std::uint32_t rawPageSize = ReadWord(header + 8, true);
  const std::size_t frameSize = kFrameHeader + (rawPageSize == 1 ? 65536 : rawPageSize);
  const bool bigEndian = (ReadWord(header, true) & 1) != 0;
  std::uint32_t s0 = ReadWord(header + 24, true);
  std::uint32_t s1 = ReadWord(header + 28, true);

  bool chained = databaseUsable;
  std::size_t applied = 0;  // frames up to the last commit recovery applies
  std::size_t lost = 0;     // frames up to the last commit of this log in the file
  std::vector<unsigned char> frame(frameSize);
  for (std::size_t count = 1; in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frameSize));
       ++count) {
    const bool ours = std::equal(frame.begin() + 8, frame.begin() + 16, header + 16);
    bool sound = ours;
    if (sound) {
      Checksum(frame.data(), 8, bigEndian, s0, s1);
      Checksum(frame.data() + kFrameHeader, frameSize - kFrameHeader, bigEndian, s0, s1);
      sound = ChecksumMatches(frame.data() + 16, s0, s1);
    }
    chained = chained && sound;
    const bool commit = ours && ReadWord(frame.data() + 4, true) != 0;
    if (commit && chained) applied = count;
    if (commit && (sound || in.peek() == std::char_traits<char>::eof())) lost = count;
    s0 = ReadWord(frame.data() + 16, true);
    s1 = ReadWord(frame.data() + 20, true);
  }
  return lost - applied;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &utc);
  return text.data();
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found &&
         !ec;
}

}  // namespace

StoreFiles::StoreFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path StoreFiles::Database() const { return directory_ / kDatabaseName; }

std::filesystem::path StoreFiles::Wal() const {
  return directory_ / (std::string(kDatabaseName) + "-wal");
}

std::filesystem::path StoreFiles::SharedMemory() const {
  return directory_ / (std::string(kDatabaseName) + "-shm");
}

StoreFiles::WalCheck StoreFiles::CheckWal() const {
  WalCheck check;
  std::error_code ec;
  const auto size = std::filesystem::file_size(Wal(), ec);
  // An empty log is what SQLite leaves after a checkpoint; a missing one is the clean state.
  if (ec || size == 0) return check;
  std::ifstream in(Wal(), std::ios::binary);
  std::array<unsigned char, kWalHeaderSize> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  if (in.bad() || !in.is_open()) {
    check.state = WalCheck::State::Unreadable;
    check.detail = std::strerror(errno);
    return check;
  }
  if (!in || !WalHeaderValid(header.data())) {
    check.state = WalCheck::State::BadHeader;
    return check;
  }
  // Below the smallest page there is no database header, so SQLite starts afresh.
  const auto databaseSize = std::filesystem::file_size(Database(), ec);
  check.dropped = DroppedFrames(in, header.data(), !ec && databaseSize >= 512);
  if (in.bad()) {
    check.state = WalCheck::State::Unreadable;
    check.detail = std::strerror(errno);
  } else if (check.dropped > 0) {
    check.state = WalCheck::State::Dropping;
  }
  return check;
}

std::vector<std::filesystem::path> StoreFiles::MoveAside(const std::vector<std::filesystem::path>& files,
                                                        std::string& error) const {
  return SetAside(files, true, error);
}

std::vector<std::filesystem::path> StoreFiles::CopyAside(const std::vector<std::filesystem::path>& files,
                                                        std::string& error) const {
  return SetAside(files, false, error);
}

std::vector<std::filesystem::path> StoreFiles::SetAside(const std::vector<std::filesystem::path>& files, bool move,
                                                       std::string& error) const {
  const std::string stamp = ".damaged-" + UtcStamp();
  // Two failures within one second get distinct names.
  std::string suffix = stamp;
  for (int attempt = 2;; ++attempt) {
    bool free = true;
    for (const auto& file : files) free = free && !Exists(file.string() + suffix);
    if (free) break;
    suffix = stamp + "-" + std::to_string(attempt);
  }

  std::vector<std::filesystem::path> moved;
  for (const auto& file : files) {
    if (!Exists(file)) continue;
    std::filesystem::path target = file.string() + suffix;
    std::error_code ec;
    if (move) {
      std::filesystem::rename(file, target, ec);
    } else {
      std::filesystem::copy(file, target, std::filesystem::copy_options::recursive, ec);
    }
    if (ec) {
      error = (move ? "cannot rename " : "cannot copy ") + file.string() + ": " + ec.message();
      return moved;
    }
    moved.push_back(std::move(target));
  }
  return moved;
}

}  // namespace engine
