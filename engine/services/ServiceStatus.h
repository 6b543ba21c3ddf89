#pragma once
// The outcome a game-services call reports back to its caller.
#include <string_view>

namespace engine {

enum class ServiceStatus {
  Ok,
  Inactive,     // no platform was made the active provider
  Unavailable,  // the platform cannot be reached
  NotSignedIn,
  UnknownId,  // no achievement or leaderboard with that id
  Failed,     // the platform hit an error (a failed write, an exception)
};

/// "ok", "inactive", "unavailable", "not signed in", "unknown id" or "failed".
std::string_view StatusName(ServiceStatus status);

}  // namespace engine
