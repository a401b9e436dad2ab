// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the opening screen and its animation, the main loop and exit.
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "help/help.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "record/reglages.h"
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

namespace {

namespace renk = toolkit::renk;
constexpr std::uint8_t kSecili = renk::kBeyazSiyah;                                // a selected tense
constexpr std::uint8_t kSecilmemis = renk::oznitelik(renk::kKoyuGri, renk::kSiyah);  // not selected
constexpr std::uint8_t kTus = renk::oznitelik(renk::kSari, renk::kSiyah);          // a key's name
constexpr std::uint8_t kYazi = renk::oznitelik(renk::kAcikGri, renk::kSiyah);
constexpr std::uint8_t kBaslik = renk::kSiyahAcikGri;                              // the view's heading

// The tenses as the panel names them, in menu order: column m holds the
// tenses of menu m, as the F keys run down the menus.
constexpr std::string_view kAdlar[12] = {
    "Présent"_cp,       "Imparfait",        "Impératif"_cp,         "Futur Simple",
    "Passé Composé"_cp, "Plus-Que-Parfait", "Futur Antérieur"_cp,   "Passé Simple"_cp,
    "Subj. Présent"_cp, "Subj. Passé"_cp,   "Cond. Présent"_cp,     "Cond. Passé"_cp};
constexpr std::string_view kTuslar[12] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                          "F7", "F8", "F9", "F10", "SF1", "SF2"};
constexpr int kSutunlar[3] = {4, 30, 56};
constexpr int kIlkSatir = 15;

void renkliyaz(int x, int y, std::string_view s, std::uint8_t renk) {
  platform::textattr(renk);
  platform::gotoxy(x, y);
  platform::cputs(s);
}

}  // namespace

void zamanlarigoster() {
  int secili = 0;
  for (int t = 1; t <= 12; ++t) secili += zamansecilimi(t) ? 1 : 0;
  const std::string baslik = " Temps Choisis : " + std::to_string(secili) + " / 12 ";
  platform::textattr(kBaslik);
  toolkit::ortayayaz(baslik, kIlkSatir - 1);
  for (int t = 1; t <= 12; ++t) {
    const int x = kSutunlar[(t - 1) / 4];
    const int y = kIlkSatir + (t - 1) % 4;
    const bool var = zamansecilimi(t);
    const std::uint8_t renk = var ? kSecili : kSecilmemis;
    renkliyaz(x, y, var ? "*" : " ", renk);
    renkliyaz(x + 2, y, kAdlar[t - 1], renk);
    const std::string_view tus = kTuslar[t - 1];
    renkliyaz(x + 22 - static_cast<int>(tus.size()), y, tus, var ? kTus : kSecilmemis);
  }
  // The presets on one row, centred.
  int boy = 0;
  for (const hazirsecim& h : hazirsecimler) boy += static_cast<int>(h.tusadi.size() + 1 + h.ad.size() + 3);
  int x = (78 - (boy - 3)) / 2 + 1;
  for (const hazirsecim& h : hazirsecimler) {
    renkliyaz(x, kIlkSatir + 5, h.tusadi, kTus);
    x += static_cast<int>(h.tusadi.size()) + 1;
    renkliyaz(x, kIlkSatir + 5, h.ad, kYazi);
    x += static_cast<int>(h.ad.size()) + 3;
  }
}

void anadongu1(std::uint8_t ilkrenk) {
  toolkit::ekranyeni();
  platform::clrscr();
  platform::textattr(toolkit::renk::kSariKirmizi);
  toolkit::cursor(0);
  toolkit::ortayayaz("UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION..."_cp, 10);
  toolkit::ortayayaz("ou", 11);
  toolkit::ortayayaz("Appuyez sur  ?  Pour Voir Les informations d'utilisation.", 12);
  zamanlarigoster();
  platform::textattr(ilkrenk);
  const std::uint16_t tus = toolkit::tusoku();
  menudensecim = 0;
  if (tus == key::kQuestionTr || tus == key::kQuestion) {
    help::help();
  } else if (menutusu(tus) == 0) {
    kisatusbul(tus, -1);
  }
}

void basla(bool acilis) {
  const std::uint8_t ilkrenk = toolkit::eskirenk();
  menukur();
  acilisekrani();
  toolkit::cursor(0);
  // The learner who opens the tutor every day may do without the opening.
  if (acilis && record::reglagesoku().intro) acilisgosterisi();
  for (;;) anadongu1(ilkrenk);
}

}  // namespace shell
