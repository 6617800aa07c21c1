/*
 * Checks how the mixer turns playing clips into output samples: how long a clip sounds, how voices
 * add up, what a pause holds or drops, and what is refused. The tests play clips of one constant
 * value, so an expected output is plain arithmetic on value and volume. Time passes only through
 * Render, which lets a test measure length by counting frames until no voice is active.
 */
#include "engine/backend/desktop/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/log.h"

namespace {

using engine::AudioClip;
using engine::desktop::Mixer;

// At the default rate of 1000 and pitch 1, a mixer running at 1000 uses up one sample per frame,
// so the sample count is also the length in frames.
std::shared_ptr<const AudioClip> Constant(float value, int samples, int rate = 1000,
                                          const char* name = "c") {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->sampleRate = rate;
  c->samples.assign(static_cast<std::size_t>(samples), value);
  return c;
}

// Frames rendered until the mixer falls silent (no voice left).
std::size_t FramesUntilSilent(Mixer& m, std::size_t limit = 100000) {
  std::vector<float> buf(static_cast<std::size_t>(m.channels()));
  std::size_t n = 0;
  // The limit ends the loop if a voice never finishes; the count returned is then the limit
  // itself.
  while (m.ActiveVoices() > 0 && n < limit) {
    m.Render(buf.data(), 1);
    ++n;
  }
  return n;
}

// The clip advances by clipRate / outRate * pitch samples per frame. At a step of 0.5 the last
// sample, index 99, is reached on frame 198 counted from zero, which makes 199 frames and not 200.
struct LengthCase {
  int clipRate, outRate;
  float pitch;
  std::size_t expected;  // output frames of a 100-sample clip
};

void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << "clip at " << c.clipRate << " Hz, output at " << c.outRate << " Hz, pitch " << c.pitch;
}

class MixerLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(MixerLength, PitchAndRatesSetHowLongAClipSounds) {
  const auto& c = GetParam();
  Mixer m(c.outRate, 1);
  m.Play(Constant(0.5f, 100, c.clipRate), c.pitch, 1);
  const auto n = FramesUntilSilent(m);
  EXPECT_NEAR(static_cast<double>(n), static_cast<double>(c.expected), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerLength,
                         ::testing::Values(LengthCase{1000, 1000, 1.0f, 100},
                                           LengthCase{1000, 1000, 2.0f, 50},
                                           LengthCase{1000, 1000, 0.5f, 199},
                                           LengthCase{500, 1000, 1.0f, 199},
                                           LengthCase{2000, 1000, 1.0f, 50}),
                         [](const auto& testCase) {
                           const auto& c = testCase.param;
                           // Test names may hold only letters, digits and underscores, so pitch
                           // 0.5 is written as 50.
                           return "clip" + std::to_string(c.clipRate) + "_out" +
                                  std::to_string(c.outRate) + "_pitch" +
                                  std::to_string(static_cast<int>(c.pitch * 100));
                         });

TEST(Mixer, SumsVoicesKeepsThemInRangeAndFeedsEveryChannel) {
  Mixer m(1000, 2);
  m.Play(Constant(0.25f, 10), 1, 1);
  m.Play(Constant(0.25f, 10), 1, 1);
  float out[2] = {0, 0};
  m.Render(out, 1);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], 0.5f);

  m.Play(Constant(0.8f, 10), 1, 1);
  m.Play(Constant(0.8f, 10), 1, 1);
  // The first two voices still sound, so the sum is 0.25 + 0.25 + 0.8 + 0.8 = 2.1, which must be
  // held at 1.
  m.Render(out, 1);
  EXPECT_FLOAT_EQ(out[0], 1.0f);

  Mixer quiet(1000, 1);
  quiet.Play(Constant(0.8f, 10), 1, 0.5f);
  float one = 0;
  quiet.Render(&one, 1);
  EXPECT_FLOAT_EQ(one, 0.4f);
}

TEST(Mixer, PauseHoldsPlayingVoicesAndDropsNewOnes) {
  Mixer m(1000, 1);
  m.Play(Constant(0.5f, 20), 1, 1);
  std::vector<float> buf(10);
  m.Render(buf.data(), 10);  // half of the clip
  m.SetPaused(true);
  // Far longer than the held clip, so if it were queued the count after the pause would be well
  // above 10.
  m.Play(Constant(0.5f, 1000, 1000, "while paused"), 1, 1);
  m.Render(buf.data(), 10);
  for (float v : buf) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(m.ActiveVoices(), 1u);  // held, and the new one was not queued

  m.SetPaused(false);
  EXPECT_EQ(FramesUntilSilent(m), 10u);  // the other half plays after the pause
}

TEST(Mixer, ManyVoicesAtOnceLetTheOldestGo) {
  Mixer m(1000, 1);
  m.Play(Constant(-1.0f, 50, 1000, "oldest"), 1, 1);
  // With the oldest this makes one voice more than the mixer holds. Had the -1 voice stayed, the
  // sum would fall far below the expected one.
  for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i) m.Play(Constant(0.01f, 50), 1, 1);
  EXPECT_EQ(m.ActiveVoices(), Mixer::kMaxVoices);
  float out = 0;
  m.Render(&out, 1);
  EXPECT_NEAR(out, 0.01f * Mixer::kMaxVoices, 1e-4f);  // the loud one is gone
}

TEST(Mixer, RefusesWhatCannotPlayWithALoggedError) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::shared_ptr<const AudioClip> clip;
    float pitch, volume;
  } cases[] = {
      {nullptr, 1, 1},
      {Constant(0.5f, 0), 1, 1},
      {Constant(0.5f, 10), 0, 1},
      {Constant(0.5f, 10), -1, 1},
      {Constant(0.5f, 10), nan, 1},
      {Constant(0.5f, 10), std::numeric_limits<float>::infinity(), 1},
      {Constant(0.5f, 10), 1, -0.5f},
  };
  for (const auto& c : cases) {
    Mixer m(1000, 1);
    // The log is shared, so it is emptied for each case; otherwise an earlier case's error would
    // satisfy the check.
    engine::DebugLog::Get().Clear();
    m.Play(c.clip, c.pitch, c.volume);
    EXPECT_EQ(m.ActiveVoices(), 0u);
    EXPECT_FALSE(engine::DebugLog::Get().Lines().empty());
  }
  EXPECT_THROW(Mixer(0, 1), std::invalid_argument);
  EXPECT_THROW(Mixer(1000, 0), std::invalid_argument);
}

}  // namespace
