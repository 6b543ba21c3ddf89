/*
 * Holds every sound recipe to the rules that keep playback free of clicks, clipping and drift from
 * the declared lengths, and checks the note patterns behind the music. Most tests walk the recipe
 * list and compare each entry with its clip in one shared bank. The last test builds a second bank
 * on a single thread and expects identical samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/MixBuffer.h"
#include "game/art/MusicLoops.h"
#include "game/art/SoundBank.h"
#include "game/art/SoundRecipes.h"

namespace {

using engine::PcmClip;

// Built with four threads on first use and then shared, so the tests do not each synthesize every
// sound again.
const art::SoundBank& Sounds() {
  static const art::SoundBank bank = art::SoundBank::Build(4);
  return bank;
}

// Samples are interleaved by channel: frame 10, channel 1 of a stereo clip is at index 21.
int Sample(const PcmClip& clip, std::size_t frame, int channel) {
  return clip.Samples()[frame * static_cast<std::size_t>(clip.Channels()) + static_cast<std::size_t>(channel)];
}

TEST(SoundBank, EverySoundHasItsDeclaredLength) {
  for (const art::SoundRecipe& recipe : art::SoundRecipes()) {
    const PcmClip& clip = Sounds().Get(recipe.name);
    // A clip holds whole frames, so its length may differ from the declared seconds by up to one
    // frame.
    EXPECT_NEAR(clip.Length(), recipe.seconds, 1.0f / PcmClip::kSampleRate) << recipe.name;
    EXPECT_EQ(art::SoundBank::DeclaredLength(recipe.name), recipe.seconds) << recipe.name;
    EXPECT_EQ(clip.Channels(), recipe.channels) << recipe.name;
  }
  EXPECT_THROW(art::SoundBank::DeclaredLength("kazoo"), std::out_of_range);
  EXPECT_THROW(Sounds().Get("kazoo"), std::out_of_range);
}

TEST(SoundBank, SynthesisGivesFiniteCentredSamplesThatNeverClip) {
  for (const art::SoundRecipe& recipe : art::SoundRecipes()) {
    // Renders the recipe again into a float buffer, since NaN and infinity can no longer be
    // recognised once samples are 16-bit integers.
    engine::MixBuffer bus(recipe.channels, static_cast<std::size_t>(std::lround(recipe.seconds * PcmClip::kSampleRate)),
                          recipe.looping);
    recipe.render(bus);
    EXPECT_TRUE(std::all_of(bus.Samples().begin(), bus.Samples().end(), [](float s) { return std::isfinite(s); }))
        << recipe.name;
    const auto& samples = Sounds().Get(recipe.name).Samples();
    // The comparison takes int, so the magnitude of -32768 fits; in 16 bits it would not.
    const int peak = std::abs(
        *std::max_element(samples.begin(), samples.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(recipe.peak, 0.0f) << recipe.name;
    EXPECT_LT(recipe.peak, 0.95f) << recipe.name << " leaves no headroom";
    // The loudest sample must match the declared peak: 0.5 would allow 16383.5 give or take 2.
    EXPECT_NEAR(peak, recipe.peak * 32767, 2) << recipe.name;
    // A DC offset wastes headroom and thumps when the sound starts or stops.
    double sum = 0;
    for (std::int16_t s : samples) sum += s;
    // The mean may be off zero by 1 % of full scale, about 328.
    EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), 0.01 * 32767) << recipe.name << " is off centre";
  }
}

TEST(SoundBank, EffectsStartAndEndInSilence) {
  // A one-shot that starts or stops away from zero clicks when it plays.
  for (const art::SoundRecipe& recipe : art::SoundRecipes()) {
    if (recipe.looping) continue;
    const PcmClip& clip = Sounds().Get(recipe.name);
    // 400 is a little over 1 % of full scale. Only the first channel is examined, here and in the
    // tail.
    EXPECT_LT(std::abs(Sample(clip, 0, 0)), 400) << recipe.name;
    constexpr std::size_t kTail = 88;  // 2 ms
    int loudest = 0;
    // The start index is unsigned, so a one-shot must have at least 88 frames or the subtraction
    // wraps around.
    for (std::size_t i = clip.FrameCount() - kTail; i < clip.FrameCount(); ++i)
      loudest = std::max(loudest, std::abs(Sample(clip, i, 0)));
    EXPECT_LT(loudest, 400) << recipe.name << " is cut off";
  }
}

TEST(SoundBank, MusicLoopsJoinWithoutAClick) {
  // The jump from the last frame back to the first must be no bigger than the jumps the
  // music makes anyway between neighbouring frames.
  int loops = 0;
  for (const art::SoundRecipe& recipe : art::SoundRecipes()) {
    if (!recipe.looping) continue;
    ++loops;
    const PcmClip& clip = Sounds().Get(recipe.name);
    for (int channel = 0; channel < clip.Channels(); ++channel) {
      std::vector<int> steps;
      for (std::size_t i = 1; i < clip.FrameCount(); ++i)
        steps.push_back(std::abs(Sample(clip, i, channel) - Sample(clip, i - 1, channel)));
      // Puts the 99th percentile in its place without sorting the rest: of 1000 steps, index 990,
      // with nine at or above it. Taking the maximum instead would let one sharp attack excuse an
      // audible join.
      std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
      const int usual = steps[steps.size() * 99 / 100];
      const int join = std::abs(Sample(clip, 0, channel) - Sample(clip, clip.FrameCount() - 1, channel));
      EXPECT_LE(join, usual) << recipe.name << " channel " << channel;
    }
    EXPECT_GE(clip.Length(), 3.0f) << recipe.name;
    EXPECT_LE(clip.Length(), 20.0f) << recipe.name;
  }
  // Pins the number of looping recipes, so the test cannot pass by skipping them all. A new loop
  // has to be counted here.
  EXPECT_EQ(loops, 7);
}

TEST(SoundBank, SongPatternsFillTheirBars) {
  for (const char* family : {"menu", "classic", "extreme", "boss", "horde", "online", "minigame"}) {
    const art::Song& song = art::music::SongFor(family);
    // One chord for each bar.
    EXPECT_EQ(song.chords.size(), static_cast<std::size_t>(song.bars)) << family;
    for (const std::string* bar : {&song.bass, &song.arp, &song.kick, &song.snare, &song.hat, &song.tom}) {
      // These patterns are one bar of 16 steps, or empty; any other length is refused.
      EXPECT_TRUE(bar->empty() || bar->size() == 16) << family << ": \"" << *bar << "\"";
    }
    // The lead is written out for the whole song: four bars would need 64 characters.
    EXPECT_EQ(song.lead.size(), static_cast<std::size_t>(16 * song.bars)) << family;
    for (char c : song.bass + song.arp + song.lead)
      EXPECT_NE(std::string("0123456789abcde-.").find(c), std::string::npos) << family;
  }
  EXPECT_THROW(art::music::SongFor("polka"), std::invalid_argument);
}

// The shared bank comes from four threads and this one from a single thread, so a recipe that
// depends on shared state or on build order shows up as a difference.
TEST(SoundBank, SynthesisIsDeterministicWhateverTheThreadCount) {
  const art::SoundBank single = art::SoundBank::Build(1);
  ASSERT_EQ(single.Names(), Sounds().Names());
  for (const std::string& name : single.Names()) {
    const auto a = single.Get(name).Samples();
    const auto b = Sounds().Get(name).Samples();
    // Sizes must agree first, because std::equal with three iterators reads as far into `b` as `a`
    // is long.
    ASSERT_EQ(a.size(), b.size()) << name;
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << name;
  }
}

}  // namespace
