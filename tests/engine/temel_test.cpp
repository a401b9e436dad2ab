// Every form of every shipped fundamental verb (dictionary/fiiller.txt) in
// the twelve tenses, against the reviewed table temel_fiiller.tsv (made by
// scripts/fiiller-tablosu). A change to the engine's data that alters any of
// these forms shows here, and so does a verb added to the list without a
// reviewed table.
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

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

std::string birlestir(const std::vector<std::string>& formlar) {
  std::string s;
  for (const std::string& f : formlar) s += (s.empty() ? "" : " | ") + f;
  return s;
}

TEST(TemelFiiller, EveryFormOfEveryShippedVerbAsReviewed) {
  // verb -> tense -> forms
  std::map<std::string, std::map<int, std::string>> tablo;
  for (const std::string& satir : satiroku(TEMEL_TABLO)) {
    std::istringstream in(satir);
    std::string fiil, zaman, formlar;
    ASSERT_TRUE(std::getline(in, fiil, '\t') && std::getline(in, zaman, '\t') && std::getline(in, formlar))
        << satir;
    tablo[fiil][std::stoi(zaman)] = formlar;
  }
  const std::vector<std::string> fiiller = satiroku(FIILLER);
  ASSERT_GT(fiiller.size(), 300u);
  EXPECT_EQ(std::set<std::string>(fiiller.begin(), fiiller.end()).size(), tablo.size())
      << "the table and the shipped list hold different verbs: run scripts/fiiller-tablosu";
  for (const std::string& fiil : fiiller) {
    ASSERT_TRUE(tablo.contains(fiil)) << fiil << " is missing from the table";
    const auto& zamanlar = tablo[fiil];
    for (int t = 1; t <= 12; ++t) {
      const auto it = zamanlar.find(t);
      EXPECT_EQ(birlestir(cekim(fiil, t)), it == zamanlar.end() ? "" : it->second)
          << fiil << ", tense " << t;
    }
  }
}

}  // namespace
}  // namespace engine::test
