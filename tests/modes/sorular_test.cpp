// SPDX-License-Identifier: GPL-3.0-or-later
// The quick drill's prompt drawer: record and dictionary in, prompts out.
#include "modes/sorular.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "engine/fiil.h"
#include "support/ses.h"

namespace modes {
namespace {

using namespace cp437::literals;

constexpr int kBugun = 20000;
constexpr std::array<bool, 12> kHepsi{true, true, true, true, true, true, true, true, true, true, true, true};

// Thirty verbs of the first and second groups.
std::vector<std::string> sozluk() {
  return {"aimer",   "finir",   "parler",  "chanter", "danser",  "choisir", "jouer",   "marcher",
          "grandir", "remplir", "donner",  "porter",  "laver",   "fermer",  "garder",  "monter",
          "rougir",  std::string("bâtir"_cp), "punir",  "nager",   "manger",  "sauter",  "tomber",  "arriver",
          "entrer",  "rester",  "penser",  "trouver", "montrer", "oublier"};
}

record::satir kayit(const std::string& fiil, int t, int soruldu, int ilkte, int vade, int kutu = 2) {
  return {fiil, t, soruldu, ilkte, kBugun - 1, kutu, vade};
}

std::set<std::pair<std::string, int>> ciftler(const std::vector<soru>& s) {
  std::set<std::pair<std::string, int>> c;
  for (const soru& x : s) c.insert({x.fiil, x.zaman});
  return c;
}

TEST(SoruCekici, DueAndOftenWrongPairsFirstThenNewOnesThenTheRest) {
  record::karne k;
  k.satirlar = {kayit("aller", 2, 3, 2, kBugun - 3),             // overdue
                kayit("venir", 5, 2, 2, kBugun),                 // due today
                kayit("voir", 4, 4, 1, kBugun + 5),              // often wrong, not due
                kayit("faire", 1, 6, 6, kBugun + 8),             // known: left out
                kayit("prendre", 1, 3, 0, kBugun - 1)};          // due, but its tense is not selected
  std::array<bool, 12> secili = kHepsi;
  secili[0] = false;
  for (std::uint32_t tohum = 1; tohum <= 20; ++tohum) {
    std::mt19937 r(tohum);
    const std::vector<soru> s = sorucek(k, sozluk(), secili, kBugun, r);
    ASSERT_EQ(s.size(), 20u) << tohum;
    const auto c = ciftler(s);
    EXPECT_EQ(c.size(), 20u) << "one prompt a pair while pairs suffice";
    for (const auto& p : {std::pair<std::string, int>{"aller", 2}, {"venir", 5}, {"voir", 4}})
      EXPECT_EQ(c.count(p), 1u) << p.first << " " << tohum;
    for (const soru& x : s) {
      EXPECT_NE(x.zaman, 1) << x.fiil;
      EXPECT_NE(x.fiil, "faire");
    }
  }
}

TEST(SoruCekici, TheRecordTakesThreeQuartersOfTheRoundAtMostAndTheRestFillsAShortDictionary) {
  record::karne k;
  const std::vector<std::string> fiiller = sozluk();
  for (int i = 0; i < 18; ++i) k.satirlar.push_back(kayit(fiiller[static_cast<std::size_t>(i)], 1, 2, 0, kBugun - i));
  std::mt19937 r(7);
  auto s = sorucek(k, fiiller, kHepsi, kBugun, r);
  auto c = ciftler(s);
  int kayittan = 0;
  for (const auto& [f, t] : c) kayittan += t == 1 && std::find(fiiller.begin(), fiiller.begin() + 18, f) != fiiller.begin() + 18;
  EXPECT_EQ(kayittan, 15);
  // The most overdue are the ones taken.
  for (int i = 3; i < 18; ++i) EXPECT_EQ(c.count({fiiller[static_cast<std::size_t>(i)], 1}), 1u) << i;

  // One verb, one tense, nothing in the record: the présent's eight rows,
  // each once, then no more.
  std::array<bool, 12> present{};
  present[0] = true;
  s = sorucek({}, {"parler"}, present, kBugun, r);
  ASSERT_EQ(s.size(), 8u);
  std::set<int> satirlar;
  for (const soru& x : s) satirlar.insert(x.satir);
  EXPECT_EQ(satirlar.size(), 8u);

  // No dictionary: known pairs of the record fill the round.
  k.satirlar = {kayit("faire", 1, 6, 6, kBugun + 8), kayit("dire", 2, 6, 6, kBugun + 8)};
  s = sorucek(k, {}, kHepsi, kBugun, r);
  EXPECT_EQ(s.size(), 16u);
  EXPECT_EQ(ciftler(s), (std::set<std::pair<std::string, int>>{{"faire", 1}, {"dire", 2}}));
  EXPECT_TRUE(sorucek(k, fiiller, {}, kBugun, r).empty()) << "no tense selected";
}

TEST(SoruCekici, NoPromptTwiceInARowAndOnlyTensesAndRowsTheVerbHas) {
  // pleuvoir: the il row alone and no impératif; gésir: no compound tense;
  // se mourir: none either; s'entraider: the plural persons.
  const std::vector<std::string> fiiller = {"pleuvoir", std::string("gésir"_cp), "se mourir", "s'entraider", "parler"};
  std::set<std::pair<std::string, int>> gorulen;
  for (std::uint32_t tohum = 1; tohum <= 40; ++tohum) {
    std::mt19937 r(tohum);
    const std::vector<soru> s = sorucek({}, fiiller, kHepsi, kBugun, r);
    ASSERT_EQ(s.size(), 20u);
    for (std::size_t i = 0; i < s.size(); ++i) {
      const soru& x = s[i];
      gorulen.insert({x.fiil, x.zaman});
      if (i > 0) {
        EXPECT_FALSE(x.fiil == s[i - 1].fiil && x.zaman == s[i - 1].zaman) << tohum << " at " << i;
      }
      const bool bilesik = x.zaman == 5 || x.zaman == 6 || x.zaman == 7 || x.zaman == 10 || x.zaman == 12;
      if (x.fiil == "pleuvoir") {
        EXPECT_NE(x.zaman, 3);
        EXPECT_EQ(x.satir, 0);
      }
      if (x.fiil == "gésir"_cp || x.fiil == "se mourir") {
        EXPECT_FALSE(bilesik) << x.fiil;
      }
      if (x.fiil == "s'entraider") {
        EXPECT_LT(x.satir, x.zaman == 3 ? 2 : 4);
      }
    }
  }
  EXPECT_EQ(gorulen.count({"s'entraider", 3}), 1u) << "a reciprocal verb keeps its plural imperative";

  // Two pairs of eight rows: the round goes from one to the other.
  std::array<bool, 12> iki{};
  iki[0] = iki[1] = true;
  for (std::uint32_t tohum = 1; tohum <= 20; ++tohum) {
    std::mt19937 r(tohum);
    const std::vector<soru> s = sorucek({}, {"parler"}, iki, kBugun, r);
    ASSERT_EQ(s.size(), 16u);
    for (std::size_t i = 1; i < s.size(); ++i) EXPECT_NE(s[i].zaman, s[i - 1].zaman) << tohum << " at " << i;
  }
}

TEST(SoruCekici, ThePersonOfARowAndTheHint) {
  struct kisi {
    const char* fiil;
    int zaman, satir;
    std::string ad;
  };
  const kisi kisiler[] = {
      {"aimer", 1, 0, "je"},          {"parler", 1, 4, "nous"},  {"parler", 9, 2, "il"},
      {"aimer", 9, 3, "elle"},        {"se laver", 5, 7, "elles"}, {"parler", 3, 0, "(tu)"},
      {"parler", 3, 2, "(vous)"},     {"s'entraider", 3, 0, "(nous)"}, {"s'entraider", 1, 0, "nous"},
      {"pleuvoir", 1, 0, "il"},
  };
  for (const kisi& k : kisiler) {
    engine::kabultablo kabul;
    engine::kabulkur(k.zaman, engine::fiilhazirla(k.fiil), kabul);
    EXPECT_EQ(kisiadi(k.zaman, kabul, k.satir), k.ad) << k.fiil << " " << k.zaman << " " << k.satir;
  }

  struct ipucudurumu {
    const char* fiil;
    int zaman, satir;
    std::string yazilan, ipucu;
  };
  const ipucudurumu ipuclari[] = {
      {"parler", 1, 0, "", "j"},
      {"parler", 1, 0, "je pa", "je par"},
      {"parler", 1, 0, "je", "je p"},             // a blank comes with the letter after it
      {"parler", 1, 0, "je po", "je pa"},         // the wrong letter mended
      {"parler", 1, 0, "Je pa   ", "je par"},     // as the marking reads it
      {"parler", 1, 0, "je parle", "je parle"},
      {"parler", 1, 0, "je parlez", "je parle"},
      {"payer", 1, 0, "je pay", "je paye"},       // the accepted form it is nearest to
      {"payer", 1, 0, "je pa", "je pai"},
  };
  for (const ipucudurumu& d : ipuclari) {
    engine::kabultablo kabul;
    engine::kabulkur(d.zaman, engine::fiilhazirla(d.fiil), kabul);
    EXPECT_EQ(ipucu(kabul[static_cast<std::size_t>(d.satir)], d.yazilan), d.ipucu) << d.yazilan;
  }
}

TEST(SoruCekici, InDictationAFormOfTheTenseThatSoundsTheSameIsRight) {
  SES_GEREKIR();
  struct durum {
    const char* fiil;
    int zaman, satir;
    const char* yazilan;
    bool dogru;
  };
  const durum durumlar[] = {
      {"parler", 1, 2, "ils parlent", true},    // il paʁl
      {"parler", 1, 6, "il parle", true},
      {"parler", 1, 3, "Elles parlent", true},  // as the marking reads it
      {"parler", 1, 2, "elle parle", false},
      {"parler", 1, 0, "tu parles", false},
      {"finir", 1, 2, "ils finissent", false},  // heard apart
      {"parler", 1, 2, "il parl", false},       // no form of the table
      {"parler", 2, 2, "ils parlaient", true},  // il paʁlɛ
  };
  for (const durum& d : durumlar) {
    engine::kabultablo kabul;
    engine::kabulkur(d.zaman, engine::fiilhazirla(d.fiil), kabul);
    EXPECT_EQ(aynisesli(kabul, d.satir, d.yazilan), d.dogru) << d.fiil << " " << d.yazilan;
  }
}

TEST(SoruCekici, AWrongPromptComesBackThreePromptsLaterOrLast) {
  std::vector<soru> s;
  for (int i = 0; i < 5; ++i) s.push_back({"parler", 1, i});
  tur t(s);
  t.geriat();   // row 0 wrong: after rows 1, 2, 3
  std::vector<int> sira;
  while (!t.bitti()) {
    sira.push_back(t.simdiki().satir);
    if (t.simdiki().satir == 3 && std::count(sira.begin(), sira.end(), 3) == 1) {
      t.geriat();   // row 3 wrong with two left: it comes back last
    } else {
      t.gec();
    }
  }
  EXPECT_EQ(sira, (std::vector<int>{1, 2, 3, 0, 4, 3}));
}

}  // namespace
}  // namespace modes
