// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/izgara.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "engine/fiil.h"
#include "engine/kabul.h"
#include "engine/zamanlar.h"
#include "platform/keys.h"
#include "support/beklenen.h"
#include "support/ekran.h"
#include "support/klavye.h"
#include "support/makine.h"
#include "toolkit/cumle.h"
#include "toolkit/yardimci.h"

namespace modes {
namespace {

namespace key = platform::key;
using testsupport::beklenen;
using testsupport::metin;

std::vector<std::string> satirlar(const cevaptablo& a, int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.emplace_back(a[static_cast<std::size_t>(i)].data());
  return v;
}

class Izgara : public testsupport::Makine {
 protected:
  cevaptablo cevap;

  void SetUp() override { toolkit::ekranyeni(); }

  // Runs the grid on the scripted keys.
  int calistir(const engine::cekimtablo& dogru) {
    bos(cevap);
    return tumfilal("parler", dogru, cevap, 5, 6);
  }
  // Types every expected row followed by Enter, as people type.
  void dogrular(const engine::cekimtablo& t) {
    for (int i = 0; i < engine::satirsayisi(t); ++i) {
      console.type(t[static_cast<std::size_t>(i)].data());
      console.press(key::kEnter);
    }
  }
  // Screen column of the cursor, relative to the first cell, while key i waited.
  int imlec(std::size_t i) const { return console.waits().at(i).cursor_screen_x() - 6; }
  int imlecsatiri(std::size_t i) const { return console.waits().at(i).cursor_screen_y(); }
};

TEST(IzgaraBos, EmptiesRowsToTheirLastByte) {
  cevaptablo a;
  for (auto& r : a) r.fill('x');
  bos(a);
  for (const auto& r : a) {
    EXPECT_EQ(r[0], '\0');
    EXPECT_EQ(std::string(r.data() + 1, r.size() - 2), std::string(engine::kSatirBoyu - 2, ' '));
    EXPECT_EQ(r.back(), '\0');
  }
}

TEST_F(Izgara, ParlerGeometryAndATableTypedRight) {
  const auto t = beklenen("parler", 1);
  dogrular(t);
  EXPECT_EQ(calistir(t), 1);
  EXPECT_EQ(satirlar(cevap, 8), (std::vector<std::string>{"je parle", "tu parles", "il parle", "elle parle",
                                                          "nous parlons", "vous parlez", "ils parlent",
                                                          "elles parlent"}));
  // Work area (5, 6) is screen (6, 8); width 13, eight cells.
  const auto& ilk = console.waits().at(0);
  EXPECT_EQ(metin(ilk, 7, 5, 19), "┌─────────────┐");
  EXPECT_EQ(metin(ilk, 8, 5, 19), "│             │");
  EXPECT_EQ(metin(ilk, 23, 5, 19), "└─────────────┘");
  EXPECT_EQ(metin(ilk, 7, 60, 79), "       parler       ");
  // Palette letters at work-area columns 24-42 of row 14, marker on row 15,
  // frame from (23, 13) to (43, 18).
  EXPECT_EQ(metin(ilk, 16, 25, 43), "é è ê ' ô û î ï ç â");
  EXPECT_EQ(ilk.cell(25, 16).attr, toolkit::kPaletRengi);
  EXPECT_EQ(ilk.cell(24, 16).attr, ilk.cell(6, 8).attr);
  EXPECT_EQ(metin(ilk, 17, 25, 43), "»" + std::string(18, ' '));
  EXPECT_EQ(metin(ilk, 15, 24, 44), "╔═══════════════════╗");
  EXPECT_EQ(metin(ilk, 20, 24, 44), "╚═══════════════════╝");
  EXPECT_EQ(metin(ilk, 18, 34, 35), "F2");
  EXPECT_EQ(metin(ilk, 19, 26, 27), "F1");
  EXPECT_EQ(metin(ilk, 19, 41, 42), "F3");
  EXPECT_EQ(imlec(0), 0);
  EXPECT_EQ(imlecsatiri(0), 8);
  EXPECT_TRUE(ilk.cursor_visible());
  // "elles parlent" fills its row; the Enter after it ends the grid.
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_EQ(metin(machine.screen, 22, 6, 18), "elles parlent");
}

TEST_F(Izgara, AOneRowTableEndsOnEnterAndAFullRowRefusesMore) {
  const auto t = beklenen("pleuvoir", 1);
  ASSERT_EQ(engine::satirsayisi(t), 1);
  console.type("il pl");
  console.press(key::kEnter);
  EXPECT_EQ(calistir(t), 1);
  EXPECT_EQ(satirlar(cevap, 1), (std::vector<std::string>{"il pl"}));
  // One cell at (5, 6): palette letters on work-area row 7, screen row 9.
  EXPECT_EQ(metin(console.waits().at(0), 9, 20, 38), "é è ê ' ô û î ï ç â");
  EXPECT_EQ(metin(console.waits().at(0), 9, 5, 5), "└");

  console.type("il pleutX");
  console.press(key::kEnter);
  console.type("a");
  EXPECT_EQ(calistir(t), 1);
  EXPECT_EQ(satirlar(cevap, 1), (std::vector<std::string>{"il pleut"}));
  EXPECT_EQ(console.keys_left(), 1u);
}

TEST_F(Izgara, UpAndDownWrapAndARowEnteredAgainKeepsItsText) {
  const auto t = beklenen("parler", 3);  // parle, parlons, parlez: width 7
  console.press(key::kUp);             // wait 0: row 0 -> row 2
  console.type("ab");                  // waits 1, 2
  console.press({key::kF3, key::kDown});  // waits 3, 4: marker moved, row 2 -> row 0
  console.press(key::kUp);                // wait 5: row 0 -> row 2 again
  console.type("c");                      // wait 6: after "ab"
  console.press({key::kDown, key::kDown});  // waits 7, 8: row 0, row 1
  console.type("x");                        // wait 9
  console.press(key::kEsc);
  EXPECT_EQ(calistir(t), -1);
  EXPECT_EQ(imlecsatiri(1), 12);  // row 2 of the grid
  EXPECT_EQ(imlecsatiri(6), 12);
  EXPECT_EQ(imlec(6), 2);  // after its text
  // Palette at work-area column 18 (screen 19), marker on screen row 12;
  // every row entered starts with the marker under é.
  EXPECT_EQ(metin(console.waits().at(4), 12, 19, 21), "  »");
  EXPECT_EQ(metin(console.waits().at(5), 12, 19, 21), "»  ");
  EXPECT_EQ(imlecsatiri(9), 10);
  EXPECT_EQ(std::string(cevap[2].data(), 3), "abc");
  EXPECT_EQ(cevap[1][0], 'x');
}

TEST_F(Izgara, ARowWhoseOnlyLetterIsAtIndexZeroStartsOnIt) {
  bos(cevap);
  cevap[0][0] = 'a';
  cevap[0][7] = '\0';
  console.press(key::kEnter);
  EXPECT_EQ(cumlealtum(cevap[0].data(), toolkit::kPalet, 18, 10, 5, 6, 7), 1);
  EXPECT_EQ(imlec(0), 0);
}

TEST_F(Izgara, ThePaletteWrapsAndF2IsRefusedInAFullRow) {
  const auto t = beklenen("parler", 3);  // width 7, palette at work-area column 18
  console.press({key::kF1, key::kF2});    // â
  console.press({key::kF3, key::kF2});    // é
  console.type("bcdef");                  // 7 entered: the row is full
  console.press({key::kEnter});
  console.press({key::kF2});              // row 1: é
  console.type("abcdef");                 // full: 7 entered
  console.press({key::kF2, key::kEsc});   // entered count reached: refused
  EXPECT_EQ(calistir(t), -1);
  EXPECT_EQ(std::string(cevap[0].data(), 7), cp437::from_utf8("âébcdef").text);
  EXPECT_EQ(std::string(cevap[1].data(), 7), cp437::from_utf8("éabcdef").text);
  EXPECT_EQ(metin(console.waits().at(1), 12, 37, 37), "»");   // F1 under â
  EXPECT_EQ(metin(console.waits().at(3), 12, 19, 19), "»");   // F3 back under é
  EXPECT_EQ(imlec(console.waits().size() - 1), 7);
}

TEST_F(Izgara, LettersTypedStraightFromTheKeyboardGoInAsF2PutsThem) {
  using key::cp437_char;
  const auto t = beklenen("parler", 3);  // width 7
  console.type("c");
  console.press(cp437_char(138));  // è
  console.type("de");
  console.press(key::kEnter);
  console.type("abcdef");
  console.press({cp437_char(130), cp437_char(130)});  // fills the row without ending it; then refused
  console.press({key::kEnter, key::kEsc});
  EXPECT_EQ(calistir(t), -1);
  EXPECT_EQ(std::string(cevap[0].data(), 4), cp437::from_utf8("cède").text);
  EXPECT_EQ(std::string(cevap[1].data(), 7), cp437::from_utf8("abcdefé").text);
  EXPECT_EQ(metin(console.waits().back(), 10, 6, 12), "abcdefé");
  EXPECT_EQ(imlecsatiri(console.waits().size() - 1), 12);  // Esc was read in row 2
}

TEST_F(Izgara, CursorKeysAndDeletionEditARow) {
  const auto t = beklenen("parler", 3);
  console.type("pxrle");
  console.press({key::kLeft, key::kLeft, key::kLeft, key::kLeft, key::kDel});  // prle
  console.type("a");                                                          // parle
  console.press(key::kEnter);
  console.type("parlonsX");  // 7 wide: "parlons" fills row 1, X is refused
  console.press({key::kEnter, key::kEnter});
  EXPECT_EQ(calistir(t), 1);
  EXPECT_EQ(satirlar(cevap, 3), (std::vector<std::string>{"parle", "parlons", ""}));
  EXPECT_EQ(imlec(11), 2);  // after the "a" inserted where the x was
}

TEST_F(Izgara, AnEmptyExpectedTableEndsAtOnce) {
  engine::cekimtablo t;
  engine::bosalt(t);
  console.type("a");
  EXPECT_EQ(calistir(t), 1);
  EXPECT_EQ(console.keys_left(), 1u);
}

class IzgaraSesli : public testsupport::AnahtarliMakine {};

TEST_F(IzgaraSesli, AFullRowRefusesWithTheBadSoundAndEnterLeavesItOnce) {
  const auto t = beklenen("parler", 3);  // width 7
  cevaptablo cevap;
  bos(cevap);
  console.type("parlonsZ");            // Z refused with the bad sound
  console.press(key::kEnter);          // to row 1, once
  console.type("parlons");
  console.press({key::kEnter, key::kEnter});  // row 2 left empty ends the grid
  EXPECT_EQ(tumfilal("parler", t, cevap, 5, 6), 1);
  EXPECT_EQ(std::string(cevap[0].data()), "parlons");
  EXPECT_EQ(std::string(cevap[1].data()), "parlons");
  EXPECT_EQ(std::string(cevap[2].data()), "");
  EXPECT_EQ(console.tones().size(), 167u);
  EXPECT_EQ(console.tones().front().hz, 4500u);
}

TEST_F(Izgara, ARetryAsksOnlyTheChosenRowsAndKeepsTheOthers) {
  bos(cevap);
  std::strcpy(cevap[0].data(), "je parle");
  std::strcpy(cevap[2].data(), "il parle");
  console.type("tu parles");
  console.press(key::kEnter);   // row 1 -> row 3 (row 2 is kept)
  console.type("elle parle");
  console.press(key::kEnter);   // the last asked row checks the table
  EXPECT_EQ(tumfilal("parler", izgara{8, 13, 5, 6}, cevap, (1u << 1) | (1u << 3)), 1);
  EXPECT_EQ(satirlar(cevap, 4), (std::vector<std::string>{"je parle", "tu parles", "il parle", "elle parle"}));
  EXPECT_EQ(imlecsatiri(0), 10);   // the cursor starts on row 1
  EXPECT_EQ(imlecsatiri(10), 14);  // then row 3
  EXPECT_EQ(metin(console.waits().at(0), 8, 6, 13), "je parle");
  EXPECT_EQ(console.keys_left(), 0u);
}

TEST_F(Izgara, TheWidestFormsFitTheirRows) {
  // Forms as wide as a row can hold: each field is as wide as the page
  // allows and keeps its terminator, and typing never spills into the next row.
  const int w = engenisalan(5);
  engine::cekimtablo t{};
  for (int i = 0; i < 8; ++i) {
    auto& r = t[static_cast<std::size_t>(i)];
    std::memset(r.data(), 'A' + i, engine::kSatirBoyu - 1);
    r.back() = '\0';
  }
  for (int i = 0; i < 8; ++i) {
    console.type(std::string(w + 1, static_cast<char>('a' + i)));
    console.press(key::kEnter);
  }
  EXPECT_EQ(calistir(t), 1);
  for (int i = 0; i < 8; ++i) {
    const auto& r = cevap[static_cast<std::size_t>(i)];
    EXPECT_EQ(std::string(r.data()), std::string(w, static_cast<char>('a' + i)));
    EXPECT_EQ(r.back(), '\0');
  }
  // The palette box still stands inside the work area, clear of the grid.
  const auto& ilk = console.waits().at(0);
  EXPECT_EQ(metin(ilk, 7, 5 + w + 1, 5 + w + 1), "┐");
  EXPECT_EQ(metin(ilk, 16, 5 + w + 7, 5 + w + 25), "é è ê ' ô û î ï ç â");
  EXPECT_EQ(metin(ilk, 15, 5 + w + 26, 5 + w + 26), "╗");
  EXPECT_LE(5 + w + 26, 79);
}

TEST(KabulIzgarasi, EveryFieldIsWiderThanEveryAcceptedFormOfItsTable) {
  // Every shipped verb, its pronominal forms, more pronominal verbs and the
  // longest a learner can type (20 characters: s'institutionnaliser), in
  // every tense: an answer the field cuts short is never a right form.
  std::vector<std::string> fiiller{"s'institutionnaliser", "se désapprovisionner"};
  for (const char* yol : {FIILLER, TEMEL_DONUSLU, DONUSLU_LISTE}) {
    std::ifstream f(yol);
    ASSERT_TRUE(f) << yol;
    for (std::string s; std::getline(f, s);)
      if (!s.empty()) fiiller.push_back(s);
  }
  ASSERT_GT(fiiller.size(), 500u);
  engine::kabultablo k;
  for (const std::string& fiil : fiiller) {
    const engine::hazirfiil f = engine::fiilhazirla(cp437::from_utf8(fiil).text);
    ASSERT_GE(f.model, 0) << fiil;
    for (int t = 1; t <= 12; ++t) {
      engine::kabulkur(t, f, k);
      const izgara g = kabulizgarasi(k, 5, 6);
      EXPECT_EQ(g.n, engine::kabulsatirsayisi(k));
      for (int r = 0; r < g.n; ++r)
        for (int i = 0; i < k[static_cast<std::size_t>(r)].sayi; ++i)
          EXPECT_GT(g.w, static_cast<int>(k[static_cast<std::size_t>(r)][i].size())) << fiil << ", tense " << t;
      // The field and its terminator fit a row; the palette box the work area.
      EXPECT_LE(g.w, engine::kSatirBoyu - 1);
      EXPECT_LE(g.x + g.w + 25, 78);
    }
  }
}

TEST_F(Izgara, AnAnswerLongerThanEveryRightFormIsKeptWholeAndMarkedWrong) {
  struct durum {
    const char* fiil;
    int t;
    int r;
    const char* yazilan;
  };
  for (const durum d : {durum{"se parler", 5, 4, "nous nous sommes parlés"}, durum{"pleuvoir", 5, 0, "il a pleuvu"},
                        durum{"prendre", 8, 6, "ils prendirent"}}) {
    const engine::hazirfiil f = engine::fiilhazirla(cp437::from_utf8(d.fiil).text);
    engine::kabultablo k;
    engine::kabulkur(d.t, f, k);
    const izgara g = kabulizgarasi(k, 5, 6);
    console.forget_keys();
    for (int r = 0; r < g.n; ++r)
      testsupport::satiryaz(console, r == d.r ? cp437::from_utf8(d.yazilan).text
                                              : std::string(k[static_cast<std::size_t>(r)][0]));
    bos(cevap);
    ASSERT_EQ(tumfilal(f.baslik, g, cevap, kTumSatirlar), 1);
    EXPECT_EQ(cp437::to_utf8(cevap[static_cast<std::size_t>(d.r)].data()), d.yazilan);
    const engine::denetim m = engine::denetle(f, d.t, k, cevap);
    EXPECT_EQ(m.yanlis, 1) << d.yazilan;
    EXPECT_GE(m.satir[static_cast<std::size_t>(d.r)].fark, 0) << d.yazilan;
  }
}

TEST_F(Izgara, AFullRowsRefusalIsSeenWithTheSoundOff) {
  const auto t = beklenen("parler", 3);  // width 7
  console.type("parlonsZ");
  console.press(key::kEsc);
  EXPECT_EQ(calistir(t), -1);
  EXPECT_TRUE(console.tones().empty());
  // The field flashed in reverse colours, and came back as it was.
  ASSERT_EQ(console.pauses().size(), 1u);
  const auto& isik = console.pauses()[0].screen;
  const auto& sonra = console.waits().back();
  for (int x = 6; x <= 12; ++x) {
    EXPECT_EQ(isik.cell(x, 8).ch, sonra.cell(x, 8).ch);
    EXPECT_NE(isik.cell(x, 8).attr, sonra.cell(x, 8).attr) << x;
  }
  EXPECT_EQ(isik.cell(13, 8).attr, sonra.cell(13, 8).attr);  // the frame does not flash
  EXPECT_EQ(metin(sonra, 8, 6, 12), "parlons");
}

}  // namespace
}  // namespace modes
