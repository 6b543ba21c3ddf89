/*
 * Holds one process-wide journal as a sliding window. Add gives each report a running number, and
 * Resolve turns that number back into a position by subtracting the number of the oldest report
 * kept.
 */
#include "engine/services/ServiceReports.h"

namespace engine {
namespace {

struct Journal {
  std::deque<ServiceReport> reports;
  std::uint64_t first = 0;    // number of the oldest report kept, so numbers stay unique
  std::uint64_t dropped = 0;  // left out of the window since the last Clear
};

Journal& Current() {
  static Journal journal;
  return journal;
}

}  // namespace

std::uint64_t ServiceReports::Add(ServiceReport::Kind kind, std::string_view id, std::int64_t score) {
  Journal& j = Current();
  j.reports.push_back({kind, std::string(id), score, std::nullopt});
  if (j.reports.size() > kWindow) {
    j.reports.pop_front();
    ++j.first;
    ++j.dropped;
  }
  // After 1001 reports from the start, first is 1 and 1000 are kept, so this returns 1000.
  return j.first + j.reports.size() - 1;
}

void ServiceReports::Resolve(std::uint64_t report, ServiceStatus status) {
  Journal& j = Current();
  if (report < j.first || report - j.first >= j.reports.size()) return;
  j.reports[report - j.first].status = status;
}

const std::deque<ServiceReport>& ServiceReports::All() { return Current().reports; }

std::uint64_t ServiceReports::Dropped() { return Current().dropped; }

void ServiceReports::Clear() {
  Journal& j = Current();
  // Skips the numbers already given out, so a late Resolve cannot reach a report added after the
  // Clear.
  j.first += j.reports.size();
  j.reports.clear();
  j.dropped = 0;
}

}  // namespace engine
