#pragma once
// The achievements and scores the game reported in this process, in order, with what came of it:
// the record that dumps and tests read, lost reports included. The most recent kWindow are kept,
// so a long session does not grow it without end; the rest are only counted.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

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
  static constexpr std::size_t kWindow = 1000;

  /// Records a report; the returned number names it for Resolve.
  static std::uint64_t Add(ServiceReport::Kind kind, std::string_view id, std::int64_t score = 0);
  /// Sets the outcome of a report; reports forgotten by Clear or left out of the window are ignored.
  static void Resolve(std::uint64_t report, ServiceStatus status);
  /// The most recent reports, oldest first.
  static const std::deque<ServiceReport>& All();
  /// How many older reports the window left out since the last Clear.
  static std::uint64_t Dropped();
  static void Clear();
};

}  // namespace engine
