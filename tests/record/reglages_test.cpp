// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/reglages.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/klasor.h"

namespace record {
namespace {

TEST(Reglages, EachSettingKeepsItsDefaultUnlessALineSaysOtherwise) {
  struct durum {
    const char* metin;
    bool intro;
    bool dictee;
  };
  const durum durumlar[] = {
      {"", true, false},
      {"intro = non\n", false, false},
      {"  INTRO=Non  \r\n", false, false},              // case, blanks, a Windows line end
      {"intro = non # chaque jour", false, false},      // a comment after it; no last line end
      {"# intro = non\n", true, false},                 // a comment only
      {"intro = non\nintro = oui\n", true, false},      // the last line wins
      {"intro = no\n", true, false},                    // a slip leaves the default
      {"intro non\nintroduction = non\n", true, false},
      {"dictee = oui\nintro = non\n", false, true},
      {"couleurs = non\ndictee = Oui\n", true, true},   // a setting of another version
  };
  for (const durum& d : durumlar) {
    const reglages r = reglagescoz(d.metin);
    EXPECT_EQ(r.intro, d.intro) << d.metin;
    EXPECT_EQ(r.dictee, d.dictee) << d.metin;
  }
}

TEST(Reglages, TheWorkingFoldersFileIsReadAndNoFileMeansTheDefaults) {
  testsupport::calismaklasoru klasor;
  EXPECT_TRUE(reglagesoku().intro);
  std::ofstream(kReglagesDosyasi) << "intro = non\n";
  EXPECT_FALSE(reglagesoku().intro);
}

}  // namespace
}  // namespace record
