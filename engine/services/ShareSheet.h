#pragma once
// The phone's share sheet. This machine has none: the text goes to the clipboard and a notice
// over the game says so for a few seconds. Requests are kept (the most recent 100) for tests.
#include <string>
#include <vector>

namespace engine {

class World;

struct ShareRequest {
  std::string targetPackage, targetClass;  // an app to share to directly; empty: the chooser
  std::vector<std::string> files, mimes;   // attachments and their types, in parallel
  std::string subject, text, title;
};

class ShareSheet {
 public:
  static constexpr const char* kNoticeName = "ShareSheet.Notice";

  /// Copies the request's text to the clipboard and shows on `world` whether that worked.
  static void Share(World& world, const ShareRequest& request);
  /// The requests shared so far, oldest first.
  static const std::vector<ShareRequest>& Shared();
  static void Clear();
};

}  // namespace engine
