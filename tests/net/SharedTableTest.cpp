/*
 * Checks how a table merges local writes with the values the relay sends. WriteLocal shows a value
 * at once, Apply brings in a value from the relay and Release ends the wait for one own write.
 * While an own write is pending it hides what arrives; afterwards the relay's last value shows.
 */
#include "engine/net/SharedTable.h"

#include <gtest/gtest.h>

using namespace engine::net;

namespace {

std::int32_t Get(const SharedTable& t, const std::string& key) { return std::get<std::int32_t>(t.Values().at(key)); }

TEST(SharedTableTest, OwnWriteShowsAtOnceAndSettlesOnTheRelaysOrder) {
  // Our two writes A1, A2 and someone else's B, in each order the relay may have applied them.
  struct Case { const char* order; std::vector<char> arrivals; std::int32_t settled; };
  const Case cases[] = {
      {"B before ours", {'B', '1', '2'}, 2},
      {"B between ours", {'1', 'B', '2'}, 2},
      {"B after ours", {'1', '2', 'B'}, 9},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.order);
    SharedTable t;
    t.Reset({{"timer", std::int32_t{0}}});
    t.WriteLocal({{"timer", std::int32_t{1}}});
    t.WriteLocal({{"timer", std::int32_t{2}}});
    EXPECT_EQ(Get(t, "timer"), 2);
    for (char a : k.arrivals) {
      if (a == 'B') {
        t.Apply({{"timer", std::int32_t{9}}});
      } else {
        // An own write coming back is an Apply plus a Release. In "B after ours" both are released
        // before 9 arrives, so 9 shows.
        t.Apply({{"timer", std::int32_t{a - '0'}}});
        t.Release({"timer"});
      }
      if (a != k.arrivals.back()) {
        EXPECT_EQ(Get(t, "timer"), 2) << "our latest write must stay visible";
      }
    }
    EXPECT_EQ(Get(t, "timer"), k.settled);
  }
}

TEST(SharedTableTest, RefusedWriteFallsBackToTheRelaysValue) {
  SharedTable t;
  t.Reset({{"GameMode", std::string("Wave")}});
  t.WriteLocal({{"GameMode", std::string("Arena")}, {"fresh", std::int32_t{1}}});
  // Release without Apply is a refusal: "Wave" returns and "fresh" vanishes.
  t.Release({"GameMode", "fresh"});
  EXPECT_EQ(std::get<std::string>(t.Values().at("GameMode")), "Wave");
  EXPECT_FALSE(t.Values().contains("fresh"));
}

}  // namespace
