// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Sign changes in a run of samples: two per period of a square wave.
int edges(const std::vector<std::int16_t>& s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += (s[i] > 0) != (s[i - 1] > 0);
  return n;
}

TEST(SquareWave, HasTheRequestedFrequencyAndAmplitude) {
  for (unsigned hz : {2000u, 3245u, 4490u}) {
    std::vector<std::int16_t> one_second(44100);
    square_wave(one_second, hz, 44100, 0.0, 1000);
    EXPECT_NEAR(edges(one_second), 2 * static_cast<int>(hz), 2) << hz;
    for (std::int16_t s : one_second) ASSERT_TRUE(s == 1000 || s == -1000);
  }
}

TEST(SquareWave, TenMillisecondStepsJoinWithoutAJump) {
  // 100 steps of 10 ms give the same samples as one second in one piece.
  std::vector<std::int16_t> whole(44100);
  square_wave(whole, 2015, 44100, 0.0, 1000);
  std::vector<std::int16_t> steps;
  double phase = 0.0;
  for (int i = 0; i < 100; ++i) {
    std::vector<std::int16_t> step(441);
    phase = square_wave(step, 2015, 44100, phase, 1000);
    steps.insert(steps.end(), step.begin(), step.end());
  }
  EXPECT_EQ(steps, whole);
}

TEST(Speaker, WithoutAnAudioDeviceItIsSilentAndSaysNothing) {
  // Anything written to stderr would land on the user's screen.
  testing::internal::CaptureStderr();
  bool audible = false;
  {
    Speaker speaker;
    audible = speaker.audible();
    if (!audible) {
      EXPECT_FALSE(speaker.play(2000, 10));
    }
    speaker.stop();
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "");
  if (audible) GTEST_SKIP() << "this machine has an audio device";
}

}  // namespace
}  // namespace platform
