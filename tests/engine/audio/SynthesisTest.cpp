/*
 * Checks the sound building blocks numerically: samples are generated one by one and their counts,
 * extremes, means or RMS are compared with what theory predicts. A pure sine through a filter
 * shows how much of one frequency survives, and constant ones rendered into a mix buffer show how
 * often each position was written. Tolerances stand where a result is approximate, exact
 * comparison where it must not drift.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/Biquad.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/EnvelopeTrack.h"
#include "engine/audio/MixBuffer.h"
#include "engine/audio/Noise.h"
#include "engine/audio/Oscillator.h"

namespace {

using engine::Biquad;
using engine::Envelope;
using engine::EnvelopeTrack;
using engine::MixBuffer;
using engine::Noise;
using engine::Oscillator;
using Wave = Oscillator::Wave;

constexpr int kRate = engine::PcmClip::kSampleRate;

std::vector<float> Generate(Oscillator osc, int count) {
  std::vector<float> out(static_cast<std::size_t>(count));
  for (float& s : out) s = osc.Next();
  return out;
}

// Counts steps from negative to non-negative, one per period. A wave that starts at zero has no
// negative sample before it, so the total may be one short.
int RisingZeroCrossings(const std::vector<float>& s) {
  int count = 0;
  for (std::size_t i = 1; i < s.size(); ++i) count += (s[i - 1] < 0 && s[i] >= 0) ? 1 : 0;
  return count;
}

std::string WaveName(Wave wave) {
  switch (wave) {
    case Wave::Sine:
      return "Sine";
    case Wave::Triangle:
      return "Triangle";
    case Wave::Saw:
      return "Saw";
    case Wave::Square:
      return "Square";
  }
  return "Unknown";
}

}  // namespace

namespace engine {
// Test names and messages name the wave instead of showing its bytes.
void PrintTo(Oscillator::Wave wave, std::ostream* os) { *os << WaveName(wave); }
}  // namespace engine

namespace {

class Waves : public ::testing::TestWithParam<Wave> {};

TEST_P(Waves, HoldPitchAndRange) {
  const std::vector<float> second = Generate(Oscillator(GetParam(), 441.0f, 0.1f), kRate);
  EXPECT_NEAR(RisingZeroCrossings(second), 441, 1);
  const auto [lo, hi] = std::minmax_element(second.begin(), second.end());
  EXPECT_GE(*lo, -1.1f);
  EXPECT_LE(*hi, 1.1f);
  // The looser limits above allow a tenth of overshoot; these two make a wave that is too quiet
  // fail as well.
  EXPECT_LT(*lo, -0.9f);
  EXPECT_GT(*hi, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(AllWaves, Waves, ::testing::Values(Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square),
                         [](const auto& info) { return WaveName(info.param); });

TEST(Oscillator, NarrowPulsesStayCentred) {
  for (float width : {0.1f, 0.25f, 0.5f, 0.8f}) {
    Oscillator osc(Wave::Square, 441.0f);
    osc.SetPulseWidth(width);
    const std::vector<float> second = Generate(osc, kRate);
    // A plain pulse between -1 and 1 averages 2 * width - 1, which is -0.8 for width 0.1, so a
    // mean this near zero needs that offset taken out.
    double sum = 0;
    for (float s : second) sum += s;
    EXPECT_NEAR(sum / kRate, 0.0, 0.005) << "width " << width;
  }
}

TEST(Oscillator, FrequencyChangesKeepThePhase) {
  // A sweep must not jump: neighbouring sine samples stay as close as the fastest pitch allows.
  Oscillator osc(Wave::Sine, 200.0f);
  float previous = osc.Next();
  float worst = 0;
  for (int i = 0; i < kRate / 4; ++i) {
    osc.SetFrequency(i % 100 < 50 ? 200.0f : 2000.0f);
    const float s = osc.Next();
    worst = std::max(worst, std::abs(s - previous));
    previous = s;
  }
  // A unit sine moves at most 2 * pi * f / rate per sample; 5% is added as slack.
  EXPECT_LT(worst, 2.0f * 3.1416f * 2000.0f / kRate * 1.05f);
}

struct EnvelopePoint {
  float time;
  float level;
};

TEST(Envelope, FollowsAttackDecaySustainRelease) {
  const Envelope e(0.1f, 0.2f, 0.5f, 1.0f, 0.4f);
  EXPECT_FLOAT_EQ(e.Length(), 1.4f);
  // The peak is at 0.1, sustain begins at 0.3 and release at 1.0. At 1.2 half the release is left
  // and the level is 0.5 * 0.5 * 0.5 = 0.125, where a straight line would give 0.25: the fall
  // follows the square of what is left.
  const EnvelopePoint points[] = {{-0.1f, 0},   {0, 0},         {0.05f, 0.5f}, {0.1f, 1}, {0.3f, 0.5f},
                                  {0.8f, 0.5f}, {1.2f, 0.125f}, {1.4f, 0},     {3, 0}};
  for (const auto& p : points) EXPECT_NEAR(e.Value(p.time), p.level, 1e-4f) << "at " << p.time;
}

TEST(Envelope, ReleasesFromWhereverTheGateCutsIn) {
  // A gate shorter than the attack releases from the level reached, not from full.
  const Envelope e(1.0f, 0.0f, 1.0f, 0.25f, 0.5f);
  EXPECT_NEAR(e.Value(0.25f), 0.25f, 1e-4f);
  EXPECT_LT(e.Value(0.3f), 0.25f);
  const Envelope hit = Envelope::Percussive(0.0f, 0.5f);
  EXPECT_FLOAT_EQ(hit.Value(0), 1.0f);
  EXPECT_FLOAT_EQ(hit.Length(), 0.5f);
  EXPECT_EQ(hit.Value(0.5f), 0.0f);
}

TEST(EnvelopeTrack, StaysCloseToTheExactCurve) {
  const Envelope e(0.005f, 0.05f, 0.4f, 0.2f, 0.1f);
  EnvelopeTrack track(e);
  float worst = 0;
  for (int i = 0; i < kRate / 2; ++i)
    worst = std::max(worst, std::abs(track.Next() - e.Value(static_cast<float>(i) / kRate)));
  EXPECT_LT(worst, 0.02f);
  EnvelopeTrack start(e);
  EXPECT_EQ(start.Next(), 0.0f);  // begins exactly where the envelope does
}

TEST(Noise, IsSeededAndBounded) {
  Noise a(7), b(7), c(8), zero(0);
  double sum = 0;
  bool differs = false;
  for (int i = 0; i < 10000; ++i) {
    const float x = a.Next();
    ASSERT_EQ(x, b.Next());
    differs |= x != c.Next();
    ASSERT_GE(x, -1.0f);
    ASSERT_LT(x, 1.0f);
    ASSERT_TRUE(std::isfinite(zero.Next()));
    sum += x;
  }
  EXPECT_TRUE(differs);
  // The mean of 10000 even draws from -1 to 1 strays by about 0.006, so 0.03 is roughly five
  // deviations.
  EXPECT_NEAR(sum / 10000, 0.0, 0.03);
}

// Takes the filter by value, so a run starts from the state it was passed in and leaves the
// caller's filter untouched.
double Rms(Biquad filter, float hertz) {
  Oscillator osc(Wave::Sine, hertz);
  double sum = 0;
  for (int i = 0; i < kRate / 2; ++i) {
    const float y = filter.Process(osc.Next());
    if (i > kRate / 10) sum += y * y;  // after the filter settles
  }
  return std::sqrt(sum / (kRate / 2 - kRate / 10));
}

TEST(Biquad, PassesAndStopsTheRightBands) {
  const double full = std::sqrt(0.5);
  EXPECT_NEAR(Rms(Biquad(Biquad::Kind::LowPass, 1000), 100), full, 0.02);
  // A second-order filter falls about a hundredfold per decade of frequency in power terms
  // squared, that is to 0.01 in level, so 0.02 leaves room.
  EXPECT_LT(Rms(Biquad(Biquad::Kind::LowPass, 1000), 10000), full * 0.02);
  EXPECT_NEAR(Rms(Biquad(Biquad::Kind::HighPass, 1000), 10000), full, 0.02);
  EXPECT_LT(Rms(Biquad(Biquad::Kind::HighPass, 1000), 100), full * 0.02);
  EXPECT_GT(Rms(Biquad(Biquad::Kind::BandPass, 1000, 2), 1000), full * 0.9);
  EXPECT_LT(Rms(Biquad(Biquad::Kind::BandPass, 1000, 2), 100), full * 0.1);
}

// Render adds to what the bus already holds, so a second call on the same bus returns the sum of
// both.
std::vector<float> Ones(MixBuffer& bus, std::int64_t start, std::size_t count, float pan = 0) {
  bus.Render(start, count, 1.0f, pan, [] { return 1.0f; });
  return bus.Samples();
}

TEST(MixBuffer, OneShotsDropWhatFallsOutside) {
  MixBuffer bus(1, 4, false);
  EXPECT_EQ(Ones(bus, -2, 4), (std::vector<float>{1, 1, 0, 0}));
  EXPECT_EQ(Ones(bus, 3, 5), (std::vector<float>{1, 1, 0, 1}));
}

TEST(MixBuffer, LoopsWrapTailsToTheStart) {
  MixBuffer bus(1, 4, true);
  EXPECT_EQ(Ones(bus, 2, 3), (std::vector<float>{1, 0, 1, 1}));
  // Nine frames from -1 reach position 3 three times (-1, 3, 7) and the others twice. Added to the
  // 1, 0, 1, 1 left by the line above, this gives 3, 2, 3, 4.
  EXPECT_EQ(Ones(bus, -1, 9), (std::vector<float>{3, 2, 3, 4}));  // also from before the start, and twice round
  EXPECT_THROW(MixBuffer(1, 0, true), std::invalid_argument);
  EXPECT_THROW(MixBuffer(5, 4, false), std::invalid_argument);
}

TEST(MixBuffer, PansAndNormalises) {
  MixBuffer bus(2, 1, false);
  EXPECT_EQ(Ones(bus, 0, 1, -1.0f)[1], 0.0f);  // hard left: nothing on the right
  // The hard left render put nothing on the right, so the right sample now holds the centre gain
  // alone: the square root of a half, which keeps the power of both sides together at one.
  const std::vector<float> centred = Ones(bus, 0, 1, 0.0f);
  EXPECT_NEAR(centred[1], std::sqrt(0.5f), 1e-6f);
  bus.Normalize(0.5f);
  EXPECT_FLOAT_EQ(bus.Peak(), 0.5f);
  MixBuffer silent(1, 8, false);
  // Silence has no peak to scale from and must stay silent.
  silent.Normalize(0.9f);
  EXPECT_EQ(silent.Peak(), 0.0f);
}

}  // namespace
