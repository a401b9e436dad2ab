// SPDX-License-Identifier: GPL-3.0-or-later
// Every form of every shipped fundamental verb (dictionary/fiiller.txt) and of
// their pronominal forms (temel_donuslu.txt) in the twelve tenses, with every
// other form the marking accepts for each row, against the reviewed table
// temel_fiiller.tsv; and the same for more pronominal verbs
// (donusluler.txt, donusluler.tsv). Both tables are made by
// scripts/fiiller-tablosu. A change to the engine's data that alters any of
// these forms shows here, and so does a verb added to a list without a
// reviewed table.
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/kabul.h"
#include "yardimci.h"

namespace engine::test {
namespace {

std::vector<std::string> satiroku(const char* yol) {
  std::ifstream f(yol);
  EXPECT_TRUE(f) << "cannot read " << yol;
  std::vector<std::string> v;
  for (std::string s; std::getline(f, s);)
    if (!s.empty()) v.push_back(s);
  return v;
}

// Tense t as the tables write it: rows separated by " | ", each row its shown
// form and then every accepted variant after " / ".
std::string birlestir(const std::string& fiil, int t) {
  kabultablo k;
  kabulkur(t, fiilhazirla(cp(fiil)), k);
  std::string s;
  for (int r = 0; r < kabulsatirsayisi(k); ++r) {
    const kabulsatiri& satir = k[static_cast<std::size_t>(r)];
    for (int i = 0; i < satir.sayi; ++i) s += (i > 0 ? " / " : r > 0 ? " | " : "") + cp437::to_utf8(satir[i]);
  }
  return s;
}

// Every verb of the lists against a reviewed table made by scripts/fiiller-tablosu.
void tabloyladenetle(const char* tabloyolu, const std::vector<const char*>& listeler) {
  // verb -> tense -> forms
  std::map<std::string, std::map<int, std::string>> tablo;
  for (const std::string& satir : satiroku(tabloyolu)) {
    std::istringstream in(satir);
    std::string fiil, zaman, formlar;
    ASSERT_TRUE(std::getline(in, fiil, '\t') && std::getline(in, zaman, '\t') && std::getline(in, formlar))
        << satir;
    tablo[fiil][std::stoi(zaman)] = formlar;
  }
  std::set<std::string> hepsi;
  for (const char* liste : listeler) {
    for (const std::string& fiil : satiroku(liste)) {
      hepsi.insert(fiil);
      ASSERT_TRUE(tablo.contains(fiil)) << fiil << " is missing from the table";
      const auto& zamanlar = tablo[fiil];
      for (int t = 1; t <= 12; ++t) {
        const auto it = zamanlar.find(t);
        EXPECT_EQ(birlestir(fiil, t), it == zamanlar.end() ? "" : it->second)
            << fiil << ", tense " << t;
      }
    }
  }
  EXPECT_EQ(hepsi.size(), tablo.size()) << "the table and its lists hold different verbs: run scripts/fiiller-tablosu";
}

TEST(TemelFiiller, EveryFormOfEveryShippedVerbAsReviewed) {
  ASSERT_GT(satiroku(FIILLER).size(), 300u);
  tabloyladenetle(TEMEL_TABLO, {FIILLER, TEMEL_DONUSLU});
}

// Pronominal verbs whose participle stays invariable, the s'en and s'y verbs,
// the impersonal pronominal verbs and the pronominal uses of the last
// participles mended.
TEST(TemelFiiller, EveryFormOfThePronominalVerbsAsReviewed) {
  tabloyladenetle(DONUSLU_TABLO, {DONUSLU_LISTE});
}

}  // namespace
}  // namespace engine::test
