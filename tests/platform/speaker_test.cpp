// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speaker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::vector<std::int16_t> resampled(const std::vector<std::vector<std::int16_t>>& blocks, unsigned from, unsigned to) {
  std::vector<std::int16_t> out;
  double pos = 0.0;
  std::int16_t last = 0;
  for (const auto& b : blocks) resample(b, from, to, pos, last, out);
  return out;
}

TEST(Resample, SpeechRateDoubledToTheDevicesByInterpolation) {
  // 22050 to 44100: each sample, then the point halfway to the next.
  EXPECT_EQ(resampled({{0, 100, 300, -100}}, 22050, 44100), (std::vector<std::int16_t>{0, 50, 100, 200, 300, 100}));
  // The same rate leaves the samples as they are (but the last, which waits
  // for the next block).
  EXPECT_EQ(resampled({{5, -7, 9}}, 44100, 44100), (std::vector<std::int16_t>{5, -7}));
}

TEST(Resample, BlocksJoinAsIfTheyHadBeenOne) {
  std::vector<std::int16_t> whole(1000);
  for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<std::int16_t>((i * 37) % 2000 - 1000);
  for (unsigned from : {22050u, 16000u, 48000u}) {
    std::vector<std::vector<std::int16_t>> blocks;
    for (std::size_t at = 0; at < whole.size(); at += 1 + at % 97)
      blocks.emplace_back(whole.begin() + static_cast<long>(at),
                          whole.begin() + static_cast<long>(std::min(whole.size(), at + 1 + at % 97)));
    const auto one = resampled({whole}, from, 44100);
    EXPECT_EQ(resampled(blocks, from, 44100), one) << from;
    // As many samples as the time they last asks, within one.
    EXPECT_NEAR(static_cast<double>(one.size()), static_cast<double>(whole.size() - 1) * 44100.0 / from, 1.0) << from;
  }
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
      const std::vector<std::int16_t> speech(22050, 1000);
      speaker.say(speech, 22050);
      speaker.feed();
      EXPECT_FALSE(speaker.speaking());
      speaker.hush();
    }
    speaker.stop();
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "");
  if (audible) GTEST_SKIP() << "this machine has an audio device";
}

// A sound device without a sound card: ALSA's file plugin, from a private
// ~/.asoundrc, writes what is played to a file.
class FileDevice : public testing::Test {
 protected:
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("conj-ses-" + std::to_string(::getpid()));
  std::filesystem::path file = folder / "son.raw";
  std::string home;

  void SetUp() override {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / ".asoundrc") << "pcm.!default { type file slave.pcm \"null\" file \"" << file.string()
                                        << "\" format \"raw\" }\n";
    if (const char* h = std::getenv("HOME")) home = h;
    ::setenv("HOME", folder.c_str(), 1);
  }
  void TearDown() override {
    ::setenv("HOME", home.c_str(), 1);
    std::filesystem::remove_all(folder);
  }
  std::vector<std::int16_t> written() const {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
  }
};

TEST_F(FileDevice, SpeechReachesTheDeviceAtItsRateAndAToneSilencesIt) {
  std::vector<std::int16_t> speech(2205);  // a tenth of a second
  for (std::size_t i = 0; i < speech.size(); ++i) speech[i] = static_cast<std::int16_t>(i % 200 * 50 - 5000);
  std::vector<std::int16_t> expected;
  double pos = 0.0;
  std::int16_t last = 0;
  resample(speech, 22050, 44100, pos, last, expected);
  {
    Speaker speaker;
    if (!speaker.audible()) GTEST_SKIP() << "this build has no ALSA";
    speaker.say(std::span(speech).first(1000), 22050);
    speaker.say(std::span(speech).subspan(1000), 22050);
    EXPECT_TRUE(speaker.speaking());
    while (speaker.speaking()) speaker.feed();
  }
  // The file has it all once the device is closed.
  EXPECT_EQ(written(), expected);

  // A long speech: a tone cuts it, and nothing more of it is written.
  const std::vector<std::int16_t> long_speech(22050 * 5, 3000);
  std::filesystem::remove(file);
  {
    Speaker speaker;
    speaker.say(long_speech, 22050);
    EXPECT_TRUE(speaker.speaking());
    EXPECT_TRUE(speaker.play(2000, 10));
    EXPECT_FALSE(speaker.speaking());
    speaker.feed();
  }
  const std::vector<std::int16_t> cut = written();
  EXPECT_LT(cut.size(), long_speech.size() / 10);
  EXPECT_EQ(std::count(cut.begin(), cut.end(), 3000), static_cast<long>(cut.size() - 441));  // then the tone
}

}  // namespace
}  // namespace platform
