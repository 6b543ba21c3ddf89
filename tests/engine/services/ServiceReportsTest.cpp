/*
 * Checks the static log of reports sent to the game services: entries keep their order, and an
 * answer finds its entry through the number that Add returned. The log is shared by the whole
 * process, so each test clears it at both ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/ServiceReports.h"

namespace engine {
namespace {

TEST(ServiceReportsTest, ReportsKeepTheirOrderAndOutcomes) {
  ServiceReports::Clear();
  auto first = ServiceReports::Add(ServiceReport::Kind::Achievement, "a");
  auto second = ServiceReports::Add(ServiceReport::Kind::Score, "b", 42);
  ServiceReports::Resolve(second, ServiceStatus::NotSignedIn);
  const auto& all = ServiceReports::All();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, "a");
  EXPECT_FALSE(all[0].status);
  EXPECT_EQ(all[1].score, 42);
  EXPECT_EQ(all[1].status, ServiceStatus::NotSignedIn);

  // An answer arriving after a clear does not land on a later report.
  ServiceReports::Clear();
  auto third = ServiceReports::Add(ServiceReport::Kind::Achievement, "c");
  // The number from before the clear must match nothing. Were it a plain position, it would hit
  // the report that is now first.
  ServiceReports::Resolve(first, ServiceStatus::Ok);
  EXPECT_FALSE(ServiceReports::All()[0].status);
  ServiceReports::Resolve(third, ServiceStatus::Ok);
  EXPECT_EQ(ServiceReports::All()[0].status, ServiceStatus::Ok);
  ServiceReports::Clear();
}

TEST(ServiceReportsTest, ALongSessionKeepsTheRecentWindowAndCountsTheRest) {
  ServiceReports::Clear();
  const auto oldest = ServiceReports::Add(ServiceReport::Kind::Achievement, "first");
  std::uint64_t latest = oldest;
  // With the one above this makes kWindow + 5 reports, so five fall out: "first" and "1" to "4".
  // The oldest one kept is "5".
  for (std::size_t i = 1; i < ServiceReports::kWindow + 5; ++i)
    latest = ServiceReports::Add(ServiceReport::Kind::Score, std::to_string(i), static_cast<std::int64_t>(i));
  EXPECT_EQ(ServiceReports::All().size(), ServiceReports::kWindow);
  EXPECT_EQ(ServiceReports::Dropped(), 5u);
  EXPECT_EQ(ServiceReports::All().front().id, "5");
  ServiceReports::Resolve(oldest, ServiceStatus::Ok);  // long gone: changes nothing kept
  ServiceReports::Resolve(latest, ServiceStatus::Failed);
  // Leaves out the last report, the only one that was answered.
  for (std::size_t i = 0; i + 1 < ServiceReports::kWindow; ++i) EXPECT_FALSE(ServiceReports::All()[i].status) << i;
  EXPECT_EQ(ServiceReports::All().back().status, ServiceStatus::Failed);
  ServiceReports::Clear();
  EXPECT_EQ(ServiceReports::Dropped(), 0u);
}

}  // namespace
}  // namespace engine
