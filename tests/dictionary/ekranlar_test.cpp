// SPDX-License-Identifier: GPL-3.0-or-later
// The four screens of "Verbes" on the headless console.
#include <gtest/gtest.h>

#include "dictionary/klasor.h"
#include "dictionary/sozluk.h"
#include "engine/cp437.h"
#include "platform/keys.h"
#include "support/ekran.h"
#include "toolkit/yardimci.h"

namespace dictionary::test {
namespace {

using namespace cp437::literals;
namespace key = platform::key;
using testsupport::iceriyor;
using testsupport::metin;
using testsupport::sutun;

class Ekranlar : public Klasor {
 protected:
  // The screens that waited at the key prompt "TUS".
  std::vector<platform::TextScreen> istemler() const {
    // Only screens that wait at the key prompt are kept. Other waits, such as typed input, are
    // left out.
    std::vector<platform::TextScreen> v;
    for (const auto& s : console.waits())
      if (testsupport::tusbekliyor(s)) v.push_back(s);
    return v;
  }
  // Types a verb and Enter, then `tuslar` answers for the prompts.
  void gir(const std::string& fiil, int tuslar = 1) {
    // Enter ends the typed verb. Each further Enter answers one prompt after it.
    console.type(fiil);
    console.press(key::kEnter);
    for (int i = 0; i < tuslar; ++i) console.press(key::kEnter);
  }
  // The verbs of column position k of a list page, top to bottom, up to the
  // first empty cell.
  static std::vector<std::string> sutundakiler(const platform::TextScreen& s, int k) {
    std::vector<std::string> v;
    for (int j = 0; j < 9; ++j) {
      // Column k spans screen columns 5 + 25k to 24 + 25k, with verbs on rows 5, 7, ..., 21.
      // Trailing blanks are cut, so an empty cell ends the column.
      std::string m = metin(s, 5 + 2 * j, 5 + 25 * k, 24 + 25 * k);
      m.erase(m.find_last_not_of(' ') + 1);
      if (m.empty()) break;
      v.push_back(m);
    }
    return v;
  }
  static bool izgaravar(const platform::TextScreen& s, int k) {
    // A column's frame runs from column 4 + 25k to 25 + 25k, with its top on row 4 and its bottom
    // on row 22.
    return metin(s, 4, 4 + 25 * k, 25 + 25 * k) == "┌────────────────────┐" &&
           metin(s, 22, 4 + 25 * k, 25 + 25 * k) == "└────────────────────┘";
  }
  // The first tone's frequency tells the two sounds apart: 2000 Hz follows the successful actions
  // in these tests, and 4500 Hz follows the refusals.
  bool yukselen() const { return !console.tones().empty() && console.tones().front().hz == 2000; }
  bool dusen() const { return !console.tones().empty() && console.tones().front().hz == 4500; }
};

// --- voir ------------------------------------------------------------------------

TEST_F(Ekranlar, ListsPageByPageInFramedColumns) {
  struct Durum {
    int sayi;
    std::vector<std::vector<int>> sayfalar;  // verbs per column position, per page
  };
  // Nine verbs fill a column, and three columns fill a page. When the count is a multiple of 9, an
  // empty framed column follows, on a new page if the page is full: 9 gives {9, 0}, and 27 gives a
  // second page holding one empty column. 53 ends with a column of 8.
  const std::vector<Durum> durumlar{
      {0, {{0}}},
      {9, {{9, 0}}},
      {27, {{9, 9, 9}, {0}}},
      {30, {{9, 9, 9}, {3}}},
      {60, {{9, 9, 9}, {9, 9, 9}, {6}}},
      {53, {{9, 9, 9}, {9, 9, 8}}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.sayi);
    const auto v = siralifiiller(d.sayi);
    yaz(kayitlar(v, '#'));
    // Earlier prompts are counted first, so only the pages of this listing are checked. Five
    // Enters are more than the three pages need.
    console.forget_keys();
    const std::size_t once = istemler().size();
    for (int i = 0; i < 5; ++i) console.press(key::kEnter);
    machine.screen.set_attr(0x1E);
    voir();
    EXPECT_EQ(machine.screen.attr(), 0x1E);
    const auto hepsi = istemler();
    const std::vector<platform::TextScreen> sayfalar(hepsi.begin() + static_cast<long>(once), hepsi.end());
    ASSERT_EQ(sayfalar.size(), d.sayfalar.size());
    std::size_t sonraki = 0;
    for (std::size_t p = 0; p < sayfalar.size(); ++p) {
      const auto& s = sayfalar[p];
      EXPECT_NE(metin(s, 3).find("VOIR LES VERBES FONDAMENTAUX  NOMBRE:" + std::to_string(d.sayi) + " "),
                std::string::npos);
      for (int k = 0; k < 3; ++k) {
        const std::size_t ku = static_cast<std::size_t>(k);
        const bool olmali = ku < d.sayfalar[p].size();
        EXPECT_EQ(izgaravar(s, k), olmali) << "page " << p << " column " << k;
        if (!olmali) continue;
        const auto fiiller = sutundakiler(s, k);
        ASSERT_EQ(fiiller.size(), static_cast<std::size_t>(d.sayfalar[p][ku]));
        // Verbs are compared in order across the columns and the pages, and sonraki must reach the
        // end of the list.
        for (const auto& f : fiiller) EXPECT_EQ(f, v[sonraki++]);
      }
    }
    EXPECT_EQ(sonraki, v.size());
  }
}

TEST_F(Ekranlar, ListDrawsVerbsInBlackOnGreyAndTheGridInTheCurrentColour) {
  yaz(kayitlar({"aller", "finir", "\x88tre"}));
  machine.screen.set_attr(0x1E);
  console.press(key::kEnter);
  voir();
  const auto s = istemler().at(0);
  EXPECT_EQ(metin(s, 5, 5, 9), "aller");
  EXPECT_EQ(metin(s, 9, 5, 9), "être ");
  // 112 is the verb's attribute. The frame and the cells after the text keep 0x1E, the attribute
  // set before voir.
  EXPECT_EQ(s.cell(5, 5).attr, 112);
  EXPECT_EQ(s.cell(4, 5).attr, 0x1E);    // the grid
  EXPECT_EQ(s.cell(10, 5).attr, 0x1E);   // after the text
  EXPECT_EQ(metin(s, 11, 4, 25), "│                    │");  // the empty cells stay empty
}

// Esc on the first page ends the listing, leaving both Enters unread.
TEST_F(Ekranlar, EscOnAPageEndsTheListAtOnce) {
  yaz(kayitlar(siralifiiller(60)));
  console.press({key::kEsc, key::kEnter, key::kEnter});
  voir();
  EXPECT_EQ(istemler().size(), 1u);
  EXPECT_EQ(console.keys_left(), 2u);
}

// Without the file, the message appears twice: alone at row 11, column 17, then on the listing
// page at row 18, column 10, with the count shown as 1 and no frame.
TEST_F(Ekranlar, ListWithoutFileShowsBothMessagesAndNoGrid) {
  toolkit::ekranyeni();
  console.press({key::kEnter, key::kEnter});
  voir();
  const auto s = istemler();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(sutun(s[0], 11, "Le Fichier CEKIM.DAT N'Existe Pas Dans La Disquette !"), 17);
  EXPECT_TRUE(iceriyor(s[1], "NOMBRE:1 "));
  EXPECT_EQ(sutun(s[1], 18, "Le Fichier CEKIM.DAT N'Existe Pas Dans La Disquette !"), 10);
  EXPECT_FALSE(izgaravar(s[1], 0));
}

// --- chercher ----------------------------------------------------------------------

TEST_F(Ekranlar, SearchAnswersWithItsBoxAndSound) {
  yaz(kayitlar({"aller", "finir", "laver"}));
  machine.screen.set_attr(0x1E);

  gir("aller");
  chercher();
  EXPECT_EQ(machine.screen.attr(), 0x1E);
  auto s = istemler().back();
  EXPECT_EQ(sutun(s, 6, "Écrivez Le Verbe"), 29);
  // A known verb gets a 30-column box on rows 17 and 18, with both the frame and the text in
  // attribute 78.
  EXPECT_EQ(metin(s, 17, 24, 53), "╔════════════════════════════╗");
  EXPECT_EQ(sutun(s, 18, " Oui, Je Connais Ce Verbe ! "), 25);
  EXPECT_EQ(s.cell(24, 17).attr, 78);
  EXPECT_EQ(s.cell(25, 18).attr, 78);
  EXPECT_TRUE(yukselen());

  // A fresh console clears the recorded waits and tones, so back() and the tone checks see only
  // this search.
  console = platform::HeadlessConsole{};
  gir("se laver");  // searched as laver
  chercher();
  EXPECT_TRUE(iceriyor(istemler().back(), " Oui, Je Connais Ce Verbe ! "));

  console = platform::HeadlessConsole{};
  gir("allez");
  chercher();
  s = istemler().back();
  // The unknown verb's box is wider to fit its longer text.
  EXPECT_EQ(metin(s, 17, 22, 58), "╔═══════════════════════════════════╗");
  EXPECT_EQ(sutun(s, 18, " Non, Je Ne Connais Pas Ce Verbe ! "), 23);
  EXPECT_TRUE(dusen());
  EXPECT_EQ(machine.screen.attr(), 0x1E);
}

TEST_F(Ekranlar, SearchEscReturnsWithNothingShown) {
  yaz(kayitlar({"aller"}));
  console.type("all");
  console.press(key::kEsc);
  chercher();
  EXPECT_TRUE(istemler().empty());
  EXPECT_TRUE(console.tones().empty());
}

// Three prompts follow: the count's message, the probe's message, and then the box of an unknown
// verb.
TEST_F(Ekranlar, SearchWithoutFileEndsWithTheBoxOfAnUnknownVerb) {
  console.press(key::kEnter);  // the count's message
  gir("aller", 2);             // the probe's message, then the box
  chercher();
  const auto s = istemler();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_TRUE(iceriyor(s[0], "CHERCHER UN VERBE"));
  EXPECT_TRUE(iceriyor(s[1], "N'Existe Pas Dans La Disquette !"));
  EXPECT_TRUE(iceriyor(s[2], " Non, Je Ne Connais Pas Ce Verbe ! "));
}

// --- ajouter -------------------------------------------------------------------------

TEST_F(Ekranlar, AddingPutsTheVerbInItsSortedPlace) {
  struct Durum {
    std::string yazilan;
    std::vector<std::string> sonra;
  };
  // "se laver" and "s'asseoir" are stored without their prefix. The new record takes its sorted
  // place, the old records keep their '%' filler byte for byte, and the trailing "!!" is dropped.
  const std::vector<Durum> durumlar{
      {"aimer", {"aimer", "aller", "finir"}},
      {"venir", {"aller", "finir", "venir"}},
      {"se laver", {"aller", "finir", "laver"}},
      {"s'asseoir", {"aller", "asseoir", "finir"}},
      {"finirz", {"aller", "finir", "finirz"}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.yazilan);
    yaz(kayitlar({"aller", "finir"}, '%') + "!!");  // the stray bytes are dropped
    console = platform::HeadlessConsole{};
    gir(d.yazilan);
    ajouter();
    std::string beklenen;
    for (const auto& f : d.sonra)
      beklenen += f == "aller" || f == "finir" ? kayitlar({f}, '%') : kayitlar({f});
    EXPECT_EQ(icerik(), beklenen);
    // No temporary file remains after the rewrite.
    EXPECT_FALSE(var("cekimgec.dat"));
    EXPECT_TRUE(yukselen());
    const auto s = istemler();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(iceriyor(s[0], "AJOUTER UN VERBE"));
    EXPECT_FALSE(iceriyor(s[0], "Erreur"));
  }
}

TEST_F(Ekranlar, AddingToAnEmptyFileGivesOneRecord) {
  yaz("");
  gir("parler");
  ajouter();
  EXPECT_EQ(icerik(), kayitlar({"parler"}));
}

TEST_F(Ekranlar, AddingAKnownVerbShowsItsBoxAndLeavesTheFile) {
  const std::string once = kayitlar({"aller", "finir"}, '%');
  yaz(once);
  machine.screen.set_attr(0x1E);
  gir("finir");
  ajouter();
  const auto s = istemler().back();
  // The frame keeps the current attribute 0x1E, while the text takes 78.
  EXPECT_EQ(sutun(s, 18, " Je Connais Déjà Ce Verbe ! "), 23);
  EXPECT_EQ(metin(s, 17, 22, 51), "╔════════════════════════════╗");
  EXPECT_EQ(s.cell(22, 17).attr, 0x1E);  // frame in the current colour
  EXPECT_EQ(s.cell(23, 18).attr, 78);
  EXPECT_TRUE(dusen());
  EXPECT_EQ(machine.screen.attr(), 0x1E);
  EXPECT_EQ(icerik(), once);
}

TEST_F(Ekranlar, ATwentyCharacterVerbIsRefusedNotCut) {
  const std::string once = kayitlar({"aller"});
  yaz(once);
  gir("abcdefghijklmnopqrst");
  ajouter();
  const auto s = istemler().back();
  EXPECT_EQ(sutun(s, 18, " Verbe Trop Long : 19 Lettres Au Plus ! "), 23);
  EXPECT_TRUE(dusen());
  EXPECT_EQ(icerik(), once);

  // 19 characters fit.
  console = platform::HeadlessConsole{};
  gir("abcdefghijklmnopqrs");
  ajouter();
  // The 19-letter verb is accepted and sorts before "aller", since 'b' comes before 'l'.
  EXPECT_EQ(icerik(), kayitlar({"abcdefghijklmnopqrs", "aller"}));
}

TEST_F(Ekranlar, NothingTypedAddsNothing) {
  const std::string once = kayitlar({"aller"});
  yaz(once);
  console.press(key::kEnter);
  ajouter();
  EXPECT_EQ(icerik(), once);
  // An empty entry shows no prompt at all.
  EXPECT_TRUE(istemler().empty());
}

TEST_F(Ekranlar, FiveHundredRecordsIsTheLimitAndDeletingMakesRoom) {
  // 499 records plus one make 500.
  auto v = siralifiiller(499);
  yaz(kayitlar(v));
  gir("zz");
  ajouter();
  v.push_back("zz");
  EXPECT_EQ(icerik(), kayitlar(v));

  // At 500 adding says so at once, before a verb is typed.
  console = platform::HeadlessConsole{};
  console.press(key::kEnter);
  ajouter();
  // At 500 records, the message shows before any input, and the single Enter answers it.
  EXPECT_EQ(console.keys_left(), 0u);  // the key prompt took it
  const auto s = istemler().back();
  EXPECT_EQ(sutun(s, 18, " Le Dictionnaire Est Plein : 500 Verbes ! "), 21);
  EXPECT_EQ(s.cell(21, 18).attr, 78);
  EXPECT_FALSE(iceriyor(s, "Écrivez Le Verbe"));
  EXPECT_TRUE(dusen());
  EXPECT_EQ(icerik(), kayitlar(v));

  // Deleting still works on the full dictionary, and then adding again.
  console = platform::HeadlessConsole{};
  gir(v.front());
  effacer();
  v.erase(v.begin());
  EXPECT_EQ(icerik(), kayitlar(v));
  EXPECT_TRUE(yukselen());
  console = platform::HeadlessConsole{};
  gir("zzz");
  ajouter();
  v.push_back("zzz");
  EXPECT_EQ(icerik(), kayitlar(v));
}

TEST_F(Ekranlar, AddingWithoutFileCreatesNothing) {
  console.press(key::kEnter);  // the count's message
  gir("aller", 2);             // the probe's message, then the file's
  ajouter();
  const auto s = istemler();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(sutun(s[2], 11, "Le Fichier CEKIM.DAT N'Existe Pas Dans La Disquette !"), 21);
  EXPECT_FALSE(var("cekim.dat"));
  EXPECT_FALSE(var("cekimgec.dat"));
}

// --- effacer -------------------------------------------------------------------------

TEST_F(Ekranlar, DeletingKeepsTheOtherRecordsByteForByte) {
  const std::vector<std::string> v{"aller", "finir", "parler", "venir", "\x88tre"};
  // Each record is 20 bytes and has its own filler letter, so removing record k must cut exactly
  // bytes 20k to 20k + 19. The other records are kept byte for byte, and the "stray" tail is
  // dropped.
  for (std::size_t k = 0; k < v.size(); ++k) {
    SCOPED_TRACE(v[k]);
    std::string once;
    for (std::size_t i = 0; i < v.size(); ++i) once += kayitlar({v[i]}, static_cast<char>('A' + i));
    yaz(once + "stray");
    console = platform::HeadlessConsole{};
    if (v[k] == "\x88tre") {
      console.press({key::kF3, key::kF3, key::kF2});  // ê from the palette
      gir("tre");
    } else {
      gir(v[k]);
    }
    effacer();
    EXPECT_EQ(icerik(), once.substr(0, 20 * k) + once.substr(20 * (k + 1)));
    EXPECT_TRUE(yukselen());
    EXPECT_FALSE(var("cekimgec.dat"));
  }
}

TEST_F(Ekranlar, DeletingAnUnknownVerbShowsItsBox) {
  const std::string once = kayitlar({"aller", "finir"});
  yaz(once);
  machine.screen.set_attr(0x1E);
  gir("venir");
  effacer();
  const auto s = istemler().back();
  EXPECT_EQ(sutun(s, 18, " Je Ne Connais Pas Ce Verbe ! "), 23);
  EXPECT_EQ(metin(s, 17, 22, 53), "╔══════════════════════════════╗");
  EXPECT_TRUE(dusen());
  EXPECT_EQ(machine.screen.attr(), 0x1E);
  EXPECT_EQ(icerik(), once);
}

TEST_F(Ekranlar, DeletingAPronominalEntryRemovesThePrefixFirst) {
  yaz(kayitlar({"aller", "laver"}));
  gir("se laver");
  effacer();
  // "se laver" finds and removes the "laver" record.
  EXPECT_EQ(icerik(), kayitlar({"aller"}));
}

TEST_F(Ekranlar, DeletingWithoutFileEndsWithTheBoxOfAnUnknownVerb) {
  console.press(key::kEnter);
  gir("aller", 2);
  effacer();
  const auto s = istemler();
  ASSERT_EQ(s.size(), 3u);
  // Without the file, the third prompt is the box of an unknown verb, and no file is created.
  EXPECT_TRUE(iceriyor(s[2], " Je Ne Connais Pas Ce Verbe ! "));
  EXPECT_FALSE(var("cekim.dat"));
}

}  // namespace
}  // namespace dictionary::test
