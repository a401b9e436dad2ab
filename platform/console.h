// SPDX-License-Identifier: GPL-3.0-or-later
// The devices behind the text screen: keyboard, speaker and clock. The
// terminal console drives a real terminal; the headless console serves tests.
#pragma once

#include <cstdint>
#include <span>

#include "platform/screen.h"

namespace platform {

// Thrown by a console whose input has ended (the terminal closed its input,
// a test ran out of scripted keys): the program unwinds and stops cleanly.
struct EndOfInput {};

// Thrown to end the program with an exit status; the entry point catches it.
struct ProgramExit {
  int status = 0;
};

class Console {
 public:
  virtual ~Console() = default;
  // Shows `screen`, then waits for one key and returns its 16-bit PC code.
  virtual std::uint16_t read_key(const TextScreen& screen) = 0;
  // Shows `screen`, then waits `ms` milliseconds; a sounding tone goes on.
  virtual void delay(unsigned ms, const TextScreen& screen) = 0;
  // Starts a continuous tone of `hz` hertz / stops it. A tone silences the
  // speech.
  virtual void sound(unsigned hz) = 0;
  virtual void nosound() = 0;
  // Speech; a console without a sound output keeps the defaults, which
  // hear nothing. Whether there is a sound device to hear it on:
  virtual bool can_speak() { return false; }
  // Mono 16-bit samples at `rate` Hz, heard after what is still to be heard
  // and while the program waits for a key; returns at once. Any key stops
  // the speech at once, before read_key returns it.
  virtual void speak(std::span<const std::int16_t>, unsigned) {}
  // Shows `screen`, then waits until the speech has been heard (true) or a
  // key is pressed (false: the speech is stopped, the key left to be read).
  virtual bool wait_speech(const TextScreen&) { return true; }
  // Stops the speech at once.
  virtual void hush() {}
  // Wall-clock time in whole seconds.
  virtual std::int64_t now_seconds() = 0;
};

}  // namespace platform
