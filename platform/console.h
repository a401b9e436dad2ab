// SPDX-License-Identifier: GPL-3.0-or-later
// The devices behind the text screen: keyboard, speaker and clock. The
// terminal console drives a real terminal; the headless console serves tests.
#pragma once

#include <cstdint>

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
  // Starts a continuous tone of `hz` hertz / stops it.
  virtual void sound(unsigned hz) = 0;
  virtual void nosound() = 0;
  // Wall-clock time in whole seconds.
  virtual std::int64_t now_seconds() = 0;
};

}  // namespace platform
