// SPDX-License-Identifier: GPL-3.0-or-later
// Tense selection: each tense item switches its tense on or off and, chosen
// with Enter in its menu, shows a one-page grammar reference for the tense.
#include <array>
#include <cstring>

#include "engine/cp437.h"
#include "engine/engine.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "shell/menuab.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace shell {

using namespace cp437::literals;
using platform::cputs;
using platform::gotoxy;
using platform::textattr;
namespace renk = toolkit::renk;

namespace {

// The label each toggling item does not show right now; etiketdegis swaps it
// with the one in the box image.
struct digeretiket {
  // The buffer is fixed so that etiketdegis can swap its bytes with the box in place. Its text
  // ends at the first zero byte, because etiketdegis measures it with strlen.
  char metin[20];
};

// d{} zero-fills the buffer, so a text shorter than 20 bytes is followed by the terminator that
// etiketdegis needs.
constexpr digeretiket kopyala(std::string_view s) {
  digeretiket d{};
  for (std::size_t k = 0; k < s.size(); ++k) d.metin[k] = s[k];
  return d;
}

// Entry t-1 belongs to tense t. Labels of the same menu must have equal lengths, because
// etiketdegis derives the box's row width from them: 14 bytes for tenses 1-4, 16 for 5-8 and 15
// for 9-12.
constexpr std::array<digeretiket, 12> kIlkEtiketler = {
    kopyala("Présent     F1"_cp),   kopyala("Imparfait   F2"),    kopyala("Impératif   F3"_cp),
    kopyala("F. Simple   F4"),      kopyala("P.Composé     F5"_cp), kopyala("P.Parfait     F6"),
    kopyala("F.Antérieur   F7"_cp), kopyala("P.Simple      F8"),  kopyala("S.Présent   F9 "_cp),
    kopyala("S.Passé     F10"_cp),  kopyala("C.Présent   SF1"_cp), kopyala("C.Passé     SF2"_cp)};
constexpr digeretiket kIlkSesEtiketi = kopyala("Voix   On");

// These hold whatever label the box does not show. Each toggle swaps them, so they alternate
// between the two texts of an item until etiketlerkur puts back the starting ones.
std::array<digeretiket, 12> zamanetiketleri = kIlkEtiketler;
digeretiket sesetiketi = kIlkSesEtiketi;

enum class icerik { ekler, emir, bilesik };

// birinci, ikinci and ucuncu index engine::ekler. The bilesik pages ignore them, which is why they
// are zero there.
struct sayfa {
  std::string_view baslik;
  icerik tur;
  // Ending groups shown beside the first, second and third group headings
  // (up to three columns for the third group); 0 for none.
  int birinci, ikinci;
  std::array<int, 3> ucuncu;
};

// Reference screens of tenses 1..12.
const sayfa sayfalar[12] = {
    {"PRESENT", icerik::ekler, 1, 6, {11, 14, 15}},
    {"IMPARFAIT", icerik::ekler, 2, 7, {2, 0, 0}},
    {"IMPERATIF", icerik::emir, 1, 6, {11, 14, 15}},
    {"FUTUR SIMPLE", icerik::ekler, 3, 3, {3, 0, 0}},
    {"PASSE COMPOSE", icerik::bilesik, 0, 0, {0, 0, 0}},
    {"PLUS-QUE-PARFAIT", icerik::bilesik, 0, 0, {0, 0, 0}},
    {"FUTUR ANTERIEUR", icerik::bilesik, 0, 0, {0, 0, 0}},
    // The third group takes -is (prendre: je pris) or -us (vouloir: je voulus).
    {"PASSE SIMPLE", icerik::ekler, 5, 9, {9, 13, 0}},
    {"SUBJONCTIF PRESENT", icerik::ekler, 4, 8, {4, 0, 0}},
    {"SUBJONCTIF PASSE", icerik::bilesik, 0, 0, {0, 0, 0}},
    {"CONDITIONNEL PRESENT", icerik::ekler, 2, 2, {2, 0, 0}},
    {"CONDITIONNEL PASSE", icerik::bilesik, 0, 0, {0, 0, 0}},
};

// baslikyaz clears the screen first, so a page always starts on an empty screen. Compound tenses
// get the same two-line explanation beside each of the three groups. The other tenses get ending
// columns from column 27 on rows 2, 9 and 16.
void sayfayaz(const sayfa& s) {
  baslikyaz(s.baslik);
  gruplaryaz();
  if (s.tur == icerik::bilesik) {
    bilesikyaz(25, 3);
    bilesikyaz(25, 9);
    bilesikyaz(25, 16);
    return;
  }
  // emirekyaz prints persons 0, 4 and 5, while ekleryaz prints 0, 1, 2, 4, 5 and 6.
  auto yaz = s.tur == icerik::emir ? emirekyaz : ekleryaz;
  yaz(s.birinci, 27, 2);
  yaz(s.ikinci, 27, 9);
  // Zero entries are skipped, so "PASSE SIMPLE" {9, 13, 0} draws group 9 at column 27 and group 13
  // at column 37, both on row 16.
  for (int k = 0; k < 3; ++k)
    if (s.ucuncu[static_cast<std::size_t>(k)] != 0) yaz(s.ucuncu[static_cast<std::size_t>(k)], 27 + 10 * k, 16);
}

// Tense t: switch it, then show its page when chosen from the open menu.
void zamanisle(int t) {
  // Four tenses per menu: tense 7 gives menu 1, item 2.
  const int m = (t - 1) / 4;
  const int i = (t - 1) % 4;
  // The toggle happens on every call. When menudensecim is zero, nothing else follows.
  etiketdegis(m, i, zamanetiketleri[static_cast<std::size_t>(t - 1)].metin);
  if (menudensecim == 0) return;
  sayfayaz(sayfalar[t - 1]);
  toolkit::tusbekle();
}

// Each listed person's ending goes on its own row, one below the other, starting at row y. The
// colour goes back to white on black afterwards.
void ekleryazkisiler(int g, int x, int y, std::initializer_list<int> kisiler) {
  textattr(renk::kAcikKirmiziSiyah);
  int satir = y;
  for (int k : kisiler) {
    gotoxy(x, satir++);
    cputs(engine::ekler[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)]);
  }
  textattr(renk::kBeyazSiyah);
}

}  // namespace

void etiketlerkur() {
  zamanetiketleri = kIlkEtiketler;
  sesetiketi = kIlkSesEtiketi;
}

// The box image holds rows of L + 4 cells. Row 0 is the top edge, so item i sits on row i + 1, and
// its label starts at cell 2. For example, menu 0 with L = 14 puts item 2 at cells 54 to 71 and
// its label at 56 to 69. Only the characters are exchanged, so the colours stay. `other` must be
// as long as the label shown, or the row width comes out wrong.
void etiketdegis(int m, int i, char* other) {
  const int L = static_cast<int>(std::strlen(other));
  platform::Cell* satir = menu[m].kutu + (i + 1) * (L + 4);
  for (int k = 0; k < L; ++k) {
    const char ch = other[k];
    other[k] = static_cast<char>(satir[k + 2].ch);
    satir[k + 2].ch = static_cast<std::uint8_t>(ch);
  }
  // The mark flips with the label, so zamansecilimi and the text shown stay in step.
  menu[m].isaret[i] = menu[m].isaret[i] != 0 ? 0 : 1;
}

bool zamansecilimi(int t) { return t >= 1 && t <= 12 && menu[(t - 1) / 4].isaret[(t - 1) % 4] != 0; }

namespace {
// Tense k sets bit k-1: {1, 2} gives 0x0003, and tenses 1 to 12 together give 0x0FFF.
constexpr std::uint16_t maske(std::initializer_list<int> t) {
  std::uint16_t m = 0;
  for (int k : t) m = static_cast<std::uint16_t>(m | (1u << (k - 1)));
  return m;
}
}  // namespace

// Shift-F3 to Shift-F7 follow the tenses' own F1 ... Shift-F2.
const hazirsecim hazirsecimler[kHazirSecimSayisi] = {
    {platform::key::kShiftF3, "SF3", "Tous", 0x0FFF},
    {platform::key::kShiftF4, "SF4", "Aucun", 0},
    {platform::key::kShiftF5, "SF5", "Simples", maske({1, 2, 3, 4, 8, 9, 11})},
    {platform::key::kShiftF6, "SF6", "Composés"_cp, maske({5, 6, 7, 10, 12})},
    {platform::key::kShiftF7, "SF7", "Indicatif", maske({1, 2, 4, 5, 6, 7, 8})},
};

const hazirsecim* hazirsecimbul(std::uint16_t key) {
  for (const hazirsecim& h : hazirsecimler)
    if (h.tus == key) return &h;
  return nullptr;
}

// Only tenses whose state differs from the wanted one are toggled, so each label stays paired with
// its mark. Bits above 12 are ignored.
void secimyap(std::uint16_t secim) {
  for (int t = 1; t <= 12; ++t) {
    const bool istenen = (secim & (1u << (t - 1))) != 0;
    if (istenen != zamansecilimi(t))
      etiketdegis((t - 1) / 4, (t - 1) % 4, zamanetiketleri[static_cast<std::size_t>(t - 1)].metin);
  }
}

// Handler centikMI stands for menu M, item I, that is tense 4M + I + 1.
void centik00() { zamanisle(1); }
void centik01() { zamanisle(2); }
void centik02() { zamanisle(3); }
void centik03() { zamanisle(4); }
void centik10() { zamanisle(5); }
void centik11() { zamanisle(6); }
void centik12() { zamanisle(7); }
void centik13() { zamanisle(8); }
void centik20() { zamanisle(9); }
void centik21() { zamanisle(10); }
void centik22() { zamanisle(11); }
void centik23() { zamanisle(12); }

// The voice item is item 0 of menu 5. Its 9-byte label gives that box rows of 13 cells.
void voix() { etiketdegis(5, 0, sesetiketi.metin); }

// The bar covers columns 1 to 78 of row 1. The title is centred around column 37: "PRESENT" (7
// bytes) starts at 37 - 3 = 34.
void baslikyaz(std::string_view title) {
  textattr(renk::kBeyazSiyah);
  toolkit::ekranyeni();
  platform::clrscr();
  textattr(renk::kBeyazKirmizi);
  gotoxy(1, 1);
  for (int k = 0; k < 78; ++k) platform::putch(' ');
  gotoxy(37 - static_cast<int>(title.size()) / 2, 1);
  cputs(title);
  textattr(renk::kBeyazSiyah);
}

void gruplaryaz() {
  struct parca {
    int x, y;
    std::string_view metin;
    std::uint8_t renk;
  };
  constexpr std::uint8_t kGrup = renk::kSiyahAcikGri;
  constexpr std::uint8_t kYazi = renk::kBeyazSiyah;
  constexpr std::uint8_t kEk = renk::kSariKirmizi;
  static const parca parcalar[] = {
      {3, 2, " Premier Groupe ", kGrup},     {3, 5, "Verbes en", kYazi},  {15, 5, "-er", kEk},
      {3, 9, " Deuxième Groupe "_cp, kGrup}, {3, 12, "Verbes en", kYazi}, {15, 12, "-ir", kEk},
      {3, 16, " Troisième Groupe "_cp, kGrup}, {3, 19, "Verbes en", kYazi}, {15, 19, "-oir", kEk},
      {3, 21, "Verbes en", kYazi},           {15, 21, "-re", kEk},
  };
  for (const parca& p : parcalar) {
    textattr(p.renk);
    gotoxy(p.x, p.y);
    cputs(p.metin);
  }
  textattr(renk::kBeyazSiyah);
}

void ekleryaz(int g, int x, int y) { ekleryazkisiler(g, x, y, {0, 1, 2, 4, 5, 6}); }

void emirekyaz(int g, int x, int y) { ekleryazkisiler(g, x, y, {0, 4, 5}); }

// The text goes on rows y + 2 and y + 3, so y = 3, 9 and 16 put it on rows 5-6, 11-12 and 18-19,
// beside each group's heading.
void bilesikyaz(int x, int y) {
  textattr(renk::kAcikMorCamgobegi);
  gotoxy(x, y + 2);
  cputs(" On conjugue l'auxiliaire au temps voulu  ");
  textattr(renk::kCamgobegiMor);
  gotoxy(x, y + 3);
  cputs(" et on ajoute le participe passé du verbe "_cp);
  textattr(renk::kBeyazSiyah);
}

}  // namespace shell
