// SPDX-License-Identifier: GPL-3.0-or-later
// Key codes as the PC BIOS keyboard service returns them: scan code in the
// high byte, character in the low byte (0 for keys without a character).
#pragma once

#include <cstdint>

namespace platform::key {

inline constexpr std::uint16_t kEsc = 0x011B;
inline constexpr std::uint16_t kEnter = 0x1C0D;
inline constexpr std::uint16_t kBackspace = 0x0E08;
inline constexpr std::uint16_t kTab = 0x0F09;
inline constexpr std::uint16_t kDel = 0x5300;
inline constexpr std::uint16_t kIns = 0x5200;
inline constexpr std::uint16_t kHome = 0x4700;
inline constexpr std::uint16_t kEnd = 0x4F00;
inline constexpr std::uint16_t kPgUp = 0x4900;
inline constexpr std::uint16_t kPgDn = 0x5100;
inline constexpr std::uint16_t kLeft = 0x4B00;
inline constexpr std::uint16_t kRight = 0x4D00;
inline constexpr std::uint16_t kUp = 0x4800;
inline constexpr std::uint16_t kDown = 0x5000;
inline constexpr std::uint16_t kF1 = 0x3B00;
inline constexpr std::uint16_t kF2 = 0x3C00;
inline constexpr std::uint16_t kF3 = 0x3D00;
inline constexpr std::uint16_t kF4 = 0x3E00;
inline constexpr std::uint16_t kF5 = 0x3F00;
inline constexpr std::uint16_t kF6 = 0x4000;
inline constexpr std::uint16_t kF7 = 0x4100;
inline constexpr std::uint16_t kF8 = 0x4200;
inline constexpr std::uint16_t kF9 = 0x4300;
inline constexpr std::uint16_t kF10 = 0x4400;
inline constexpr std::uint16_t kF11 = 0x8500;
inline constexpr std::uint16_t kF12 = 0x8600;
inline constexpr std::uint16_t kShiftF1 = 0x5400;
inline constexpr std::uint16_t kShiftF2 = 0x5500;
inline constexpr std::uint16_t kShiftF3 = 0x5600;
inline constexpr std::uint16_t kShiftF4 = 0x5700;
inline constexpr std::uint16_t kShiftF5 = 0x5800;
inline constexpr std::uint16_t kShiftF6 = 0x5900;
inline constexpr std::uint16_t kShiftF7 = 0x5A00;
inline constexpr std::uint16_t kAlt1 = 0x7800;
inline constexpr std::uint16_t kAlt2 = 0x7900;
inline constexpr std::uint16_t kAlt3 = 0x7A00;
inline constexpr std::uint16_t kAltF = 0x2100;
inline constexpr std::uint16_t kAltV = 0x2F00;
inline constexpr std::uint16_t kAltP = 0x1900;
inline constexpr std::uint16_t kCtrlC = 0x2E03;
inline constexpr std::uint16_t kCtrlE = 0x1205;
inline constexpr std::uint16_t kCtrlT = 0x1414;
inline constexpr std::uint16_t kCtrlR = 0x1312;
inline constexpr std::uint16_t kCtrlP = 0x1910;
inline constexpr std::uint16_t kCtrlF = 0x2106;
inline constexpr std::uint16_t kQuestion = 0x353F;    // "?" on a US keyboard
inline constexpr std::uint16_t kQuestionTr = 0x0C3F;  // "?" on a Turkish Q keyboard
inline constexpr std::uint16_t kNone = 0xFFFF;        // never produced by a key

// Scan code of a printable ASCII character on a US keyboard (0 if none).
constexpr std::uint8_t us_scan_code(char c) {
  constexpr const char* rows[] = {
      "1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9(", "0)", "-_", "=+"};
  for (int i = 0; i < 12; ++i)
    if (c == rows[i][0] || c == rows[i][1]) return static_cast<std::uint8_t>(0x02 + i);
  constexpr const char* letters = "qwertyuiop";   // 0x10..0x19
  constexpr const char* letters2 = "asdfghjkl";   // 0x1E..0x26
  constexpr const char* letters3 = "zxcvbnm";     // 0x2C..0x32
  const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (int i = 0; letters[i]; ++i) if (lower == letters[i]) return static_cast<std::uint8_t>(0x10 + i);
  for (int i = 0; letters2[i]; ++i) if (lower == letters2[i]) return static_cast<std::uint8_t>(0x1E + i);
  for (int i = 0; letters3[i]; ++i) if (lower == letters3[i]) return static_cast<std::uint8_t>(0x2C + i);
  switch (c) {
    case '[': case '{': return 0x1A;
    case ']': case '}': return 0x1B;
    case ';': case ':': return 0x27;
    case '\'': case '"': return 0x28;
    case '`': case '~': return 0x29;
    case '\\': case '|': return 0x2B;
    case ',': case '<': return 0x33;
    case '.': case '>': return 0x34;
    case '/': case '?': return 0x35;
    case ' ': return 0x39;
    default: return 0;
  }
}

// The key code of a printable ASCII character typed on a US keyboard.
constexpr std::uint16_t ascii(char c) {
  return static_cast<std::uint16_t>((us_scan_code(c) << 8) | static_cast<std::uint8_t>(c));
}

// Ctrl with a letter: the letter's scan code and its control character.
constexpr std::uint16_t ctrl(char letter) {
  const char lower = (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
  return static_cast<std::uint16_t>((us_scan_code(lower) << 8) | (lower - 'a' + 1));
}

// A character that the terminal sends as UTF-8 and that code page 437 holds
// beyond ASCII arrives as its code page 437 byte with a zero scan code
// (0x0080..0x00FF), as a DOS keyboard hands over a character typed with Alt
// and the keypad. No other key has a zero scan code, so these codes meet no
// other key; and since their low byte read as a signed byte is negative, the
// editors' test for a typed character 32..126 never takes them by mistake.
constexpr std::uint16_t cp437_char(std::uint8_t byte) { return byte >= 0x80 ? byte : kNone; }
// The code page 437 byte such a key carries, or -1 for any other key.
constexpr int cp437_byte_of(std::uint16_t k) { return k >= 0x80 && k <= 0xFF ? k : -1; }

// Alt with a letter or digit: no character, the scan code alone (digits use
// the BIOS's own Alt-digit codes 0x78..0x81).
constexpr std::uint16_t alt(char c) {
  if (c >= '1' && c <= '9') return static_cast<std::uint16_t>((0x78 + (c - '1')) << 8);
  if (c == '0') return 0x8100;
  if (c == '-') return 0x8200;
  if (c == '=') return 0x8300;
  return static_cast<std::uint16_t>(us_scan_code(c) << 8);
}

static_assert(ascii('?') == kQuestion);
static_assert(cp437_byte_of(cp437_char(0x82)) == 0x82 && cp437_byte_of(kEsc) == -1 && cp437_byte_of('a') == -1);
static_assert(ctrl('c') == kCtrlC && ctrl('e') == kCtrlE && ctrl('t') == kCtrlT && ctrl('r') == kCtrlR &&
              ctrl('p') == kCtrlP && ctrl('f') == kCtrlF);
static_assert(alt('1') == kAlt1 && alt('f') == kAltF && alt('v') == kAltV && alt('p') == kAltP);

}  // namespace platform::key
