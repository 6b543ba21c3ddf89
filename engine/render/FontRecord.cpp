#include "engine/render/FontRecord.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/core/ReplaceFile.h"

namespace engine {

namespace {
// Bump when the record's layout changes.
constexpr int kRevision = 1;
constexpr const char* kHeader = "swarmfire fonts";

// What a font file is now: its size and time of change; empty when it is not there.
std::string Stamp(const std::string& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return "";
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return "";
  const auto changed = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
  if (ec) return "";
  return std::to_string(size) + " " + std::to_string(changed);
}
}  // namespace

FontRecord::FontRecord(std::filesystem::path folder)
    : file_(folder.empty() ? folder : folder / ("fonts-r" + std::to_string(kRevision) + ".txt")) {}

// Layout: the header line, then per weight a line "size time" and a line with the path.
std::optional<FontFiles> FontRecord::Load() const {
  if (file_.empty()) return std::nullopt;
  std::ifstream in(file_);
  if (!in) return std::nullopt;
  std::string header;
  FontFiles files;
  bool whole = std::getline(in, header) && header == kHeader;
  for (std::string& file : files) {
    std::string stamp;
    whole = whole && std::getline(in, stamp) && std::getline(in, file) && !stamp.empty() && stamp == Stamp(file);
  }
  if (whole) return files;
  spdlog::warn("font record {} is damaged or out of date: looking the fonts up again", file_.string());
  return std::nullopt;
}

void FontRecord::Store(const FontFiles& files) const {
  if (file_.empty()) return;
  std::ostringstream text;
  text << kHeader << '\n';
  for (const std::string& file : files) {
    const std::string stamp = Stamp(file);
    if (stamp.empty() || file.find('\n') != std::string::npos) return;
    text << stamp << '\n' << file << '\n';
  }
  ReplaceFile(file_, [&](std::ostream& out) { out << text.str(); });
}

}  // namespace engine
