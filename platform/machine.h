// SPDX-License-Identifier: GPL-3.0-or-later
// The one machine the program runs on: a text screen and the console behind
// it. Everything above the platform reaches them through these functions, as
// a DOS program reaches its video memory, BIOS and speaker.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/console.h"
#include "platform/screen.h"

namespace platform {

// Installs a console (and a fresh screen) for the lifetime of the object;
// the previous machine comes back when it ends. Tests make one per case.
class Machine {
 public:
  explicit Machine(Console& console);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  TextScreen screen;
  Console& console;

 private:
  Machine* previous_;
};

// The current machine's screen and console; a Machine must be installed.
TextScreen& screen();
Console& console();

// Text-screen operations on the current window (window-relative positions).
void window(int x1, int y1, int x2, int y2);
void clrscr();
void gotoxy(int x, int y);
void putch(std::uint8_t ch);
void cputs(std::string_view text);
void textattr(std::uint8_t attr);
void textcolor(int colour);
void textbackground(int colour);
std::uint8_t currentattr();
int screenwidth();
// The hardware cursor: visible as a block, or hidden.
void setcursor(bool visible);

// Keyboard, speaker and clock.
std::uint16_t bioskey();
void sound(unsigned hz);
void nosound();
void delay(unsigned ms);
std::int64_t seconds();

// Speech through the console's sound output (see Console).
bool can_speak();
void speak(std::span<const std::int16_t> samples, unsigned rate);
bool wait_speech();
void hush();

// Ends the program with `status` (unwinds to the entry point).
[[noreturn]] void exit_program(int status);

}  // namespace platform
