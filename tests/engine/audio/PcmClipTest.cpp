/*
 * Checks how PcmClip counts length, which sample layouts it refuses, and how it turns floats into
 * 16-bit samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/audio/PcmClip.h"

namespace {

using engine::PcmClip;

TEST(PcmClip, LengthCountsFramesNotSamples) {
  EXPECT_FLOAT_EQ(PcmClip(1, std::vector<std::int16_t>(44100)).Length(), 1.0f);
  // Two channels share the 44100 samples, leaving 22050 frames, or half a second.
  EXPECT_FLOAT_EQ(PcmClip(2, std::vector<std::int16_t>(44100)).Length(), 0.5f);
  EXPECT_EQ(PcmClip().Length(), 0.0f);
}

TEST(PcmClip, RejectsMalformedSampleData) {
  EXPECT_THROW(PcmClip(0, {}), std::invalid_argument);
  // Six samples divide evenly by three, so it is the channel count itself that is refused.
  EXPECT_THROW(PcmClip(3, std::vector<std::int16_t>(6)), std::invalid_argument);
  EXPECT_THROW(PcmClip(2, std::vector<std::int16_t>(5)), std::invalid_argument);
}

TEST(PcmClip, FloatConversionClampsAndSilencesNaN) {
  const std::vector<float> in{0.0f,
                              1.0f,
                              -1.0f,
                              2.5f,
                              -7.0f,
                              0.5f,
                              std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()};
  const PcmClip clip = PcmClip::FromFloat(in, 2);
  // Full scale is 32767 both ways, so -1 gives -32767, and 0.5 gives 16383.5, rounded up to 16384.
  const std::vector<std::int16_t> expected{0, 32767, -32767, 32767, -32767, 16384, 0, 32767};
  EXPECT_EQ(std::vector<std::int16_t>(clip.Samples().begin(), clip.Samples().end()), expected);
  EXPECT_EQ(clip.FrameCount(), 4u);
  // 4 frames of 2 channels at 2 bytes each.
  EXPECT_EQ(clip.ByteSize(), 16u);
}

}  // namespace
