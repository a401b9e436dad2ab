// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record in the modes: the exercises and the test keep it, the
// review drills what is due, the progress screen shows it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/cp437.h"
#include "modes/modlar.h"
#include "platform/dosya.h"
#include "platform/keys.h"
#include "record/karne.h"
#include "support/beklenen.h"
#include "support/ekran.h"
#include "support/klasor.h"
#include "support/klavye.h"
#include "support/makine.h"
#include "toolkit/yardimci.h"

namespace modes {
namespace {

namespace key = platform::key;
using testsupport::iceriyor;
using testsupport::kirpilmis;
using testsupport::metin;

class Karne : public testsupport::AnahtarliMakine {
 protected:
  testsupport::calismaklasoru klasor;
  int bugun = 0;

  void SetUp() override {
    AnahtarliMakine::SetUp();
    toolkit::ekranyeni();
    bugun = record::gun(console.now_seconds());
  }
  // The rows of a table as typed; `yanlis` leaves row 0 empty.
  void tablo(const std::string& fiil, int t, bool yanlis = false) {
    const auto c = testsupport::beklenen(fiil, t);
    for (int i = 0; i < engine::satirsayisi(c); ++i)
      testsupport::satiryaz(console, yanlis && i == 0 ? "" : c[static_cast<std::size_t>(i)].data());
  }
  // Row 0 alone, as the retry after a wrong row 0 asks it.
  void ilksatir(const std::string& fiil, int t) { testsupport::satiryaz(console, testsupport::beklenen(fiil, t)[0].data()); }
  static record::karne karne() {
    record::karne k;
    EXPECT_EQ(record::oku(k), platform::degisim::degismedi);
    return k;
  }
  static void yaz(const record::karne& k) { std::ofstream(record::kDosya, std::ios::binary) << record::metin(k); }
  static std::string icerik() {
    std::ifstream f(record::kDosya, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static const record::satir* bul(const record::karne& k, const std::string& fiil, int t) {
    for (const auto& s : k.satirlar)
      if (s.fiil == fiil && s.zaman == t) return &s;
    return nullptr;
  }
  // Tense titles of the screens that waited, in order, one per new grid.
  std::vector<std::string> zamanlar() const {
    std::vector<std::string> z;
    for (const auto& s : console.waits()) {
      const std::string b = kirpilmis(s, 4, 2, 51);  // left of the Ctrl-P hint
      if (!b.empty() && (z.empty() || z.back() != b)) z.push_back(b);
    }
    return z;
  }
};

TEST_F(Karne, ExercisesRecordEachTenseRightAtTheFirstTryOrNot) {
  sadece({1, 2});
  console.type("se laver");
  console.press(key::kEnter);
  tablo("se laver", 1, true);
  console.press({key::kEnter, key::kEnter});  // the fault page, the correction page
  ilksatir("se laver", 1);
  tablo("se laver", 2);
  exercices();
  EXPECT_EQ(console.keys_left(), 0u);
  const record::karne k = karne();
  ASSERT_EQ(k.satirlar.size(), 2u);
  const record::satir* p = bul(k, "se laver", 1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->soruldu, 1);
  EXPECT_EQ(p->ilkte, 0);
  EXPECT_EQ(p->vade, bugun);
  const record::satir* i = bul(k, "se laver", 2);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->ilkte, 1);
  EXPECT_EQ(i->vade, bugun + 1);
  ASSERT_EQ(k.gunler.size(), 1u);
  EXPECT_EQ(k.gunler[0].tablo, 2);
}

TEST_F(Karne, AWrongTableLeftWithEscIsStillRecorded) {
  // Leaving on the correction page, or in the retry's grid, must not lose
  // the mistake: the pair is to come back in the review.
  for (const bool sayfada : {true, false}) {
    std::filesystem::remove(record::kDosya);
    sadece({1, 2});
    console.type("aimer");
    console.press(key::kEnter);
    tablo("aimer", 1, true);
    if (sayfada) {
      console.press({key::kEnter, key::kEsc});  // the fault page, Esc on the correction page
    } else {
      console.press({key::kEnter, key::kEnter, key::kEsc});  // Esc in the retry's grid
    }
    exercices();
    EXPECT_EQ(console.keys_left(), 0u);
    const record::karne k = karne();
    ASSERT_EQ(k.satirlar.size(), 1u) << sayfada;
    EXPECT_EQ(k.satirlar[0].zaman, 1);
    EXPECT_EQ(k.satirlar[0].ilkte, 0);
    EXPECT_EQ(k.satirlar[0].vade, bugun);
  }
}

TEST_F(Karne, TheTestRecordsEachTableFromItsMarking) {
  sadece({1, 2});
  std::string kayit(20, '\0');
  kayit.replace(0, 6, "parler");
  std::ofstream("cekim.dat", std::ios::binary) << kayit;
  console.type("1");
  console.press(key::kEnter);
  tablo("parler", 1);
  tablo("parler", 2, true);
  console.press(key::kEsc);    // the review of the mistakes
  console.press(key::kEnter);  // the champions table
  teste();
  EXPECT_EQ(console.keys_left(), 0u);
  const record::karne k = karne();
  ASSERT_EQ(k.satirlar.size(), 2u);
  EXPECT_EQ(bul(k, "parler", 1)->ilkte, 1);
  EXPECT_EQ(bul(k, "parler", 2)->ilkte, 0);
  EXPECT_EQ(bul(k, "parler", 2)->vade, bugun);
}

TEST_F(Karne, TheReviewDrillsWhatIsDueWhateverTheTensesSelected) {
  sadece({1});  // the due tenses are 2 and 5
  record::karne k;
  k.satirlar = {{"finir", 5, 3, 1, bugun - 2, 1, bugun},       // due today
                {"aller", 2, 4, 3, bugun - 9, 3, bugun - 5},   // overdue: first
                {"venir", 1, 1, 0, bugun, 1, bugun + 1}};      // not due
  yaz(k);
  console.press(key::kEnter);  // the first screen
  tablo("aller", 2);
  console.press(key::kEsc);    // leaves in finir's grid
  console.press(key::kEnter);  // the summary
  revision();
  EXPECT_EQ(console.keys_left(), 0u);
  const auto& ilk = console.waits().front();
  EXPECT_TRUE(iceriyor(ilk, " 2 à réviser "));
  EXPECT_TRUE(iceriyor(ilk, "RÉVISION  :  2 à réviser"));
  EXPECT_TRUE(iceriyor(ilk, "Les Temps Dus Sont Révisés, Quels Que Soient Les Temps Choisis."));
  EXPECT_EQ(zamanlar(), (std::vector<std::string>{"IMPARFAIT", "PASSE COMPOSE"}));
  const auto& son = console.waits().back();
  EXPECT_TRUE(iceriyor(son, " 1 Temps Révisé "));
  EXPECT_TRUE(iceriyor(son, "Justes Du Premier Coup : 1"));
  EXPECT_TRUE(iceriyor(son, "Encore 1 à réviser Aujourd'hui."));
  const record::karne sonra = karne();
  const record::satir* a = bul(sonra, "aller", 2);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->kutu, 4);
  EXPECT_EQ(a->vade, bugun + 8);
  EXPECT_EQ(bul(sonra, "finir", 5)->soruldu, 3) << "left with Esc before marking: not recorded";
}

TEST_F(Karne, APairGotWrongInTheReviewComesBackBeforeItEnds) {
  record::karne k;
  k.satirlar = {{"aller", 2, 4, 3, bugun - 9, 3, bugun}, {"finir", 5, 3, 3, bugun - 4, 2, bugun}};
  yaz(k);
  console.press(key::kEnter);          // the first screen
  tablo("aller", 2, true);             // wrong...
  console.press({key::kEnter, key::kEnter});
  ilksatir("aller", 2);                // ...mended on the retry
  tablo("finir", 5);
  tablo("aller", 2);                   // back once more, right this time
  console.press(key::kEnter);          // the summary
  revision();
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_EQ(zamanlar(), (std::vector<std::string>{"IMPARFAIT", "PASSE COMPOSE", "IMPARFAIT"}));
  const auto& son = console.waits().back();
  EXPECT_TRUE(iceriyor(son, " 3 Temps Révisés "));
  EXPECT_TRUE(iceriyor(son, "Plus Rien à Réviser Aujourd'hui."));
  const record::karne sonra = karne();
  const record::satir* a = bul(sonra, "aller", 2);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->soruldu, 6);
  EXPECT_EQ(a->kutu, 1) << "mended the day it was failed: box 1";
  EXPECT_EQ(a->vade, bugun + 1);
  EXPECT_EQ(bul(sonra, "finir", 5)->kutu, 3);
}

TEST_F(Karne, TheSummaryCountsWithTheDayOfTheLastTable) {
  // The review starts a second before midnight; its one table, with the
  // good sound, ends the next day, when another pair falls due.
  std::int64_t t = 1'000'000'000;
  const int gun0 = record::gun(t);
  while (record::gun(t + 60) == gun0) t += 60;
  while (record::gun(t + 1) == gun0) ++t;
  console.set_clock(t);
  bugun = gun0;
  record::karne k;
  k.satirlar = {{"aller", 2, 4, 3, bugun - 9, 3, bugun}, {"finir", 5, 3, 3, bugun - 4, 2, bugun + 1}};
  yaz(k);
  console.press(key::kEnter);
  tablo("aller", 2);
  console.press(key::kEnter);
  revision();
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_TRUE(iceriyor(console.waits().front(), "RÉVISION  :  1 à réviser"));
  EXPECT_TRUE(iceriyor(console.waits().back(), "Encore 1 à réviser Aujourd'hui."));
}

TEST_F(Karne, PairsTheReviewCannotAskAreNeverCountedDue) {
  // A word that is no verb, and the imperative of an impersonal verb: kept
  // in the record, never asked, never counted.
  record::karne k;
  k.satirlar = {{"maison", 1, 2, 0, bugun - 3, 1, bugun - 3},
                {"pleuvoir", 3, 1, 0, bugun - 1, 1, bugun - 1},
                {"aimer", 1, 3, 2, bugun - 2, 2, bugun}};
  yaz(k);
  console.press(key::kEnter);
  progres();
  EXPECT_EQ(metin(console.waits().back(), 20, 69, 79), "1 à réviser");
  console.press(key::kEnter);
  tablo("aimer", 1);
  console.press(key::kEnter);
  revision();
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_TRUE(iceriyor(console.waits()[1], "RÉVISION  :  1 à réviser"));
  EXPECT_TRUE(iceriyor(console.waits().back(), "Plus Rien à Réviser Aujourd'hui."));
  EXPECT_EQ(karne().satirlar.size(), 3u);
  // Nor are they offered among the weakest when nothing is due.
  console.press(key::kEsc);
  revision();
  EXPECT_TRUE(iceriyor(console.waits().back(), "Voici Vos Points Les Plus Faibles : 1."));
}

TEST_F(Karne, WithNothingDueTheWeakestAreOfferedAndAnEmptyRecordIsTold) {
  console.press(key::kEnter);
  revision();
  EXPECT_TRUE(iceriyor(console.waits().back(), "Rien à Réviser : Faites D'abord Des Exercices Ou Un Test."));

  record::karne k;
  k.satirlar = {{"aimer", 1, 4, 4, bugun, 2, bugun + 2}, {"voir", 4, 4, 1, bugun, 1, bugun + 1}};
  yaz(k);
  console.press(key::kEnter);
  tablo("voir", 4, true);
  console.press({key::kEnter, key::kEsc});  // the fault page; Esc on the correction
  console.press(key::kEnter);
  revision();
  EXPECT_EQ(console.keys_left(), 0u);
  bool sunuldu = false;
  for (const auto& s : console.waits())
    sunuldu |= iceriyor(s, " Rien à Réviser Aujourd'hui ! ") && iceriyor(s, "Voici Vos Points Les Plus Faibles : 2.");
  EXPECT_TRUE(sunuldu);
  // The wrong table left on its correction page counts, and stays weak.
  EXPECT_TRUE(iceriyor(console.waits().back(), " 1 Temps Révisé "));
  const record::karne sonra = karne();
  const record::satir* v = bul(sonra, "voir", 4);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->soruldu, 5);
  EXPECT_EQ(v->kutu, 1);
}

TEST_F(Karne, ADamagedRecordIsToldAndLeftAsItIs) {
  const std::string bozuk = "conjugaison karne 1\nfiil\tparler\n";
  std::ofstream(record::kDosya, std::ios::binary) << bozuk;
  // The exercises tell it once and go on without recording.
  sadece({1});
  console.press(key::kEnter);
  console.type("parler");
  console.press(key::kEnter);
  tablo("parler", 1);
  exercices();
  EXPECT_EQ(console.keys_left(), 0u);
  ASSERT_FALSE(console.waits().empty());
  EXPECT_TRUE(iceriyor(console.waits().front(), "KARNE.TXT Est Abîmé : Réparez-le Ou Retirez-le !"));
  EXPECT_TRUE(iceriyor(console.waits().front(), "Vos Résultats Ne Sont Pas Enregistrés."));
  // The review and the progress screen cannot work from it.
  for (auto islev : {revision, progres}) {
    console.press(key::kEnter);
    const std::size_t once = console.waits().size();
    islev();
    ASSERT_EQ(console.waits().size(), once + 1);
    EXPECT_TRUE(iceriyor(console.waits().back(), "KARNE.TXT Est Abîmé"));
  }
  EXPECT_EQ(icerik(), bozuk);
}

TEST_F(Karne, ARecordThatCannotBeKeptIsToldInABoxOfItsOwnAndTheGridComesBack) {
  // The lock is refused from the start: reading works, the first table is
  // not recorded, and that is told over the grid just typed.
  platform::dosya.kilitle = [](int, int) { return errno = ENOLCK, -1; };
  sadece({1});
  console.type("parler");
  console.press(key::kEnter);
  tablo("parler", 1);
  console.press(key::kEnter);  // the message
  exercices();
  platform::dosya = platform::gercekislemler();
  EXPECT_EQ(console.keys_left(), 0u);
  const auto& s = console.waits().back();
  const int x = testsupport::sutun(s, 17, "Dossier Sans Verrou : Rien N'Est Écrit !");
  ASSERT_GT(x, 0);
  const int sag = x + 41;  // the frame, a blank column after the text
  std::string ust = "╔";
  for (int i = 0; i < 42; ++i) ust += "═";
  EXPECT_EQ(metin(s, 16, x - 2, sag), ust + "╗");
  EXPECT_EQ(metin(s, 17, x - 2, sag), "║ Dossier Sans Verrou : Rien N'Est Écrit ! ║");
  EXPECT_EQ(kirpilmis(s, 18, x - 1, sag - 1), "Vos Résultats Ne Sont Pas Enregistrés.");
  EXPECT_EQ(metin(s, 19, x - 2, x - 2), "╚");
  // After the key the grid and the palette under the box are back.
  EXPECT_FALSE(iceriyor(ekran, "Dossier Sans Verrou"));
  EXPECT_EQ(metin(ekran, 16, 5, 5) + metin(ekran, 17, 5, 5) + metin(ekran, 18, 5, 5) + metin(ekran, 19, 5, 5),
            "│├│├");
}

TEST_F(Karne, ADamagedRecordsFirstBadLineIsNamed) {
  std::ofstream(record::kDosya, std::ios::binary)
      << "conjugaison karne 1\nfiil\taimer\t1\t2\t1\t2024-10-04\t1\t2024-10-05\nfiil\tparler\n";
  console.press(key::kEnter);
  progres();
  const auto& s = console.waits().back();
  EXPECT_TRUE(iceriyor(s, "KARNE.TXT Est Abîmé : Réparez-le Ou Retirez-le !"));
  EXPECT_TRUE(iceriyor(s, "Première Erreur : Ligne 3."));
  EXPECT_TRUE(iceriyor(s, "Vos Résultats Ne Sont Pas Enregistrés."));
}

TEST_F(Karne, ARecordThisUserMayNotReadIsNotCalledReadOnly) {
  yaz(record::karne{});
  platform::dosya.ac = [](const char* ad, int bayraklar, int kip) {
    if (std::string_view(ad) == record::kDosya) return errno = EACCES, -1;
    return platform::gercekislemler().ac(ad, bayraklar, kip);
  };
  console.press(key::kEnter);
  progres();
  platform::dosya = platform::gercekislemler();
  EXPECT_TRUE(iceriyor(console.waits().back(), "KARNE.TXT : Accès En Lecture Refusé !"));
}

TEST_F(Karne, ProgressShowsEachTenseTheLastFortnightAndWhatIsDue) {
  record::karne k;
  k.satirlar = {{"aimer", 1, 3, 3, bugun, 2, bugun + 2},
                {"finir", 1, 1, 0, bugun, 1, bugun},
                {"aller", 8, 2, 1, bugun - 1, 1, bugun - 1}};
  k.gunler = {{bugun - 20, 9}, {bugun - 13, 8}, {bugun - 1, 1}, {bugun, 2}};
  yaz(k);
  console.press(key::kEnter);
  progres();
  ASSERT_EQ(console.waits().size(), 1u);
  const auto& s = console.waits()[0];
  EXPECT_EQ(kirpilmis(s, 3, 2, 79), "PROGRES");
  EXPECT_EQ(metin(s, 5, 4, 59), "Temps                Justes du premier coup       Verbes");
  // Présent: 3 of 4 right at the first try, two verbs; passé simple 1 of 2.
  EXPECT_EQ(metin(s, 6, 4, 59), "PRESENT              ███████████████░░░░░   75%        2");
  EXPECT_EQ(metin(s, 13, 4, 59), "PASSE SIMPLE         ██████████░░░░░░░░░░   50%        1");
  EXPECT_EQ(metin(s, 7, 4, 59), "IMPARFAIT            ░░░░░░░░░░░░░░░░░░░░     -        0");
  EXPECT_EQ(s.cell(25, 6).attr & 0x0F, 10);
  EXPECT_EQ(s.cell(42, 6).attr & 0x0F, 8);
  // The chart: fourteen days ending today, the busiest day full height.
  const int x0 = 25;  // screen column of the first day
  EXPECT_EQ(metin(s, 19, x0, x0 + 1), "██") << "eight tables, the most";
  EXPECT_EQ(metin(s, 22, x0, x0 + 1), "██");
  EXPECT_EQ(metin(s, 22, x0 + 13 * 3, x0 + 13 * 3 + 1), "██") << "today: two tables";
  EXPECT_EQ(metin(s, 21, x0 + 13 * 3, x0 + 13 * 3 + 1), "  ");
  EXPECT_EQ(metin(s, 22, x0 + 12 * 3, x0 + 12 * 3 + 1), "▄▄") << "one table: half a cell";
  EXPECT_EQ(metin(s, 22, x0 + 3, x0 + 4), "  ");
  EXPECT_EQ(metin(s, 23, x0 + 13 * 3, x0 + 13 * 3 + 1), record::tarih(bugun).substr(8, 2));
  EXPECT_EQ(metin(s, 20, 69, 79), "2 à réviser");
  EXPECT_EQ(metin(s, 21, 69, 79), "aujourd'hui");
}

TEST_F(Karne, ProgressAddsTheLargestCountsARecordHolds) {
  record::karne k;
  k.satirlar = {{"aimer", 1, record::kEnCokSayi, record::kEnCokSayi, bugun, 6, bugun + 32},
                {"finir", 1, record::kEnCokSayi, record::kEnCokSayi / 2, bugun, 6, bugun + 32}};
  k.gunler = {{bugun - 1, record::kEnCokSayi}, {bugun, 1}};
  yaz(k);
  console.press(key::kEnter);
  progres();
  ASSERT_EQ(console.waits().size(), 1u);
  const auto& s = console.waits()[0];
  EXPECT_EQ(metin(s, 6, 4, 59), "PRESENT              ███████████████░░░░░   75%        2");
  EXPECT_EQ(metin(s, 21, 4, 25), "Au plus : 1073741824  ");
  EXPECT_EQ(metin(s, 22, 25 + 12 * 3, 25 + 13 * 3 + 1), "██ ▄▄") << "one table beside the most: still shown";
}

TEST_F(Karne, ProgressKeepsAManyDigitDueCountInsideTheFrame) {
  record::karne k;
  const char* fiiller[] = {"aimer", "finir", "parler", "venir", "prendre", "aller", "voir", "faire", "dire", "lire"};
  for (int i = 0; i < 120; ++i) k.satirlar.push_back({fiiller[i / 12], 1 + i % 12, 1, 0, bugun, 1, bugun});
  yaz(k);
  console.press(key::kEnter);
  progres();
  ASSERT_EQ(console.waits().size(), 1u);
  const auto& s = console.waits()[0];
  EXPECT_EQ(metin(s, 20, 67, 79), "120 à réviser");
  EXPECT_EQ(metin(s, 21, 2, 3), "  ") << "nothing wrapped onto the next row";
}

}  // namespace
}  // namespace modes
