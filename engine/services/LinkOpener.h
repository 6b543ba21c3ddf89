#pragma once
// Opens links to the phone's store and web pages. This machine has neither: each link is logged
// and kept (the most recent 100) for dumps and tests.
#include <string>
#include <vector>

namespace engine {

class LinkOpener {
 public:
  static void Open(const std::string& url);
  /// The links opened so far, oldest first.
  static const std::vector<std::string>& Opened();
  static void Clear();
};

}  // namespace engine
