#include <gtest/gtest.h>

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
  ServiceReports::Resolve(first, ServiceStatus::Ok);
  EXPECT_FALSE(ServiceReports::All()[0].status);
  ServiceReports::Resolve(third, ServiceStatus::Ok);
  EXPECT_EQ(ServiceReports::All()[0].status, ServiceStatus::Ok);
  ServiceReports::Clear();
}

}  // namespace
}  // namespace engine
