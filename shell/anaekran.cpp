// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the opening screen and its animation, the main loop and exit.
#include <vector>

#include "engine/cp437.h"
#include "help/help.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "shell/menuab.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace shell {

using namespace cp437::literals;
namespace key = platform::key;

void ciftcizgi(int x, int y, int n) {
  platform::gotoxy(x, y);
  for (int i = 0; i < n; ++i) platform::putch(toolkit::cizgi::kYatay2);
}

void acilisekrani() {
  toolkit::ekraneski();
  platform::textattr(toolkit::renk::kBeyazSiyah);
  platform::clrscr();
  // Its bottom-right corner is the screen's last cell: writing it scrolls the
  // screen up one row, which leaves the frame on rows 2 to 24.
  toolkit::cerceve(1, 3, 80, 25);
  ciftcizgi(2, 22, 78);
  platform::textattr(toolkit::renk::kSariKirmiziYanip);
  toolkit::ortayayaz(" Tous les verbes français, conjugués et expliqués en douze temps "_cp, 23);
  platform::textattr(toolkit::renk::kBeyazSiyah);
  std::vector<platform::Cell> cubuk(platform::kScreenCols, platform::Cell{' ', toolkit::renk::kSariMavi});
  platform::screen().restore_rect({1, 1, platform::kScreenCols, 1}, cubuk.data());
  for (int m = 0; m <= sonmenu; ++m)
    platform::screen().restore_rect({menu[m].baslikbas, 1, menu[m].baslikson, 1}, menu[m].baslik);
}

void acilisgosterisi() {
  constexpr unsigned kAra = 200;
  auto adim = [] { platform::delay(kAra); };
  // Down presses in menus 0..5; each menu but the last ends with Right, the
  // last with Enter on "Programme", which runs the about screen.
  constexpr int asagi[sonmenu + 1] = {3, 3, 3, 2, 2, 1};
  menuac(0);
  for (int m = 0; m <= sonmenu; ++m) {
    for (int k = 0; k < asagi[m]; ++k) {
      adim();
      menuasagi(m);
    }
    adim();
    if (m < sonmenu) {
      menusag(m);
    } else {
      menusec(m);
    }
  }
}

void sortie() { platform::exit_program(0); }

void anadongu1(std::uint8_t ilkrenk) {
  toolkit::ekranyeni();
  platform::clrscr();
  platform::textattr(toolkit::renk::kSariKirmizi);
  toolkit::cursor(0);
  toolkit::ortayayaz("UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION..."_cp, 10);
  toolkit::ortayayaz("ou", 11);
  toolkit::ortayayaz("Appuyez sur  ?  Pour Voir Les informations d'utilisation.", 12);
  platform::textattr(ilkrenk);
  const std::uint16_t tus = toolkit::tusoku();
  menudensecim = 0;
  if (tus == key::kQuestionTr || tus == key::kQuestion) {
    help::help();
  } else if (menutusu(tus) == 0) {
    kisatusbul(tus, -1);
  }
}

void basla() {
  const std::uint8_t ilkrenk = toolkit::eskirenk();
  menukur();
  acilisekrani();
  toolkit::cursor(0);
  acilisgosterisi();
  for (;;) anadongu1(ilkrenk);
}

}  // namespace shell
