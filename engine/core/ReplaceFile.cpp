/*
 * Lets the callback write a temporary file in the target's folder, then renames it over the
 * target.
 */
#include "engine/core/ReplaceFile.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>

namespace engine {

bool ReplaceFile(const std::filesystem::path& path, const std::function<void(std::ostream&)>& write) {
  static std::atomic<unsigned> serial{0};
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  auto temporary = path;
  // Process id and counter keep simultaneous writers off each other's temporary.
  temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(serial++);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    write(out);
    // Earlier open or write errors show here too.
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
  return !ec;
}

}  // namespace engine
