#pragma once
// The debug log: spdlog's default logger, writing to stderr and keeping recent lines for dumps.
#include <string>
#include <vector>

namespace engine {

struct Log {
  /// Installs the default logger ("trace", "debug", "info", "warn", "error", "off").
  static void Init(const std::string& level = "info", bool toConsole = true);
  /// The most recent lines (oldest first), as written.
  static std::vector<std::string> RecentLines();
};

}  // namespace engine
