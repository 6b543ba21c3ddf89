#include "engine/net/TransformInterpolator.h"

#include <gtest/gtest.h>

using namespace engine::net;

namespace {

TEST(TransformInterpolatorTest, BlendsBetweenSamplesADelayLate) {
  TransformInterpolator interp(0.1);
  interp.Push(1.0, {0, 0, 350});
  interp.Push(1.1, {10, -10, 10});
  struct Case { double now; float x, y, rotation; };
  const Case cases[] = {
      {1.0, 0, 0, 350},     // before the first sample is due: hold it
      {1.15, 5, -5, 0},     // halfway, rotation the short way through 0
      {1.2, 10, -10, 10},   // exactly the second
      {5.0, 10, -10, 10},   // samples ran out: the newest, no guessing ahead
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.now);
    const TransformState s = interp.Sample(k.now);
    EXPECT_FLOAT_EQ(s.x, k.x);
    EXPECT_FLOAT_EQ(s.y, k.y);
    EXPECT_FLOAT_EQ(s.rotation, k.rotation);
  }
}

TEST(TransformInterpolatorTest, SamplesArrivingOutOfClockOrderDoNotRewind) {
  TransformInterpolator interp(0.0);
  interp.Push(2.0, {1, 0, 0});
  interp.Push(1.5, {2, 0, 0});  // stamped no earlier than the one before
  EXPECT_FLOAT_EQ(interp.Sample(3.0).x, 2);
}

}  // namespace
