// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/exercice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "engine/fiil.h"
#include "engine/kabul.h"
#include "engine/zamanlar.h"
#include "modes/modlar.h"
#include "platform/keys.h"
#include "support/beklenen.h"
#include "support/ekran.h"
#include "support/klasor.h"
#include "support/klavye.h"
#include "support/makine.h"
#include "support/ses.h"
#include "toolkit/cumle.h"
#include "toolkit/yardimci.h"

namespace modes {
namespace {

namespace key = platform::key;
using testsupport::beklenen;
using testsupport::iceriyor;
using testsupport::metin;
using testsupport::sutun;
using testsupport::tusbekliyor;

class Exercices : public testsupport::AnahtarliMakine {
 protected:
  testsupport::calismaklasoru klasor;  // the learner's record is written here

  // Scripts the rows of a table as a user types them; `yanlis` puts other
  // texts in some rows.
  void yaz(const engine::cekimtablo& t, std::initializer_list<std::pair<int, const char*>> yanlis = {}) {
    for (int i = 0; i < engine::satirsayisi(t); ++i) {
      std::string satir = t[static_cast<std::size_t>(i)].data();
      for (const auto& [r, metin] : yanlis)
        if (r == i) satir = metin;
      testsupport::satiryaz(console, satir);
    }
  }

  // Scripts the verb entry: the keys already scripted (a palette letter),
  // then the verb and Enter.
  std::size_t once = 0;
  void fiil(const std::string& yazilan) {
    console.type(yazilan);
    console.press(key::kEnter);
    once = console.waits().size() + console.keys_left();
  }
  // Runs the exercises on the scripted keys; returns the screens that waited
  // after the verb entry.
  std::vector<platform::TextScreen> calistir() {
    exercices();
    EXPECT_EQ(machine.screen.window(), (platform::Rect{2, 3, 79, 23}));
    return {console.waits().begin() + static_cast<long>(once), console.waits().end()};
  }

  // Left of the Ctrl-P hint at the bar's right end.
  static std::string baslik(const platform::TextScreen& s) { return testsupport::kirpilmis(s, 4, 2, 51); }
  static int onplan(const platform::TextScreen& s, int x, int y) { return s.cell(x, y).attr & 0x0F; }
  int iyi() const {
    int n = 0;
    for (std::size_t i = 0; i < console.tones().size(); ++i)
      if (console.tones()[i].hz == 2000) ++n;
    return n;
  }
  int kotu() const {
    int n = 0;
    for (const auto& t : console.tones())
      if (t.hz == 4500) ++n;
    return n;
  }
};

TEST_F(Exercices, RightTablesPlayTheGoodSoundAndBringTheNextTenseAtOnce) {
  sadece({1, 2});
  fiil("parler");
  yaz(beklenen("parler", 1));
  yaz(beklenen("parler", 2));
  const auto sayfalar = calistir();
  EXPECT_EQ(console.keys_left(), 0u);
  ASSERT_FALSE(sayfalar.empty());
  const auto& ilk = sayfalar.front();
  EXPECT_EQ(sutun(ilk, 3, "EXERCICES DE CONJUGAISON"), 28);
  EXPECT_EQ(baslik(ilk), "PRESENT");
  EXPECT_EQ(sutun(ilk, 5, " seviyorum, severim "), 30);
  EXPECT_EQ(metin(ilk, 7, 60, 79), "       parler       ");
  // Each field four cells wider than the widest form, "elles parlent".
  EXPECT_EQ(metin(ilk, 7, 5, 23), "┌─────────────────┐");
  EXPECT_EQ(metin(ilk, 16, 29, 47), "é è ê ' ô û î ï ç â");
  // No key prompt anywhere: the next tense's grid follows the good sound.
  for (const auto& s : sayfalar) EXPECT_FALSE(tusbekliyor(s));
  EXPECT_EQ(baslik(sayfalar.back()), "IMPARFAIT");
  EXPECT_EQ(iyi(), 2);
  EXPECT_EQ(kotu(), 0);
  EXPECT_EQ(console.tones().size(), 2 * 167u);
}

TEST_F(Exercices, TwoWrongRowsAreShownWithTheRightFormAndAReasonAndOnlyTheyAreAskedAgain) {
  sadece({1});
  const auto t = beklenen("parler", 1);
  fiil("parler");
  yaz(t, {{1, "tu parl"}, {4, "xous parlons"}});
  console.press(key::ascii(' '));  // on "C'est Faux !"
  console.press(key::kDel);        // on the correction page: anything but Esc
  testsupport::satiryaz(console, "tu parles");
  testsupport::satiryaz(console, "nous parlons");
  const auto sayfalar = calistir();
  EXPECT_EQ(console.keys_left(), 0u);

  std::vector<platform::TextScreen> tus;
  for (const auto& s : sayfalar)
    if (tusbekliyor(s)) tus.push_back(s);
  ASSERT_EQ(tus.size(), 2u);

  // The fault message under the verb box, in light green, beside the grid
  // and the palette of the answer page.
  const auto& faux = tus[0];
  EXPECT_EQ(metin(faux, 9, 61, 72), "C'est Faux !");
  EXPECT_EQ(metin(faux, 10, 57, 79), "Vous avez fait 2 fautes");
  EXPECT_EQ(onplan(faux, 61, 9), 10);
  // The verb's meaning under the box, in its colours.
  EXPECT_EQ(metin(faux, 8, 60, 79), "      konusmak      ");
  EXPECT_EQ(faux.cell(60, 8).attr, faux.cell(60, 7).attr);
  EXPECT_EQ(metin(faux, 10, 6, 14), "tu parl  ");
  EXPECT_EQ(metin(faux, 16, 29, 47), "é è ê ' ô û î ï ç â");

  // The correction page: title bars stay, gloss line and palette gone; each
  // row as typed, a wrong one beside its right form with the reason under it.
  const auto& duzeltme = tus[1];
  EXPECT_EQ(sutun(duzeltme, 3, "EXERCICES DE CONJUGAISON"), 28);
  EXPECT_EQ(baslik(duzeltme), "PRESENT");
  EXPECT_EQ(metin(duzeltme, 7, 60, 79), "       parler       ");
  EXPECT_FALSE(iceriyor(duzeltme, "konusmak"));  // its row belongs to the corrections
  EXPECT_FALSE(iceriyor(duzeltme, "é è ê"));
  EXPECT_EQ(metin(duzeltme, 8, 4, 11), "je parle");
  EXPECT_EQ(metin(duzeltme, 10, 4, 29), "tu parl       -> tu parles");
  const int normal = onplan(duzeltme, 4, 8);
  for (int x = 21; x <= 29; ++x) EXPECT_EQ(onplan(duzeltme, x, 10), x < 28 ? normal : 10) << x;  // "es" to learn
  EXPECT_EQ(testsupport::kirpilmis(duzeltme, 11, 6, 79), "Bu zaman ve kisinin eki: -es");
  EXPECT_EQ(onplan(duzeltme, 6, 11), 14);
  EXPECT_EQ(metin(duzeltme, 16, 4, 32), "xous parlons  -> nous parlons");
  for (int x = 4; x <= 15; ++x) EXPECT_EQ(onplan(duzeltme, x, 16), 12) << x;  // wrong at its first letter
  EXPECT_EQ(testsupport::kirpilmis(duzeltme, 17, 6, 79), "Zamire dikkat: nous");
  EXPECT_EQ(metin(duzeltme, 22, 4, 16), "elles parlent");

  // The same tense again: the right rows kept, the cursor on the first wrong
  // row, Enter on to the next wrong one and, on the last, the check.
  const auto tekrar = std::find_if(sayfalar.begin(), sayfalar.end(),
                                   [&](const platform::TextScreen& s) { return s == duzeltme; }) + 1;
  ASSERT_NE(tekrar, sayfalar.end());
  EXPECT_EQ(baslik(*tekrar), "PRESENT");
  EXPECT_EQ(metin(*tekrar, 8, 6, 13), "je parle");
  EXPECT_EQ(metin(*tekrar, 10, 6, 18), std::string(13, ' '));
  EXPECT_EQ(tekrar->cursor_screen_y(), 10);
  EXPECT_EQ(kotu(), 1);
  EXPECT_EQ(iyi(), 1);
  EXPECT_EQ(metin(machine.screen, 9, 61, 67), "Bravo !");
  EXPECT_EQ(metin(machine.screen, 8, 60, 79), "      konusmak      ");  // the meaning stays whole
}

TEST_F(Exercices, CtrlPOnTheCorrectionPageSpeaksTheRightFormsOfTheWrongRows) {
  SES_GEREKIR();
  sadece({1});
  const auto t = beklenen("parler", 1);
  fiil("parler");
  yaz(t, {{1, "tu parl"}, {4, "xous parlons"}});
  console.press(key::ascii(' '));  // on "C'est Faux !"
  console.press({key::kCtrlP, key::kEsc});
  calistir();
  const auto& duyulan = console.speech_waits();
  ASSERT_EQ(duyulan.size(), 2u);
  // The marker at the row's left, on the wrong rows only: tu parles, nous parlons.
  for (const auto& [i, y] : {std::pair{0, 10}, std::pair{1, 16}}) {
    const auto& s = duyulan[static_cast<std::size_t>(i)];
    for (int r = 8; r <= 22; r += 2) EXPECT_EQ(metin(s, r, 2, 2), r == y ? "►" : " ") << i << ' ' << r;
  }
  EXPECT_EQ(metin(console.waits().back(), 4, 61, 79), "Ctrl-P : prononcer ");
  EXPECT_EQ(kotu(), 1);
}

TEST_F(Exercices, AShortWideTablesPaletteStaysClearOfTheFaultMessage) {
  // Three rows (reapprovisionne-toi, reapprovisionnons-nous, ...) 22 letters
  // wide: the palette box goes below the fault message's rows.
  sadece({3});
  fiil("se reapprovisionner");
  for (const char* r : {"x", "y", "z"}) testsupport::satiryaz(console, r);
  console.press({key::kEsc, key::kEsc});
  const auto sayfalar = calistir();
  ASSERT_EQ(sayfalar.size(), 8u);   // six keys in the grid, the message, the correction
  const auto& faux = sayfalar[6];
  EXPECT_EQ(metin(faux, 9, 61, 72), "C'est Faux !");
  EXPECT_EQ(metin(faux, 10, 57, 79), "Vous avez fait 3 fautes");
  EXPECT_EQ(metin(faux, 12, 38, 56), "é è ê ' ô û î ï ç â");
}

TEST_F(Exercices, EscGoesOnFromTheFaultMessageButLeavesFromTheCorrection) {
  sadece({1, 2});
  fiil("parler");
  for (int i = 0; i < 8; ++i) console.press(key::kEnter);  // eight empty rows
  console.press({key::kEsc, key::kEsc, key::ascii('a')});
  const auto sayfalar = calistir();
  EXPECT_EQ(console.keys_left(), 1u);
  EXPECT_EQ(metin(sayfalar.back(), 8, 4, 22), "-             -> je");
  EXPECT_EQ(metin(sayfalar[sayfalar.size() - 2], 10, 57, 79), "Vous avez fait 8 fautes");

  // Esc in the grid leaves at once.
  console.forget_keys();
  fiil("parler");
  console.press({key::kEsc, key::ascii('a')});
  calistir();
  EXPECT_EQ(console.keys_left(), 1u);
  EXPECT_EQ(console.tones().size(), 167u);  // the one bad sound of the first run
}

TEST_F(Exercices, TensesComeInNumberOrderAndTheImpersonalSkipsTheImperative) {
  fiil("parler");
  for (int t = 1; t <= 12; ++t) yaz(beklenen("parler", t));
  const auto sayfalar = calistir();
  EXPECT_EQ(console.keys_left(), 0u);
  std::vector<std::string> basliklar;
  for (const auto& s : sayfalar)
    if (basliklar.empty() || basliklar.back() != baslik(s)) basliklar.push_back(baslik(s));
  EXPECT_EQ(basliklar, (std::vector<std::string>{"PRESENT", "IMPARFAIT", "IMPERATIF", "FUTUR SIMPLE",
                                                 "PASSE COMPOSE", "PLUS-QUE-PARFAIT", "FUTUR ANTERIEUR",
                                                 "PASSE SIMPLE", "SUBJONCTIF PRESENT", "SUBJONCTIF PASSE",
                                                 "CONDITIONNEL PRESENT", "CONDITIONNEL PASSE"}));
  EXPECT_EQ(iyi(), 12);

  sadece({3, 4});
  fiil("pleuvoir");
  console.press(key::kEsc);
  const auto s = calistir();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(baslik(s[0]), "FUTUR SIMPLE");
  EXPECT_EQ(metin(s[0], 8, 5, 20), "│              │");  // "il pleuvra" and four cells: one field
  EXPECT_EQ(metin(s[0], 9, 5, 20), "└──────────────┘");
}

TEST_F(Exercices, NoTenseOrNoVerbAsksTheVerbAndLeaves) {
  sadece({});
  fiil("parler");
  EXPECT_TRUE(calistir().empty());
  EXPECT_EQ(console.tones().size(), 0u);

  sadece({1});
  fiil("xyz");
  console.press(key::ascii(' '));
  const auto s = calistir();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(sutun(s[0], 17, "Ce ne peut pas être un verbe français !"), 19);
  EXPECT_EQ(kotu(), 1);

  console.press(key::kEsc);
  exercices();
  EXPECT_EQ(console.keys_left(), 0u);
}

TEST_F(Exercices, ATenseTheVerbDoesNotHaveIsNotAsked) {
  // gésir has no futur: no page, no sound, no key read.
  sadece({4});
  console.press({key::ascii('g'), key::kF2});
  fiil("sir");
  console.press(key::ascii('x'));
  const auto sayfalar = calistir();
  EXPECT_TRUE(sayfalar.empty());
  EXPECT_EQ(console.keys_left(), 1u);
  EXPECT_EQ(iyi(), 0);
  EXPECT_EQ(kotu(), 0);
}

TEST_F(Exercices, BravoStaysOnScreenForASecondWithTheSoundOff) {
  ses = 0;
  sadece({1, 2});
  fiil("parler");
  yaz(beklenen("parler", 1));
  yaz(beklenen("parler", 2));
  calistir();
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_TRUE(console.tones().empty());
  // Each right table: "Bravo !" under the verb box for a second, then the
  // next grid.
  std::vector<std::string> basliklar;
  for (const auto& p : console.pauses()) {
    if (metin(p.screen, 9, 61, 67) != "Bravo !") continue;
    EXPECT_GE(p.ms, 1000u);
    basliklar.push_back(baslik(p.screen));
  }
  EXPECT_EQ(basliklar, (std::vector<std::string>{"PRESENT", "IMPARFAIT"}));
}

TEST_F(Exercices, TheWidestFormsAreShownWholeOnTheCorrectionPage) {
  // The longest verb a learner can type (20 characters) in the subjonctif
  // passé and the conditionnel passé: rows of up to 40 letters, every one
  // typed with a letter too many. A right form that does not fit beside the
  // typed row goes whole on its own line; rows that do not fit go on a
  // second page.
  ses = 0;
  const engine::hazirfiil f = engine::fiilhazirla("s'institutionnaliser");
  for (const int t : {10, 12}) {
    engine::kabultablo k;
    engine::kabulkur(t, f, k);
    ASSERT_EQ(engine::kabulgenisligi(k), t == 10 ? 40 : 37);
    engine::cekimtablo cevap{};
    for (std::size_t r = 0; r < 8; ++r) {
      const std::string yanlis = std::string(k[r][0]) + "x";
      std::copy(yanlis.begin(), yanlis.end(), cevap[r].begin());
    }
    const engine::denetim d = engine::denetle(f, t, k, cevap);
    ASSERT_EQ(d.yanlis, 8);
    toolkit::ekranyeni();
    console.forget_keys();
    const std::size_t bas = console.waits().size();
    console.press({key::kEnter, key::kEnter, key::kEnter, key::kEnter});
    EXPECT_EQ(cekimyazex(f.baslik, k, d), 0);
    EXPECT_EQ(console.keys_left(), 1u);   // the fault message and two pages
    std::string gorunen = "\n";
    for (std::size_t i = bas + 1; i < console.waits().size(); ++i) {
      const auto& sayfa = console.waits()[i];
      EXPECT_EQ(metin(sayfa, 7, 60, 79), "s'institutionnaliser");
      for (int y = 8; y <= 23; ++y) gorunen += testsupport::kirpilmis(sayfa, y, 2, 79) + "\n";
    }
    for (std::size_t r = 0; r < 8; ++r) {
      const std::string dogru = cp437::to_utf8(k[r][0]);
      EXPECT_NE(gorunen.find("\n" + dogru + "x"), std::string::npos) << dogru;     // typed, whole
      EXPECT_NE(gorunen.find("-> " + dogru + "\n"), std::string::npos) << dogru;   // right, whole
    }
  }
}

}  // namespace
}  // namespace modes
