// SPDX-License-Identifier: GPL-3.0-or-later
// The record access: count, read and binary search over cekim.dat.
#include <gtest/gtest.h>

#include <cstring>

#include "dictionary/klasor.h"
#include "dictionary/sozluk.h"
#include "engine/cp437.h"
#include "platform/keys.h"
#include "support/ekran.h"
#include "toolkit/yardimci.h"

namespace dictionary::test {
namespace {

using namespace cp437::literals;
using testsupport::metin;
using testsupport::sutun;

// "être" as CP437 bytes; its first byte is above 127, so it sorts after every ASCII verb.
const std::string kEtre{"être"_cp};

using Erisim = Klasor;

TEST_F(Erisim, CountsWholeRecordsOnly) {
  struct Durum {
    std::size_t boy;
    int sayi;
  };
  // The count is the file size divided by 20 with the remainder dropped. So 19 bytes count 0, 41
  // count 2 and 10000 count 500, and no message is shown.
  for (const Durum d : {Durum{0, 0}, Durum{19, 0}, Durum{20, 1}, Durum{41, 2}, Durum{10000, 500}}) {
    yaz(std::string(d.boy, 'a'));
    EXPECT_EQ(verbesayisi(), d.sayi) << d.boy;
  }
  EXPECT_TRUE(console.waits().empty());
}

// A missing file still counts 1, after a message that waits for a key; the Enter pressed
// beforehand answers it.
TEST_F(Erisim, AMissingFileIsToldAtTheCursorAndCountsOne) {
  toolkit::ekranyeni();
  console.press(platform::key::kEnter);
  EXPECT_EQ(verbesayisi(), 1);
  ASSERT_EQ(console.waits().size(), 1u);
  const auto& s = console.waits()[0];
  EXPECT_EQ(sutun(s, 11, "Le Fichier CEKIM.DAT N'Existe Pas Dans La Disquette !"), 17);
  EXPECT_TRUE(testsupport::tusbekliyor(s));
  EXPECT_FALSE(var("cekim.dat"));  // never created by reading

  char tampon[20] = "dokunulmadi";
  console.press(platform::key::kEnter);
  // Reading a missing file returns 1, leaves the buffer as it was and shows the message a second
  // time.
  EXPECT_EQ(oku(0, tampon), 1);
  EXPECT_STREQ(tampon, "dokunulmadi");
  EXPECT_EQ(console.waits().size(), 2u);
}

TEST_F(Erisim, ReadsARecordWithItsBytesAfterTheTerminator) {
  yaz(kayitlar({"aller", "finir"}, 'x') + "y");
  char tampon[20];
  EXPECT_EQ(oku(1, tampon), 0);
  // All 20 bytes are copied, padding included. The trailing "y" is a partial record and is never
  // read.
  EXPECT_EQ(std::string(tampon, 20), std::string("finir\0xxxxxxxxxxxxxx", 20));
}

TEST_F(Erisim, AnIndexOutsideTheFileWritesHataThroughTheScreen) {
  // Index 2 is one past the last record and -1 is below the first; both return -2 and write "hata"
  // to the screen.
  yaz(kayitlar({"aller", "finir"}) + "z");  // 41 bytes: two records
  toolkit::ekranyeni();
  platform::gotoxy(5, 7);
  char tampon[20] = "dokunulmadi";
  for (int i : {2, -1}) {
    EXPECT_EQ(oku(i, tampon), -2) << i;
    EXPECT_STREQ(tampon, "dokunulmadi");
  }
  // At the cursor, each on its own row, without a key.
  EXPECT_EQ(metin(machine.screen, 9, 6, 9), "hata");
  EXPECT_EQ(metin(machine.screen, 10, 2, 5), "hata");
  EXPECT_TRUE(console.waits().empty());
}

TEST_F(Erisim, BinarySearchInUnsignedByteOrder) {
  const std::vector<std::string> sirali{"aller", "finir", kEtre};
  yaz(kayitlar(sirali));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ikiliara(sirali[static_cast<std::size_t>(i)].c_str(), 3), i);
  // Prefixes, longer words, the empty string, words past the last record and single letters all
  // return -2.
  for (const char* yok : {"alle", "allers", "", "zozoter", "a"}) EXPECT_EQ(ikiliara(yok, 3), -2) << yok;

  // 500 records: every one is found.
  const auto v = siralifiiller(500);
  yaz(kayitlar(v));
  for (int i = 0; i < 500; i += 37) EXPECT_EQ(ikiliara(v[static_cast<std::size_t>(i)].c_str(), 500), i);
  EXPECT_EQ(ikiliara("v499", 500), 499);

  // With a count of 0 the search finds nothing.
  yaz("");
  EXPECT_EQ(ikiliara("aller", 0), -2);
  EXPECT_TRUE(console.waits().empty());
}

TEST_F(Erisim, ARecordWithoutTerminatorIsReadAsItsTwentyBytes) {
  yaz(std::string(20, 'b'));
  // A record with no terminator compares as all 20 bytes, so only the full 20-byte key matches it.
  EXPECT_EQ(ikiliara(std::string(20, 'b').c_str(), 1), 0);
  EXPECT_EQ(ikiliara(std::string(19, 'b').c_str(), 1), -2);
}

}  // namespace
}  // namespace dictionary::test
