// SPDX-License-Identifier: GPL-3.0-or-later
// The text-screen toolkit shared by every screen: cursor, frames, grids,
// title bars, centred text, the key prompt and the two feedback sounds.
// Positions are 1-based and relative to the current window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dosya.h"

namespace toolkit {

// Attributes the toolkit draws in (background * 16 + foreground).
inline constexpr std::uint8_t kIslevRengi = 0x4E;   // function title bar
inline constexpr std::uint8_t kZamanRengi = 0x1F;   // tense title bar
inline constexpr std::uint8_t kPaletRengi = 0x4F;   // accented letters
inline constexpr std::uint8_t kTusRengi = 0x24;     // the key prompt "TUS"

// Box-drawing characters of code page 437.
namespace cizgi {
inline constexpr std::uint8_t kSolUst2 = 201, kYatay2 = 205, kSagUst2 = 187, kDikey2 = 186,
                              kSolAlt2 = 200, kSagAlt2 = 188;
inline constexpr std::uint8_t kSolUst = 218, kYatay = 196, kSagUst = 191, kDikey = 179,
                              kSolAyrac = 195, kSagAyrac = 180, kSolAlt = 192, kSagAlt = 217;
inline constexpr std::uint8_t kIsaret = 175;  // » under the chosen accented letter
}  // namespace cizgi

// Results of tusbekle.
inline constexpr int kIptal = -1;   // Esc
inline constexpr int kSil = -2;     // Del

// Cursor shape: 1 shows the block cursor, anything else hides it.
void cursor(int n);
// Waits for one key and returns its 16-bit code.
std::uint16_t tusoku();
// The current attribute.
std::uint8_t eskirenk();

// Double frame with corners (x1, y1) and (x2, y2); the inside is not cleared.
void cerceve(int x1, int y1, int x2, int y2);
// A one-column grid of `rows` cells `width` wide; cell i's text goes at
// (x, y + 2i). Nothing is drawn when rows or width is 0.
void fiilciz(int x, int y, int rows, int width);
// Writes `text` on row y at column (80 - length - 2) / 2.
void ortayayaz(std::string_view text, int y);
// Function title bar (row 1) and tense title bar (row 2) of the work area.
void islevyaz(std::string_view title);
void zamanyaz(std::string_view title);

// The work area (screen columns 2-79, rows 3-23) / the full screen.
void ekranyeni();
void ekraneski();

// Shows "TUS" at screen column 77, row 23, waits for a key, erases the prompt
// and leaves the work area current. Returns kIptal for Esc, kSil for Del, 0
// for any other key.
int tusbekle();
// The same wait, returning the key itself.
std::uint16_t tusal();
// What tusbekle returns for `tus`.
int tussonucu(std::uint16_t tus);
// The prompt alone: shown in its colours, or erased in the current colour;
// the work area is current afterwards.
void tusistemi(bool goster);

// The good sound (a rising sweep) and the bad sound (a falling sweep); both
// silent while the sound switch is off.
void sesiyi();
void seskotu();

// What the user reads when a kept file (`ad`, as "CEKIM.DAT") could not be
// changed: the lock refused, the file read-only or not a file at all, or
// the disk's own error. Empty when the change was made or not asked for.
std::string dosyamesaji(platform::degisim d, std::string_view ad);

}  // namespace toolkit
