// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar and its six pull-down menus: records, images, navigation,
// hot keys and dispatch.
#include <algorithm>
#include <array>
#include <vector>

#include "champions/sampiyon.h"
#include "dictionary/sozluk.h"
#include "engine/cp437.h"
#include "modes/modlar.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "shell/menuab.h"
#include "toolkit/anahtar.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace shell {

using namespace cp437::literals;
namespace key = platform::key;

// Filled by menukur, which must run before any other menu function: kutu and baslik point into the
// image vectors below.
menukayit menu[sonmenu + 1];
std::int16_t menudensecim = 0;

namespace {

constexpr std::uint8_t kMenuRengi = toolkit::renk::kSariMavi;
constexpr std::uint8_t kSecimRengi = toolkit::renk::kSiyahAcikGri;

// One menu as written in the table: L is the width of an item label and adet the number of items.
// Slots past adet hold kNone keys and null handlers.
struct menutanimi {
  std::string_view baslik;
  int baslikbas;
  int sol;
  std::uint16_t actus;
  int L;
  int adet;
  std::array<std::string_view, kEnCokSecenek> etiket;
  std::array<std::uint16_t, kEnCokSecenek> kisatus;
  std::array<islevtipi, kEnCokSecenek> islev;
  std::array<std::uint8_t, kEnCokSecenek> isaret;
};

// baslikbas is the title's first column on row 1, and sol the box's left column. For menu 0 (L 14,
// four items), the box spans columns 2 to 19 and rows 2 to 7.
const menutanimi tanimlar[sonmenu + 1] = {
    {"1-Les Temps", 4, 2, key::kAlt1, 14, 4,
     {"Présent   * F1"_cp, "Imparfait * F2", "Impératif * F3"_cp, "F.Simple  * F4"},
     {key::kF1, key::kF2, key::kF3, key::kF4, key::kNone, key::kNone},
     {centik00, centik01, centik02, centik03},
     {1, 1, 1, 1, 0, 0}},
    {"2-Les Temps", 19, 17, key::kAlt2, 16, 4,
     {"P.Composé   * F5"_cp, "P.Parfait   * F6", "F.Antérieur * F7"_cp, "P.Simple    * F8"},
     {key::kF5, key::kF6, key::kF7, key::kF8, key::kNone, key::kNone},
     {centik10, centik11, centik12, centik13},
     {1, 1, 1, 1, 0, 0}},
    {"3-Les Temps", 34, 33, key::kAlt3, 15, 4,
     {"S.Présent * F9 "_cp, "S.Passé   * F10"_cp, "C.Présent * SF1"_cp, "C.Passé   * SF2"_cp},
     {key::kF9, key::kF10, key::kShiftF1, key::kShiftF2, key::kNone, key::kNone},
     {centik20, centik21, centik22, centik23},
     {1, 1, 1, 1, 0, 0}},
    {"Fonctions", 49, 45, key::kAltF, 19, 6,
     {"Conjugaison  Ctrl-c", "Exercices    Ctrl-e", "Test         Ctrl-t", "Révision     Ctrl-r"_cp,
      "Formes       Ctrl-f", "Progrès            "_cp},
     {key::kCtrlC, key::kCtrlE, key::kCtrlT, key::kCtrlR, key::kCtrlF, key::kNone},
     {modes::conjugaison, modes::exercices, modes::teste, modes::revision, modes::formes, modes::progres},
     {0, 0, 0, 0, 0, 0}},
    {"Verbes", 61, 59, key::kAltV, 8, 4,
     {"Voir    ", "Chercher", "Ajouter ", "Effacer "},
     {key::kNone, key::kNone, key::kNone, key::kNone, key::kNone, key::kNone},
     {dictionary::voir, dictionary::chercher, dictionary::ajouter, dictionary::effacer},
     {0, 0, 0, 0, 0, 0}},
    {"Programme", 70, 67, key::kAltP, 9, 4,
     {"Voix  Off", "Programme", "Gagnants ", "Quitter  "},
     {key::kNone, key::kNone, key::kNone, key::kNone, key::kNone, key::kNone},
     {voix, programme, champions::gagnants, sortie},
     {0, 0, 0, 0, 0, 0}},
};

// The images, built once; one buffer keeps what lies under the open box.
std::vector<platform::Cell> kutular[sonmenu + 1];
std::vector<platform::Cell> basliklar[sonmenu + 1];
std::vector<platform::Cell> menualti;

platform::Rect kutualani(int m) { return {menu[m].sol, 2, menu[m].sag, menu[m].alt}; }
platform::Rect baslikalani(int m) { return {menu[m].baslikbas, 1, menu[m].baslikson, 1}; }

}  // namespace

// Draws the box image row by row, L + 4 cells wide and count + 2 rows high: a top border, then for
// each item a border, a blank, the label cut or padded to L, a blank and a border, then a bottom
// border. Only the title's first cell takes the selection colour.
void menuyap(const std::string_view* labels, platform::Cell* kutu, int count, int L,
             platform::Cell* baslik, std::string_view title) {
  const int w = L + 4;
  auto koy = [&](int satir, int sutun, std::uint8_t ch) {
    kutu[satir * w + sutun] = platform::Cell{ch, kMenuRengi};
  };
  koy(0, 0, toolkit::cizgi::kSolUst);
  for (int x = 1; x <= L + 2; ++x) koy(0, x, toolkit::cizgi::kYatay);
  koy(0, L + 3, toolkit::cizgi::kSagUst);
  for (int i = 1; i <= count; ++i) {
    koy(i, 0, toolkit::cizgi::kDikey);
    koy(i, 1, ' ');
    for (int k = 0; k < L; ++k) {
      const auto& etiket = labels[i - 1];
      koy(i, 2 + k, k < static_cast<int>(etiket.size()) ? static_cast<std::uint8_t>(etiket[static_cast<std::size_t>(k)]) : ' ');
    }
    koy(i, L + 2, ' ');
    koy(i, L + 3, toolkit::cizgi::kDikey);
  }
  koy(count + 1, 0, toolkit::cizgi::kSolAlt);
  for (int x = 1; x <= L + 2; ++x) koy(count + 1, x, toolkit::cizgi::kYatay);
  koy(count + 1, L + 3, toolkit::cizgi::kSagAlt);
  for (std::size_t k = 0; k < title.size(); ++k)
    baslik[k] = platform::Cell{static_cast<std::uint8_t>(title[k]), k == 0 ? kSecimRengi : kMenuRengi};
}

// menualti is sized to the largest box, so it can hold what lies under any one of them. Tense t
// (counted from 0) is bound to item t % 4 of menu t / 4; for example, t = 9 is menu 2, item 1
// (F10). The sound switch is menu 5, item 0.
void menukur() {
  std::size_t enbuyuk = 0;
  for (int m = 0; m <= sonmenu; ++m) {
    const menutanimi& t = tanimlar[m];
    kutular[m].assign(static_cast<std::size_t>((t.L + 4) * (t.adet + 2)), platform::Cell{});
    basliklar[m].assign(t.baslik.size(), platform::Cell{});
    menuyap(t.etiket.data(), kutular[m].data(), t.adet, t.L, basliklar[m].data(), t.baslik);
    menukayit& r = menu[m];
    r.sol = static_cast<std::uint8_t>(t.sol);
    r.sag = static_cast<std::uint8_t>(t.sol + t.L + 3);
    r.alt = static_cast<std::uint8_t>(t.adet + 3);
    r.kutu = kutular[m].data();
    r.baslik = basliklar[m].data();
    r.baslikbas = static_cast<std::uint8_t>(t.baslikbas);
    r.baslikson = static_cast<std::uint8_t>(t.baslikbas + static_cast<int>(t.baslik.size()) - 1);
    r.secilen = 0;
    r.actus = t.actus;
    for (int i = 0; i < kEnCokSecenek; ++i) {
      r.kisatus[i] = t.kisatus[static_cast<std::size_t>(i)];
      r.islev[i] = t.islev[static_cast<std::size_t>(i)];
      r.isaret[i] = t.isaret[static_cast<std::size_t>(i)];
    }
    enbuyuk = std::max(enbuyuk, kutular[m].size());
  }
  menualti.assign(enbuyuk, platform::Cell{});
  menudensecim = 0;
  etiketlerkur();

  // The screens below the menus read the tense flags and the sound switch.
  toolkit::anahtarlar a{};
  for (int t = 0; t < 12; ++t) a.zaman[t] = &menu[t / 4].isaret[t % 4];
  a.ses = &menu[5].isaret[0];
  toolkit::anahtarbagla(a);
}

// Changes colours only; the title's characters stay.
void baslikboya(int m) {
  for (int x = menu[m].baslikbas; x <= menu[m].baslikson; ++x)
    platform::screen().set_cell_attr(x, 1, kSecimRengi);
}

// Item i sits on row i + 3, under the border on row 2. The old row is repainted first, so when
// yeni equals eski the row ends up highlighted.
void satirboya(int yeni, int eski, int m) {
  auto& ekran = platform::screen();
  for (int x = menu[m].sol + 1; x <= menu[m].sag - 1; ++x) {
    ekran.set_cell_attr(x, eski + 3, kMenuRengi);
    ekran.set_cell_attr(x, yeni + 3, kSecimRengi);
  }
  menu[m].secilen = static_cast<std::int8_t>(yeni);
}

// The screen under the box must be saved before the box is drawn. There is a single save buffer,
// so one menu must be closed before another opens.
void menuac(int m) {
  baslikboya(m);
  platform::screen().save_rect(kutualani(m), menualti.data());
  platform::screen().restore_rect(kutualani(m), menu[m].kutu);
  satirboya(menu[m].secilen, menu[m].secilen, m);
}

// Putting the title image back also removes the highlight that baslikboya gave it.
void menukapa(int m) {
  platform::screen().restore_rect(kutualani(m), menualti.data());
  platform::screen().restore_rect(baslikalani(m), menu[m].baslik);
}

void islevcagir(int m, int i) {
  if (menu[m].islev[i] != nullptr) menu[m].islev[i]();
}

// The menu closes before the handler runs, so the handler starts on the screen as it was under the
// box.
int menusec(int m) {
  const int i = menu[m].secilen;
  menukapa(m);
  menudensecim = 1;
  islevcagir(m, i);
  return 0;
}

// alt - 4 is the last item's index, since alt is the item count + 3. Up from item 0 wraps to it;
// for Fonctions, alt is 9, so it wraps to item 5.
int menuyukari(int m) {
  const int s = menu[m].secilen;
  satirboya(s > 0 ? s - 1 : menu[m].alt - 4, s, m);
  return 1;
}

int menuasagi(int m) {
  const int s = menu[m].secilen;
  satirboya(s < menu[m].alt - 4 ? s + 1 : 0, s, m);
  return 1;
}

// Right from the last menu wraps to menu 0, and menusol wraps the other way.
int menusag(int m) {
  const int sonraki = m == sonmenu ? 0 : m + 1;
  menukapa(m);
  menuac(sonraki);
  return sonraki;
}

int menusol(int m) {
  const int onceki = m == 0 ? sonmenu : m - 1;
  menukapa(m);
  menuac(onceki);
  return onceki;
}

// Runs until Enter runs an item or kisatusbul handles a key, which also covers Esc. Keys that
// nothing handles are ignored, and the menu stays open.
void menugez(int m) {
  menuac(m);
  for (;;) {
    const std::uint16_t tus = toolkit::tusoku();
    switch (tus) {
      case key::kEnter:
        menusec(m);
        return;
      case key::kUp:
        menuyukari(m);
        break;
      case key::kDown:
        menuasagi(m);
        break;
      case key::kLeft:
        m = menusol(m);
        break;
      case key::kRight:
        m = menusag(m);
        break;
      default:
        if (kisatusbul(tus, m) == 0) return;
    }
  }
}

// Returns 0 when the key was handled and 1 otherwise. With open at -1 (the main screen), Esc is
// not handled. kNone never matches, so empty slots are never run, and the first match in menu
// order wins.
int kisatusbul(std::uint16_t tus, int open) {
  if (tus == key::kEsc && open >= 0) {
    menukapa(open);
    return 0;
  }
  for (int m = 0; m <= sonmenu; ++m) {
    for (int i = 0; i < kEnCokSecenek; ++i) {
      if (menu[m].kisatus[i] != tus || tus == key::kNone) continue;
      if (open >= 0) menukapa(open);
      menudensecim = 0;
      islevcagir(m, i);
      return 0;
    }
  }
  if (const hazirsecim* h = hazirsecimbul(tus); h != nullptr) {
    if (open >= 0) menukapa(open);
    secimyap(h->zamanlar);
    return 0;
  }
  return 1;
}

// Returns 1 once the key has opened a menu and its navigation has ended, and 0 when no menu opens
// with that key.
int menutusu(std::uint16_t tus) {
  for (int m = 0; m <= sonmenu; ++m) {
    if (menu[m].actus == tus) {
      menugez(m);
      return 1;
    }
  }
  return 0;
}

}  // namespace shell
