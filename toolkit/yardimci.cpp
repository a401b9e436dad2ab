// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/yardimci.h"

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
      return {};
    case platform::degisim::kilityok:
      return std::string("Dossier Sans Verrou : Rien N'Est Écrit !"_cp);
    case platform::degisim::saltokunur:
      return std::string(ad) + " Est En Lecture Seule !";
    case platform::degisim::duzenlidegil:
      return std::string(ad) + " N'Est Pas Un Fichier !";
    case platform::degisim::bozuk:
      return std::string(ad) + std::string(" Est Abîmé : Réparez-le Ou Retirez-le !"_cp);
    case platform::degisim::eskisi:
      break;
  }
  return "Erreur Dans La Disquette !";
}

void cursor(int n) { platform::setcursor(n == 1); }

std::uint16_t tusoku() { return platform::bioskey(); }

std::uint8_t eskirenk() { return platform::currentattr(); }

namespace {
void yatay(std::uint8_t ch, int n) {
  for (int i = 0; i < n; ++i) putch(ch);
}
}  // namespace

void cerceve(int x1, int y1, int x2, int y2) {
  cursor(0);
  gotoxy(x1, y1);
  putch(cizgi::kSolUst2);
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
  const int x = (platform::screenwidth() - static_cast<int>(text.size()) - 2) / 2;
  gotoxy(x < 1 ? 1 : x, y);
  cputs(text);
}

namespace {
void baslikcubugu(std::string_view title, int y, std::uint8_t renk) {
  const std::uint8_t eski = eskirenk();
  platform::textattr(renk);
  cursor(0);
  gotoxy(1, y);
  yatay(' ', 78);
  ortayayaz(title, y);
  platform::textattr(eski);
}
}  // namespace

void islevyaz(std::string_view title) { baslikcubugu(title, 1, kIslevRengi); }
void zamanyaz(std::string_view title) { baslikcubugu(title, 2, kZamanRengi); }

void ekranyeni() { platform::window(2, 3, 79, 23); }
void ekraneski() { platform::window(1, 1, 80, 25); }

void tusistemi(bool goster) {
  const std::uint8_t eski = eskirenk();
  if (goster) platform::textattr(kTusRengi);
  ekraneski();
  cursor(0);
  gotoxy(77, 23);
  cputs(goster ? "TUS" : "   ");
  platform::textattr(eski);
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
  return 0;
}

int tusbekle() { return tussonucu(tusal()); }

}  // namespace toolkit
