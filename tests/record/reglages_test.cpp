// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/reglages.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/klasor.h"

namespace record {
namespace {

TEST(Reglages, TheOpeningIsOnUnlessALineSaysNon) {
  struct durum {
    const char* metin;
    bool intro;
  };
  const durum durumlar[] = {
      {"", true},
      {"intro = non\n", false},
      {"  INTRO=Non  \r\n", false},            // case, blanks, a Windows line end
      {"intro = non # chaque jour", false},    // a comment after it; no last line end
      {"# intro = non\n", true},               // a comment only
      {"intro = non\nintro = oui\n", true},    // the last line wins
      {"intro = no\n", true},                  // a slip leaves the default
      {"intro non\nintroduction = non\n", true},
      {"dictee = oui\nintro = non\n", false},  // a setting of another version
  };
  for (const durum& d : durumlar) EXPECT_EQ(reglagescoz(d.metin).intro, d.intro) << d.metin;
}

TEST(Reglages, TheWorkingFoldersFileIsReadAndNoFileMeansTheDefaults) {
  testsupport::calismaklasoru klasor;
  EXPECT_TRUE(reglagesoku().intro);
  std::ofstream(kReglagesDosyasi) << "intro = non\n";
  EXPECT_FALSE(reglagesoku().intro);
}

}  // namespace
}  // namespace record
