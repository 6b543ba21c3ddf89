#include "engine/services/ServiceReports.h"

namespace engine {
namespace {

struct Journal {
  std::vector<ServiceReport> reports;
  std::uint64_t cleared = 0;  // reports dropped by Clear, so numbers stay unique
};

Journal& Current() {
  static Journal journal;
  return journal;
}

}  // namespace

std::uint64_t ServiceReports::Add(ServiceReport::Kind kind, std::string_view id, std::int64_t score) {
  Journal& j = Current();
  j.reports.push_back({kind, std::string(id), score, std::nullopt});
  return j.cleared + j.reports.size() - 1;
}

void ServiceReports::Resolve(std::uint64_t report, ServiceStatus status) {
  Journal& j = Current();
  if (report < j.cleared || report - j.cleared >= j.reports.size()) return;
  j.reports[report - j.cleared].status = status;
}

const std::vector<ServiceReport>& ServiceReports::All() { return Current().reports; }

void ServiceReports::Clear() {
  Journal& j = Current();
  j.cleared += j.reports.size();
  j.reports.clear();
}

}  // namespace engine
