// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/yardimci.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/cp437.h"
#include "platform/keys.h"
#include "platform/machine.h"

namespace toolkit {

using namespace cp437::literals;

using platform::cputs;
using platform::gotoxy;
using platform::putch;

std::string dosyamesaji(platform::degisim d, std::string_view ad) {
  switch (d) {
    case platform::degisim::degismedi:
    case platform::degisim::yenisi:
    case platform::degisim::klasoresitlenmedi:
      // These three outcomes give an empty string, which means no message is shown.
      return {};
    case platform::degisim::kilityok:
      return std::string("Dossier Sans Verrou : Rien N'Est Écrit !"_cp);
    case platform::degisim::saltokunur:
      return std::string(ad) + " Est En Lecture Seule !";
    case platform::degisim::okunamaz:
      return std::string(ad) + std::string(" : Accès En Lecture Refusé !"_cp);
    case platform::degisim::duzenlidegil:
      return std::string(ad) + " N'Est Pas Un Fichier !";
    case platform::degisim::bozuk:
      return std::string(ad) + std::string(" Est Abîmé : Réparez-le Ou Retirez-le !"_cp);
    case platform::degisim::eskisi:
      // eskisi, and any value not listed, falls through to the general disk message.
      break;
  }
  return "Erreur Dans La Disquette !";
}

void cursor(int n) { platform::setcursor(n == 1); }

std::uint16_t tusoku() { return platform::bioskey(); }

std::uint8_t eskirenk() { return platform::currentattr(); }

renkkoru::renkkoru() : eski_(eskirenk()) {}
// eski_ is read before the new attribute is set, so the destructor restores the caller's colour.
renkkoru::renkkoru(std::uint8_t renk) : eski_(eskirenk()) { platform::textattr(renk); }
renkkoru::~renkkoru() { platform::textattr(eski_); }

pencerekoru::pencerekoru(int x1, int y1, int x2, int y2) {
  // The current window's screen coordinates are saved before the switch, so the destructor can
  // restore them.
  const platform::Rect w = platform::screen().window();
  x1_ = w.x1;
  y1_ = w.y1;
  x2_ = w.x2;
  y2_ = w.y2;
  platform::window(x1, y1, x2, y2);
}
pencerekoru::~pencerekoru() { platform::window(x1_, y1_, x2_, y2_); }

void alantemizle(int x1, int y1, int x2, int y2) {
  // The guard narrows clrscr to the rectangle and puts the old window back when the function
  // returns.
  const pencerekoru alan(x1, y1, x2, y2);
  platform::clrscr();
}

void hucreyaz(int x, int y, std::uint8_t ch) {
  platform::TextScreen& ekran = platform::screen();
  const platform::Rect w = ekran.window();
  // Coordinates are relative to the window; for a window whose corner is at screen (2, 3), cell
  // (1, 1) is screen cell (2, 3).
  if (x < 1 || y < 1 || x > w.width() || y > w.height()) return;
  ekran.set_cell(w.x1 + x - 1, w.y1 + y - 1, {ch, ekran.attr()});
}

namespace {
void yatay(std::uint8_t ch, int n) {
  for (int i = 0; i < n; ++i) putch(ch);
}
}  // namespace

void cerceve(int x1, int y1, int x2, int y2) {
  cursor(0);
  gotoxy(x1, y1);
  putch(cizgi::kSolUst2);
  // Draws x2-x1-1 cells between the corners; for x1=1 and x2=5 that is three.
  yatay(cizgi::kYatay2, x2 - x1 - 1);
  putch(cizgi::kSagUst2);
  for (int y = y1 + 1; y < y2; ++y) {
    gotoxy(x2, y);
    putch(cizgi::kDikey2);
    gotoxy(x1, y);
    putch(cizgi::kDikey2);
  }
  gotoxy(x1, y2);
  putch(cizgi::kSolAlt2);
  yatay(cizgi::kYatay2, x2 - x1 - 1);
  // The bottom-right corner is written last: on the full screen's last cell
  // it scrolls the screen, which the opening screen counts on.
  putch(cizgi::kSagAlt2);
}

void fiilciz(int x, int y, int rows, int width) {
  cursor(0);
  if (rows <= 0 || width <= 0) return;
  gotoxy(x - 1, y - 1);
  putch(cizgi::kSolUst);
  yatay(cizgi::kYatay, width);
  putch(cizgi::kSagUst);
  for (int i = 0; i < rows; ++i) {
    // Each cell takes two rows, a text row and a separator row under it; with rows=2 the text goes
    // on rows y and y+2, and row y+3 gets the bottom corners.
    const int satir = y + 2 * i;
    gotoxy(x - 1, satir);
    putch(cizgi::kDikey);
    gotoxy(x + width, satir);
    putch(cizgi::kDikey);
    gotoxy(x - 1, satir + 1);
    const bool son = i == rows - 1;
    putch(son ? cizgi::kSolAlt : cizgi::kSolAyrac);
    yatay(cizgi::kYatay, width);
    putch(son ? cizgi::kSagAlt : cizgi::kSagAyrac);
  }
}

void ortayayaz(std::string_view text, int y) {
  // For 20 characters on an 80-column screen, x = (80-20-2)/2 = 29; text too long to centre starts
  // at column 1.
  const int x = (platform::screenwidth() - static_cast<int>(text.size()) - 2) / 2;
  gotoxy(x < 1 ? 1 : x, y);
  cputs(text);
}

namespace {
void baslikcubugu(std::string_view title, int y, std::uint8_t renk) {
  const renkkoru koru(renk);
  cursor(0);
  gotoxy(1, y);
  // The whole row is first filled with 78 blanks in the bar's colour, then the title is written on
  // top of it.
  yatay(' ', 78);
  ortayayaz(title, y);
}
}  // namespace

void islevyaz(std::string_view title) { baslikcubugu(title, 1, kIslevRengi); }
void zamanyaz(std::string_view title) { baslikcubugu(title, 2, kZamanRengi); }

void ekranyeni() { platform::window(2, 3, 79, 23); }
void ekraneski() { platform::window(1, 1, 80, 25); }

void alanisikla(int x, int y, int w) {
  constexpr unsigned kSure = 120;   // ms: long enough to be seen, short enough not to hold typing up
  platform::TextScreen& ekran = platform::screen();
  const platform::Rect pencere = ekran.window();
  const int sx = pencere.x1 + x - 1;
  const int sy = pencere.y1 + y - 1;
  // A row outside the window does nothing, and columns are clipped to the window's edges.
  if (w <= 0 || sy < pencere.y1 || sy > pencere.y2) return;
  const int son = std::min(sx + w - 1, pencere.x2);
  // Saved attributes are indexed by screen column minus 1, which is why the array is one screen
  // row wide.
  std::array<std::uint8_t, platform::kScreenCols> eski{};
  for (int c = std::max(sx, pencere.x1); c <= son; ++c) {
    const std::uint8_t a = ekran.cell(c, sy).attr;
    eski[static_cast<std::size_t>(c - 1)] = a;
    // Foreground and background swapped, blink left off.
    ekran.set_cell_attr(c, sy, static_cast<std::uint8_t>(((a & 0x07) << 4) | ((a >> 4) & 0x07) | (a & 0x08)));
  }
  platform::delay(kSure);
  // After the pause, each cell gets back the exact attribute it had before.
  for (int c = std::max(sx, pencere.x1); c <= son; ++c) ekran.set_cell_attr(c, sy, eski[static_cast<std::size_t>(c - 1)]);
}

void tusistemi(bool goster) {
  {
    // Saves the caller's colour, so the erase is done in that colour and the colour is restored
    // before the work area is set again.
    const renkkoru koru;
    if (goster) platform::textattr(kTusRengi);
    // The full screen is made current, so (77, 23) is read in screen coordinates.
    ekraneski();
    cursor(0);
    gotoxy(77, 23);
    // Erased in the caller's colour.
    cputs(goster ? "TUS" : "   ");
  }
  // Leaves the work area current, whatever window was current before the call.
  ekranyeni();
}

std::uint16_t tusal() {
  tusistemi(true);
  const std::uint16_t tus = tusoku();
  tusistemi(false);
  return tus;
}

int tussonucu(std::uint16_t tus) {
  if (tus == platform::key::kEsc) return kIptal;
  if (tus == platform::key::kDel) return kSil;
  // Any key other than Esc and Del gives 0.
  return 0;
}

int tusbekle() { return tussonucu(tusal()); }

}  // namespace toolkit
