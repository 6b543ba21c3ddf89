/*
 * Turns a status into fixed lower-case text; the views point at string literals, so they stay
 * valid.
 */
#include "engine/services/ServiceStatus.h"

namespace engine {

std::string_view StatusName(ServiceStatus status) {
  switch (status) {
    case ServiceStatus::Ok:
      return "ok";
    case ServiceStatus::Inactive:
      return "inactive";
    case ServiceStatus::Unavailable:
      return "unavailable";
    case ServiceStatus::NotSignedIn:
      return "not signed in";
    case ServiceStatus::UnknownId:
      return "unknown id";
    case ServiceStatus::Failed:
      return "failed";
  }
  // Reached only by a value outside the enumerators.
  return "failed";
}

}  // namespace engine
