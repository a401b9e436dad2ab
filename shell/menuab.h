// SPDX-License-Identifier: GPL-3.0-or-later
// The program shell: start-up, the main screen and its key dispatch, the menu
// bar and its pull-down menus, tense selection and the about screen.
// Menu positions are absolute screen positions (columns 1-80, rows 1-25).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen.h"

namespace shell {

// A menu handler: no arguments, no result.
using islevtipi = void (*)();

// Items a menu holds at most ("Fonctions" has six).
inline constexpr int kEnCokSecenek = 6;

struct menukayit {
  std::uint8_t sol;            // left column of the drop-down box
  std::uint8_t sag;            // right column: sol + L + 3
  std::uint8_t alt;            // bottom row: item count + 3 (the box spans rows 2..alt)
  platform::Cell* kutu;        // box image: (L + 4) x (items + 2) cells
  platform::Cell* baslik;      // title image: one cell per title character
  std::uint8_t baslikson;      // last column of the title on row 1
  std::uint8_t baslikbas;      // first column of the title on row 1
  std::int8_t secilen;         // highlighted item; kept while the menu is closed
  std::uint16_t actus;         // key that opens the menu
  std::uint16_t kisatus[kEnCokSecenek];  // hot key of each item; 0xFFFF for none
  islevtipi islev[kEnCokSecenek];        // handler of each item
  std::uint8_t isaret[kEnCokSecenek];    // on/off flag: tense selected, sound on
};

inline constexpr int sonmenu = 5;
extern menukayit menu[sonmenu + 1];
// 1 while a handler chosen with Enter in an open menu runs, 0 for a hot key.
extern std::int16_t menudensecim;

// Menus.
void menukur();
void menuyap(const std::string_view* labels, platform::Cell* kutu, int count, int L,
             platform::Cell* baslik, std::string_view title);
int menutusu(std::uint16_t key);
int kisatusbul(std::uint16_t key, int open);
void menugez(int m);
void menuac(int m);
void menukapa(int m);
int menusec(int m);
int menuyukari(int m);
int menuasagi(int m);
int menusag(int m);
int menusol(int m);
void satirboya(int yeni, int eski, int m);
void baslikboya(int m);
void islevcagir(int m, int i);

// Tense selection, the sound switch and the grammar reference screens.
void etiketdegis(int m, int i, char* other);
// Puts back the labels the toggling items do not show at start-up.
void etiketlerkur();
void centik00();
void centik01();
void centik02();
void centik03();
void centik10();
void centik11();
void centik12();
void centik13();
void centik20();
void centik21();
void centik22();
void centik23();
void voix();
void baslikyaz(std::string_view title);
void gruplaryaz();
void ekleryaz(int g, int x, int y);
void emirekyaz(int g, int x, int y);
void bilesikyaz(int x, int y);

// Whether tense t (1..12) is selected, as its menu item's flag says.
bool zamansecilimi(int t);
// The tense selection's presets, each a hot key of its own that works like
// the tenses' own: at the main screen and in an open menu.
struct hazirsecim {
  std::uint16_t tus;
  std::string_view tusadi;   // the key as the main screen names it
  std::string_view ad;       // what it selects, in French
  std::uint16_t zamanlar;    // bit t - 1 for tense t
};
inline constexpr int kHazirSecimSayisi = 5;
extern const hazirsecim hazirsecimler[kHazirSecimSayisi];
// Selects exactly the tenses of `zamanlar`: each tense whose flag differs is
// switched as its hot key switches it (flag and label, no reference screen).
void secimyap(std::uint16_t zamanlar);
// The preset of a key, or null.
const hazirsecim* hazirsecimbul(std::uint16_t key);

// About screen.
void programme();

// Start-up, main screen and exit.
// The main screen's view of the twelve tenses, selected or not, and of the
// presets' keys, under the invitation.
void zamanlarigoster();
void acilisekrani();
void acilisgosterisi();
void ciftcizgi(int x, int y, int n);
[[noreturn]] void sortie();
// The program: builds the menus, draws the opening screen, plays the opening
// animation (unless `acilis` is false or the learner's settings turn it
// off) and runs the main loop. Returns only by platform::exit_program (the
// "Quitter" item) or platform::EndOfInput (the console's input ended).
[[noreturn]] void basla(bool acilis = true);
// One pass of the main loop: redraw the main screen, read and dispatch a key.
void anadongu1(std::uint8_t ilkrenk);

}  // namespace shell
