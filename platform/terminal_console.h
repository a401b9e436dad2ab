// SPDX-License-Identifier: GPL-3.0-or-later
// The console on the user's terminal: the text screen drawn in colour with
// the code page 437 glyphs, keys read in raw mode and decoded to PC key
// codes, tones on the sound card. The terminal is given back as it was found
// on every way out: destruction or restore(), end of input, a fatal signal
// or a crash.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/console.h"
#include "platform/keydecoder.h"
#include "platform/screen.h"
#include "platform/speaker.h"

namespace platform {

// Makes the character type UTF-8 (the user's locale if it is UTF-8, else
// C.UTF-8) so the glyphs reach the terminal; other categories keep the "C"
// locale, so numbers are formatted the same everywhere.
void use_utf8_locale();

class TerminalConsole : public Console {
 public:
  // Takes over the terminal on standard input and output; throws
  // std::runtime_error when they are not a usable terminal.
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  std::uint16_t read_key(const TextScreen& screen) override;
  void delay(unsigned ms, const TextScreen& screen) override;
  void sound(unsigned hz) override;
  void nosound() override;
  std::int64_t now_seconds() override;
  bool can_speak() override { return speaker_.audible(); }
  void speak(std::span<const std::int16_t> samples, unsigned rate) override;
  bool wait_speech(const TextScreen& screen) override;
  void hush() override { speaker_.hush(); }

  // Gives the terminal back: main screen, cursor, colours and modes. Safe to
  // call more than once; the console draws nothing afterwards.
  void restore();

 private:
  void draw(const TextScreen& screen);
  // Waits up to `timeout_ms` (-1: for ever) for input and adds the keys it
  // makes to keys_.
  void take_input(int timeout_ms);
  // How long take_input may wait: the key decoder's timeout, shortened to
  // the speech's feeding interval while speech plays.
  int wait_ms() const;
  void service_events();
  void draw_too_small();
  bool too_small() const;

  KeyDecoder decoder_;
  std::deque<std::uint16_t> keys_;
  Speaker speaker_;
  unsigned tone_ = 0;
  bool active_ = false;
  bool full_redraw_ = true;
  bool colours_ = false;
  bool sixteen_colours_ = false;
  bool showing_message_ = false;
  int cursor_state_ = -1;  // what curs_set was last given
  TextScreen shown_;        // what the terminal shows, to skip unchanged rows
};

}  // namespace platform
