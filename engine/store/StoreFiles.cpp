#include "engine/store/StoreFiles.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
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

// The WAL header as SQLite checks it: magic, format version, page size and header checksum.
bool WalHeaderValid(const std::array<unsigned char, kWalHeaderSize>& header) {
  const std::uint32_t magic = ReadWord(header.data(), true);
  if (magic != 0x377f0682 && magic != 0x377f0683) return false;
  if (ReadWord(header.data() + 4, true) != 3007000) return false;
  const std::uint32_t pageSize = ReadWord(header.data() + 8, true);
  const bool pageSizeValid = pageSize == 1 ||  // 65536 is stored as 1
                             (pageSize >= 512 && pageSize <= 32768 && (pageSize & (pageSize - 1)) == 0);
  if (!pageSizeValid) return false;

  const bool checksumBigEndian = (magic & 1) != 0;
  std::uint32_t s0 = 0;
  std::uint32_t s1 = 0;
  for (std::size_t i = 0; i < 24; i += 8) {
    s0 += ReadWord(header.data() + i, checksumBigEndian) + s1;
    s1 += ReadWord(header.data() + i + 4, checksumBigEndian) + s0;
  }
  return s0 == ReadWord(header.data() + 24, true) && s1 == ReadWord(header.data() + 28, true);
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

bool StoreFiles::HasDamagedWal() const {
  std::error_code ec;
  const auto size = std::filesystem::file_size(Wal(), ec);
  // An empty log is what SQLite leaves after a checkpoint; a missing one is the clean state.
  if (ec || size == 0) return false;
  std::ifstream in(Wal(), std::ios::binary);
  std::array<unsigned char, kWalHeaderSize> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return true;
  return !WalHeaderValid(header);
}

std::vector<std::filesystem::path> StoreFiles::MoveAside(
    const std::vector<std::filesystem::path>& files, std::string& error) const {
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
    std::filesystem::rename(file, target, ec);
    if (ec) {
      error = "cannot rename " + file.string() + ": " + ec.message();
      return moved;
    }
    moved.push_back(std::move(target));
  }
  return moved;
}

}  // namespace engine
