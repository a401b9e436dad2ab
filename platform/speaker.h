// SPDX-License-Identifier: GPL-3.0-or-later
// The PC speaker on a sound card: square-wave tones, and speech, through
// ALSA. It owns the device, so tones and speech never fight for it: a tone
// silences the speech. Where no audio device can be opened (a server, an SSH
// session, CI) it is silent for the whole run and never reports anything.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class Speaker {
 public:
  // Opens the default playback device; silent if that fails.
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  bool audible() const;
  // Sounds `hz` for `ms` milliseconds, returning about when it has been
  // heard; the wave carries on without a jump from the previous call. False
  // (at once) when silent: the caller then keeps the time itself.
  bool play(unsigned hz, unsigned ms);
  // The tone ends: what is buffered plays out, nothing more is written.
  void stop();

  // Speech, played without blocking: mono 16-bit `samples` at `rate` Hz go
  // after whatever is still to be heard, and reach the device as feed()
  // hands them over.
  void say(std::span<const std::int16_t> samples, unsigned rate);
  // Hands the device what it can take now, never more than a short buffer
  // ahead of the clock; while speaking(), call it every kFeedMs or sooner.
  void feed();
  static constexpr int kFeedMs = 10;
  // Whether what say() queued is still to be heard.
  bool speaking() const;
  // Silence at once: the queued speech and what the device holds are dropped.
  void hush();

 private:
  struct Device;
  std::unique_ptr<Device> device_;
  double phase_ = 0.0;
  std::uint64_t heard_by_ms_ = 0;  // when what was written will have played
  // The speech at the device's rate, how much of it the device has, and
  // when it began to play.
  std::vector<std::int16_t> speech_;
  std::size_t speech_fed_ = 0;
  std::uint64_t speech_start_ms_ = 0;
  unsigned speech_rate_ = 0;
  std::int16_t speech_last_ = 0;
  double speech_pos_ = 0.0;
};

// Linear interpolation from `from` to `to` samples per second, block after
// block: `pos` (where the next output sample falls, in input samples from
// the block's start, -1 to 0 meaning between `last` and the block's first
// sample) and `last` (the previous block's last sample) carry over, so that
// the blocks join as if they had been one. Start a sound with 0 and 0.
void resample(std::span<const std::int16_t> in, unsigned from, unsigned to, double& pos, std::int16_t& last,
              std::vector<std::int16_t>& out);

// Fills `out` with a square wave of `hz` at `rate` samples per second,
// starting `phase` (0 to 1) into a period; returns the phase after the last
// sample, so that consecutive buffers join without a click.
double square_wave(std::span<std::int16_t> out, unsigned hz, unsigned rate, double phase, std::int16_t amplitude);

}  // namespace platform
