// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machine.h"

#include <cassert>

namespace platform {
namespace {
// Each Machine saves the one it replaces and puts it back when it ends, so Machines must end in
// the reverse order of their creation for this to point at a live one.
Machine* current = nullptr;
}

Machine::Machine(Console& c) : console(c), previous_(current) { current = this; }
Machine::~Machine() { current = previous_; }

// The assert only checks when NDEBUG is not defined.
TextScreen& screen() {
  assert(current != nullptr);
  return current->screen;
}

Console& console() {
  assert(current != nullptr);
  return current->console;
}

void window(int x1, int y1, int x2, int y2) { screen().set_window(x1, y1, x2, y2); }
void clrscr() { screen().clear_window(); }
void gotoxy(int x, int y) { screen().go_to(x, y); }
void putch(std::uint8_t ch) { screen().put_char(ch); }
void cputs(std::string_view text) { screen().put_string(text); }
void textattr(std::uint8_t attr) { screen().set_attr(attr); }
void textcolor(int colour) { screen().set_foreground(colour); }
void textbackground(int colour) { screen().set_background(colour); }
std::uint8_t currentattr() { return screen().attr(); }
// This returns the full screen width, not the width of the current window that the other text
// calls work in.
int screenwidth() { return kScreenCols; }
void setcursor(bool visible) { screen().set_cursor_visible(visible); }

// The current screen goes with the request, so the console can show it (the headless one records
// it) while it waits.
std::uint16_t bioskey() { return console().read_key(screen()); }
void sound(unsigned hz) { console().sound(hz); }
void nosound() { console().nosound(); }
void delay(unsigned ms) { console().delay(ms, screen()); }
std::int64_t seconds() { return console().now_seconds(); }

bool can_speak() { return console().can_speak(); }
void speak(std::span<const std::int16_t> samples, unsigned rate) { console().speak(samples, rate); }
bool wait_speech() { return console().wait_speech(screen()); }
void hush() { console().hush(); }

// Throwing rather than exiting lets every destructor on the way out run, including Machine's,
// which puts the previous machine back.
void exit_program(int status) { throw ProgramExit{status}; }

}  // namespace platform
