// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/cumle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/keys.h"
#include "support/ekran.h"
#include "support/makine.h"
#include "toolkit/yardimci.h"

namespace toolkit {
namespace {

namespace key = platform::key;
using testsupport::metin;

class Cumle : public testsupport::Makine {
 protected:
  char tampon[21];

  void SetUp() override {
    ekranyeni();
    std::memset(tampon, 'Z', sizeof tampon);
  }
  // Runs the editor on the scripted keys followed by Enter.
  std::string duzenle(int palet, int uzunluk = 20) {
    console.press(key::kEnter);
    EXPECT_EQ(cumleal(palet, tampon, 27, 5, uzunluk), 1);
    return tampon;
  }
  // The cursor's field index while the editor waited for key i.
  int imlec(std::size_t i) const { return console.waits().at(i).cursor_screen_x() - 28; }
};

TEST_F(Cumle, InsertsInsideTheTextAndDeletesAtAndBeforeTheCursor) {
  console.type("abc");
  console.press({key::kLeft, key::kLeft});
  console.type("x");   // axbc, cursor on b
  console.press(key::kDel);        // axc
  console.press(key::kBackspace);  // ac, cursor on c
  EXPECT_EQ(duzenle(0), "ac");
  EXPECT_EQ(imlec(6), 2);  // after the insertion: on b
  EXPECT_EQ(metin(console.waits().at(6), 7, 28, 31), "axbc");
  EXPECT_EQ(metin(console.waits().at(7), 7, 28, 31), "axc ");
  EXPECT_EQ(imlec(8), 1);
  EXPECT_EQ(metin(ekran, 7, 28, 31), "ac  ");
}

TEST_F(Cumle, AFullFieldRefusesMoreAndEnterRemovesOnlyTrailingBlanks) {
  console.type("abcdefghijklmnopqrst");  // 20 letters
  console.type("u");
  EXPECT_EQ(duzenle(1), "abcdefghijklmnopqrst");

  console.type("  ab  ");
  EXPECT_EQ(duzenle(0), "  ab");
  EXPECT_EQ(duzenle(0), "");
}

TEST_F(Cumle, InsertingIsRefusedWhenTheLastCellIsTaken) {
  console.type("abcdefghijklmnopqrs");  // 19 letters, then into the 20th cell via the blanks
  console.press({key::kLeft, key::kLeft});
  console.type("XY");  // first fills the last cell, second is refused
  console.press(key::kF2);
  EXPECT_EQ(duzenle(1), "abcdefghijklmnopqXrs");
}

TEST_F(Cumle, EscapeCancelsWithTheFieldAsItStood) {
  console.type("ab");
  console.press(key::kEsc);
  EXPECT_EQ(cumleal(0, tampon, 27, 5, 20), -1);
  EXPECT_EQ(std::string(tampon), "ab" + std::string(18, ' '));
}

TEST_F(Cumle, ThePaletteMarkerWrapsAndF2InsertsTheMarkedLetter) {
  console.press({key::kF1});        // é -> â
  console.press({key::kF2});        // â
  console.press({key::kF3, key::kF3, key::kF3, key::kF3});  // â -> é -> è -> ê -> '
  console.press({key::kF2});
  console.type("a");
  console.press({key::kLeft, key::kLeft, key::kF3, key::kF2});  // ô inserted before '
  EXPECT_EQ(duzenle(1), cp437::from_utf8("âô'a").text);
  // Field at work-area (27, 5), screen (28, 7): the palette hangs below it.
  const auto& ilk = console.waits().at(0);
  EXPECT_EQ(metin(ilk, 10, 28, 47), " é è ê ' ô û î ï ç â");
  EXPECT_EQ(ilk.cell(29, 10).attr, kPaletRengi);
  EXPECT_EQ(metin(ilk, 11, 29, 29), "»");
  EXPECT_EQ(metin(ilk, 9, 27, 48), "╔════════════════════╗");
  EXPECT_EQ(metin(ilk, 14, 27, 48), "╚════════════════════╝");
  EXPECT_EQ(metin(ilk, 12, 37, 38), "F2");
  EXPECT_EQ(metin(ilk, 13, 30, 31), "F1");
  EXPECT_EQ(metin(ilk, 13, 45, 46), "F3");
  EXPECT_EQ(metin(console.waits().at(1), 11, 29, 47), std::string(18, ' ') + "»");
}

TEST_F(Cumle, WithoutPaletteFunctionKeysAndHighBytesAreIgnored) {
  console.press({key::kF1, key::kF2, key::kF3, key::kUp, key::kTab, 0x0082, 0x007F});
  console.type("a");
  console.press({key::kRight, key::kRight});
  console.type("b");
  EXPECT_EQ(duzenle(0), "ab");
  EXPECT_EQ(metin(ekran, 9, 27, 48), std::string(22, ' '));  // no palette drawn
  EXPECT_EQ(metin(ekran, 10, 27, 48), std::string(22, ' '));
}

TEST_F(Cumle, PaletteFieldsTakeLettersTypedStraightFromTheKeyboardAsF2Does) {
  using key::cp437_char;
  console.type("c");
  console.press({cp437_char(130), cp437_char(0xFF)});  // é; the no-break space is refused
  console.type("der");
  console.press({key::kLeft, key::kLeft, key::kLeft, key::kLeft, key::kLeft, cp437_char(128)});  // Ç inserted
  EXPECT_EQ(duzenle(1), cp437::from_utf8("Çcéder").text);

  // Written over blanks already counted, they count again, as from the
  // palette: a 5-cell field is full with three letters in it.
  console.type("a  ");
  console.press({key::kLeft, key::kLeft, cp437_char(138), cp437_char(138), cp437_char(138)});
  EXPECT_EQ(duzenle(1, 5), cp437::from_utf8("aèè").text);

  // A field without the palette keeps refusing them.
  console.press({cp437_char(130), cp437_char(135)});
  EXPECT_EQ(duzenle(0), "");
}

TEST_F(Cumle, BlanksTypedBackIntoStillCountSoTheFieldEndsEarly) {
  // Back over two blanks typed at the end, the letters written over them
  // count again: a 5-cell field is "full" with three letters in it.
  console.type("a  ");
  console.press({key::kLeft, key::kLeft});
  console.type("bcd");
  console.press({key::kRight, key::kRight, key::kRight});
  EXPECT_EQ(duzenle(0, 5), "abc");
  EXPECT_EQ(imlec(10), 5);  // Right reaches the entered count, past the text
}

TEST_F(Cumle, VerbEntryRemovesThePronominalPrefixAndClassifies) {
  struct Durum {
    const char* yazilan;
    const char* mastar;
    int tur;
  };
  const Durum durumlar[] = {
      {"se laver", "laver", kDonuslu},   {"s'asseoir", "asseoir", kDonuslu},
      {"Se Laver", "laver", kDonuslu},   {"pleuvoir", "pleuvoir", kKisisiz},
      {"S'en aller", "aller", kDonuslu}, {"ALLER", "aller", kOlagan},
      {"parler", "parler", kOlagan},     {"se", "se", kOlagan},
      {"xyz", "xyz", kOlagan},
  };
  for (const Durum& d : durumlar) {
    console.type(d.yazilan);
    console.press(key::kEnter);
    EXPECT_EQ(verbeal(tampon, 27, 5), d.tur) << d.yazilan;
    EXPECT_EQ(std::string(tampon), d.mastar);
  }
  EXPECT_EQ(metin(ekran, 5, 29, 44), "Écrivez Le Verbe");
  EXPECT_EQ(metin(ekran, 6, 27, 48), "╔════════════════════╗");
  console.press(key::kEsc);
  EXPECT_EQ(verbeal(tampon, 27, 5), -1);
}

}  // namespace
}  // namespace toolkit
