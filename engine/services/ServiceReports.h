#pragma once
// Every achievement and score the game reported in this process, in order, with what came of it:
// the record that dumps and tests read, lost reports included.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/ServiceStatus.h"

namespace engine {

struct ServiceReport {
  enum class Kind { Achievement, Score };
  Kind kind = Kind::Achievement;
  std::string id;
  std::int64_t score = 0;               // scores only
  std::optional<ServiceStatus> status;  // empty until the platform answers
};

class ServiceReports {
 public:
  /// Records a report; the returned number names it for Resolve.
  static std::uint64_t Add(ServiceReport::Kind kind, std::string_view id, std::int64_t score = 0);
  /// Sets the outcome of a report; reports forgotten by Clear are ignored.
  static void Resolve(std::uint64_t report, ServiceStatus status);
  static const std::vector<ServiceReport>& All();
  static void Clear();
};

}  // namespace engine
