// SPDX-License-Identifier: GPL-3.0-or-later
// Robustness: long infinitives and arbitrary bytes through every builder.
// Under the sanitizers any write past a row or read past a table shows here.
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "engine/veriler.h"
#include "yardimci.h"

namespace engine::test {
namespace {

constexpr char kTurler[] = {'n', 'p', 'i', '\0', 'x'};
constexpr char kAuxlar[] = {'a', 'e', '\0'};

// Runs every tense and checks each row is terminated inside its bytes and the
// table is compacted; returns the longest row seen.
int hepsinikur(const tablo& kayit, std::string_view mastar) {
  int en = 0;
  cekimtablo t;
  for (const char tur : kTurler)
    for (const char aux : kAuxlar)
      for (int z = 1; z <= kZamanSayisi; ++z) {
        zamankur(z, kayit, aux, tur, mastar, t);
        bool bos = false;
        for (const auto& s : t) {
          EXPECT_NE(std::memchr(s.data(), '\0', s.size()), nullptr);
          if (s[0] == '\0') bos = true;
          else EXPECT_FALSE(bos) << "not compacted, tense " << z;
        }
        en = std::max(en, enuzunsatir(t));
      }
  return en;
}

TEST(Saglamlik, TwentyLetterInfinitivesFitEveryModel) {
  // A 20-letter infinitive ending in each rule's suffix: no form is cut short.
  for (int k = 0; k < kKuralSayisi; ++k) {
    const kural& r = kurallar[static_cast<std::size_t>(k)];
    const std::string_view ek = kuraleki(r);
    const std::string mastar =
        r.tamkelime ? std::string(ek) : std::string(20 - ek.size(), 'z') + std::string(ek);
    ASSERT_EQ(numbul(mastar), r.model) << k;
    EXPECT_LT(hepsinikur(tablobul(r.model), mastar), kSatirBoyu - 1) << cp437::to_utf8(mastar);
  }
}

// The longest row of every tense of a verb typed as `yazilan`.
int enuzunbicim(const std::string& yazilan) {
  const hazirfiil f = fiilhazirla(yazilan);
  int en = 0;
  cekimtablo t;
  for (int z = 1; z <= kZamanSayisi; ++z) {
    zamankur(z, f, t);
    en = std::max(en, enuzunsatir(t));
  }
  return en;
}

TEST(Saglamlik, TheLongestInfinitivesKeepEveryFormWhole) {
  // Up to kEnUzunMastar letters, one letter more makes every rule's longest
  // form one letter longer, also with "s'en" or "s'y": nothing is cut at the
  // row's end (a verb with no forms, such as ravoir, has none either way).
  // The widest of them fills its row to the last byte: the bound is tight.
  for (int k = 0; k < kKuralSayisi; ++k) {
    const kural& r = kurallar[static_cast<std::size_t>(k)];
    if (r.tamkelime) continue;
    const std::string ek(kuraleki(r));
    for (const std::string on : {"", "se ", "s'en ", "s'y "}) {
      const std::string uzun = on + std::string(kEnUzunMastar - ek.size(), 'z') + ek;
      const int kisa = enuzunbicim(on + uzun.substr(on.size() + 1));
      EXPECT_EQ(enuzunbicim(uzun), kisa == 0 ? 0 : kisa + 1) << cp437::to_utf8(uzun);
    }
  }
  EXPECT_EQ(enuzunbicim("s'en " + std::string(kEnUzunMastar - 4, 'z') + "frir"), kSatirBoyu - 1);
}

TEST(Saglamlik, LongestFormsAreWhole) {
  const std::string mastar = std::string(14, 'z') + "mettre";   // 20 letters, model 54
  const hazirfiil f = fiilhazirla("se " + mastar);
  cekimtablo t;
  subpasse(f.kayit, f.auxkodu, f.fiilturu, f.mastar, t);
  EXPECT_EQ(satirlar(t).at(7), "qu'elles se soient " + std::string(14, 'z') + "mises");
  conpasse(f.kayit, f.auxkodu, f.fiilturu, f.mastar, t);
  EXPECT_EQ(satirlar(t).at(7), "elles se seraient " + std::string(14, 'z') + "mises");
}

TEST(Saglamlik, LongerInfinitivesAreCutAtTheRowEnd) {
  const std::string mastar = std::string(60, 'a') + "er";
  EXPECT_EQ(hepsinikur(tablobul(5), mastar), kSatirBoyu - 1);
  EXPECT_EQ(cekim(mastar, 1).at(4), ("nous " + mastar).substr(0, kSatirBoyu - 1));
  EXPECT_EQ(cekim("se " + mastar, 10).at(0), ("que je me sois " + mastar).substr(0, kSatirBoyu - 1));
}

TEST(Saglamlik, ArbitraryBytesThroughEveryBuilder) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> boy(0, 20);
  std::uniform_int_distribution<int> bayt(0, 255);
  std::uniform_int_distribution<int> modelsec(0, kModelSayisi - 1);
  // Biased toward real suffixes so that numbul finds models too.
  const std::vector<std::string> sonlar = {"er", "ir", "re", "oir", "dre", "ître", "ï", "é"};
  for (int i = 0; i < 3000; ++i) {
    std::string s(static_cast<std::size_t>(boy(rng)), '\0');
    for (char& c : s) c = static_cast<char>(bayt(rng));
    if (i % 2 == 0) s = s.substr(0, 17) + sonlar[static_cast<std::size_t>(i / 2) % sonlar.size()];
    const int model = numbul(s);
    ASSERT_GE(model, -1);
    ASSERT_LT(model, kModelSayisi);
    (void)auxilbul(s);
    (void)fiilhazirla(s);
    hepsinikur(tablobul(model >= 0 ? model : modelsec(rng)), s);
    if (model < 0) hepsinikur(tablobul(model), s);
  }
}

TEST(Saglamlik, NoMarkerEverShows) {
  // "*" and "#" are marks in the table, never letters of a form.
  for (int m = 0; m < kModelSayisi; ++m) {
    const tablo kayit = tablobul(m);
    cekimtablo t;
    for (const char tur : kTurler)
      for (int z = 1; z <= kZamanSayisi; ++z) {
        zamankur(z, kayit, 'e', tur, "abcdefghij", t);
        for (const auto& s : t)
          EXPECT_EQ(std::strpbrk(s.data(), "*#"), nullptr) << "model " << m << " tense " << z << ": " << s.data();
      }
  }
}

TEST(Saglamlik, ForeignTablesAreSafe) {
  // A caller's record with null stem-ends, negative cuts and bad groups.
  tablo garip{};
  for (std::size_t i = 0; i < garip.size(); ++i)
    garip[i] = dilim{static_cast<std::int16_t>(i % 3 == 0 ? -5 : 30), i % 2 ? nullptr : "x", static_cast<std::int16_t>(i * 7 - 40)};
  hepsinikur(garip, "aimer");
  hepsinikur(garip, "");
}

}  // namespace
}  // namespace engine::test
