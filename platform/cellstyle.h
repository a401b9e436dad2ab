// SPDX-License-Identifier: GPL-3.0-or-later
// How a PC text attribute looks on a terminal: colours in the terminal's
// numbering and the colour pair that carries them.
#pragma once

#include <cstdint>

namespace platform {

// The PC orders its colour bits blue-green-red, ANSI red-green-blue.
constexpr short ansi_colour(int pc_colour) {
  constexpr short order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return order[pc_colour & 7];
}

struct CellStyle {
  short fg;     // terminal colour number
  short bg;
  short pair;   // colour pair holding (fg, bg)
  bool bold;    // stands in for a bright foreground on 8-colour terminals
  bool blink;   // attribute bit 7
  friend constexpr bool operator==(const CellStyle&, const CellStyle&) = default;
};

// Pair numbering: with 16 colours, pair 1 + (attr & 0x7F), one per
// foreground/background combination (128 pairs). With 8 colours, bright
// foregrounds fold onto their dark colour and the pair is
// (fg xor 7) * 8 + bg, which puts light grey on black, the PC's default, on
// pair 0 so that 64 pairs suffice.
constexpr CellStyle cell_style(std::uint8_t attr, bool sixteen_colours) {
  const int fg = attr & 0x0F;
  const short bg = ansi_colour((attr >> 4) & 7);
  const bool blink = (attr & 0x80) != 0;
  if (sixteen_colours) {
    const short f = static_cast<short>(ansi_colour(fg) + ((fg & 8) ? 8 : 0));
    return {f, bg, static_cast<short>(1 + (attr & 0x7F)), false, blink};
  }
  const short f = ansi_colour(fg);
  return {f, bg, static_cast<short>((f ^ 7) * 8 + bg), (fg & 8) != 0, blink};
}

}  // namespace platform
