// SPDX-License-Identifier: GPL-3.0-or-later
// The accepted-variant tables against the reviewed differences with Lefff
// (scripts/lefff-ecarts.tsv): every Lefff form a row says the marking
// accepts is accepted, every one it says is refused is refused, a variant
// that is "both French" has a form accepted, and no Lefff error is.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/kabul.h"
#include "yardimci.h"

namespace engine::test {
namespace {

std::vector<std::string> bol(const std::string& s, const std::string& ayrac) {
  std::vector<std::string> v;
  if (s.empty()) return v;
  for (std::size_t bas = 0;;) {
    const std::size_t k = s.find(ayrac, bas);
    v.push_back(s.substr(bas, k == std::string::npos ? std::string::npos : k - bas));
    if (k == std::string::npos) return v;
    bas = k + ayrac.size();
  }
}

// Whether some row of tense t accepts `bicim` (UTF-8).
bool kabulmu(const hazirfiil& f, int t, const std::string& bicim) {
  kabultablo k;
  kabulkur(t, f, k);
  for (const kabulsatiri& s : k)
    for (int i = 0; i < s.sayi; ++i)
      if (cp437::to_utf8(s[i]) == bicim) return true;
  return false;
}

TEST(Ecartlar, TheVariantTablesHoldWhatTheReviewedRowsSay) {
  std::ifstream in(ECARTLAR);
  ASSERT_TRUE(in) << "cannot read " << ECARTLAR;
  int satirlar = 0;
  for (std::string satir; std::getline(in, satir);) {
    if (satir.empty() || satir[0] == '#') continue;
    ++satirlar;
    const auto alan = bol(satir, "\t");
    ASSERT_GE(alan.size(), 3u) << satir;
    const std::string& fiil = alan[0];
    const std::string& sinif = alan[1];
    hazirfiil f = fiilhazirla(cp(fiil));
    if (f.yalnizdonuslu) f = fiilhazirla(cp("se " + fiil));   // compared as the pronominal verb
    ASSERT_GE(f.model, 0) << fiil;
    for (std::size_t sutun = 3; sutun < 5; ++sutun) {
      const bool kabul = sutun == 3;
      for (const std::string& oge : bol(alan.size() > sutun ? alan[sutun] : "", " | ")) {
        const std::size_t bosluk = oge.find(' ');
        ASSERT_NE(bosluk, std::string::npos) << fiil << ": " << oge;
        const int t = std::stoi(oge.substr(0, bosluk));
        EXPECT_EQ(kabulmu(f, t, oge.substr(bosluk + 1)), kabul) << fiil << ": " << oge;
      }
    }
    const bool kabulvar = alan.size() > 3 && !alan[3].empty();
    if (sinif == "lefff") {
      EXPECT_FALSE(kabulvar) << fiil << ": a Lefff error must not be accepted";
    }
    if (sinif == "variant" && alan[2].find("both are French") != std::string::npos) {
      EXPECT_TRUE(kabulvar) << fiil << ": both are French, so Lefff's form is accepted";
    }
  }
  EXPECT_GT(satirlar, 90);
}

}  // namespace
}  // namespace engine::test
