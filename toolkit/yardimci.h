// SPDX-License-Identifier: GPL-3.0-or-later
// The text-screen toolkit shared by every screen: cursor, frames, grids,
// title bars, centred text, the key prompt and the two feedback sounds.
// Positions are 1-based and relative to the current window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dosya.h"
#include "toolkit/renk.h"

namespace toolkit {

// Attributes the toolkit draws in (background * 16 + foreground).
inline constexpr std::uint8_t kIslevRengi = renk::kSariKirmizi;  // function title bar
inline constexpr std::uint8_t kZamanRengi = renk::kBeyazMavi;    // tense title bar
inline constexpr std::uint8_t kPaletRengi = renk::kBeyazKirmizi;  // accented letters
inline constexpr std::uint8_t kTusRengi = renk::kKirmiziYesil;    // the key prompt "TUS"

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

// The current attribute, kept for the lifetime of the object and set back
// when it ends; given an attribute, the object sets that one meanwhile. A
// routine that writes in a colour of its own holds one, so that the
// caller's colour survives whichever way the routine returns.
class renkkoru {
 public:
  renkkoru();
  explicit renkkoru(std::uint8_t renk);
  ~renkkoru();
  renkkoru(const renkkoru&) = delete;
  renkkoru& operator=(const renkkoru&) = delete;
  // The attribute that was current, and comes back.
  std::uint8_t eski() const { return eski_; }

 private:
  std::uint8_t eski_;
};

// A screen rectangle (columns x1-x2, rows y1-y2) made the current window for
// the lifetime of the object; the window that was current comes back when it
// ends, with the cursor at its (1, 1).
class pencerekoru {
 public:
  pencerekoru(int x1, int y1, int x2, int y2);
  ~pencerekoru();
  pencerekoru(const pencerekoru&) = delete;
  pencerekoru& operator=(const pencerekoru&) = delete;

 private:
  int x1_, y1_, x2_, y2_;
};

// Blanks a screen rectangle in the current attribute; the current window
// stays the one it was.
void alantemizle(int x1, int y1, int x2, int y2);

// Writes one character at (x, y) of the current window in the current
// attribute without moving the cursor, so that the window's last cell does
// not scroll it; a position outside the window is ignored.
void hucreyaz(int x, int y, std::uint8_t ch);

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

// Shows the w cells from (x, y) of the current window in reverse colours
// for a moment: a refusal that the eye sees whatever the sound switch.
void alanisikla(int x, int y, int w);

// The good sound (a rising sweep) and the bad sound (a falling sweep); both
// silent while the sound switch is off.
void sesiyi();
void seskotu();

// What the user reads when a kept file (`ad`, as "CEKIM.DAT") could not be
// changed: the lock refused, the file read-only or not a file at all, or
// the disk's own error. Empty when the change was made or not asked for.
std::string dosyamesaji(platform::degisim d, std::string_view ad);

}  // namespace toolkit
