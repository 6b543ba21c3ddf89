/*
 * Logs each link and keeps it in a process-wide list instead of opening anything.
 */
#include "engine/services/LinkOpener.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {
constexpr size_t kKept = 100;

std::vector<std::string>& Links() {
  static std::vector<std::string> links;
  return links;
}
}  // namespace

void LinkOpener::Open(const std::string& url) {
  spdlog::info("open link: {}", url);
  auto& links = Links();
  // At the limit the oldest entry goes first, so the list never exceeds kKept.
  if (links.size() == kKept) links.erase(links.begin());
  links.push_back(url);
}

const std::vector<std::string>& LinkOpener::Opened() { return Links(); }

void LinkOpener::Clear() { Links().clear(); }

}  // namespace engine
