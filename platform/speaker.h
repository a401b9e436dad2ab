// SPDX-License-Identifier: GPL-3.0-or-later
// The PC speaker on a sound card: square-wave tones through ALSA. Where no
// audio device can be opened (a server, an SSH session, CI) it is silent for
// the whole run and never reports anything: the program must not care.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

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

 private:
  struct Device;
  std::unique_ptr<Device> device_;
  double phase_ = 0.0;
  std::uint64_t heard_by_ms_ = 0;  // when what was written will have played
};

// Fills `out` with a square wave of `hz` at `rate` samples per second,
// starting `phase` (0 to 1) into a period; returns the phase after the last
// sample, so that consecutive buffers join without a click.
double square_wave(std::span<std::int16_t> out, unsigned hz, unsigned rate, double phase, std::int16_t amplitude);

}  // namespace platform
