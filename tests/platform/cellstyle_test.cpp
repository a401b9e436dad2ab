// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cellstyle.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CellStyle, PcColoursBecomeAnsiColoursWithBlinkFromBit7) {
  struct Case {
    std::uint8_t attr;
    bool sixteen;
    CellStyle expected;
  } cases[] = {
      // yellow on red: PC 14 = bright brown (6) -> ANSI 3 + 8; PC red 4 -> ANSI 1
      {0x4E, true, {11, 1, 1 + 0x4E, false, false}},
      {0xCE, true, {11, 1, 1 + 0x4E, false, true}},
      // white on blue, black on light grey, light grey on black
      {0x1F, true, {15, 4, 1 + 0x1F, false, false}},
      {0x70, true, {0, 7, 1 + 0x70, false, false}},
      {0x07, true, {7, 0, 1 + 0x07, false, false}},
      // cyan (PC 3) is ANSI 6; magenta (5) stays 5
      {0x53, true, {6, 5, 1 + 0x53, false, false}},
      // 8 colours: brightness becomes bold; light grey on black is pair 0
      {0x4E, false, {3, 1, (3 ^ 7) * 8 + 1, true, false}},
      {0x07, false, {7, 0, 0, false, false}},
      {0x0F, false, {7, 0, 0, true, false}},
      {0x00, false, {0, 0, 56, false, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cell_style(c.attr, c.sixteen), c.expected) << std::hex << int{c.attr} << " sixteen=" << c.sixteen;
}

TEST(CellStyle, EveryAttributeGetsAPairOfItsOwnColours) {
  // Two attributes share a pair only when they show the same colours.
  for (bool sixteen : {true, false}) {
    for (int a = 0; a < 256; ++a) {
      for (int b = 0; b < 256; ++b) {
        const CellStyle sa = cell_style(static_cast<std::uint8_t>(a), sixteen);
        const CellStyle sb = cell_style(static_cast<std::uint8_t>(b), sixteen);
        if (sa.pair == sb.pair) {
          ASSERT_TRUE(sa.fg == sb.fg && sa.bg == sb.bg) << a << " " << b;
        }
      }
      const CellStyle s = cell_style(static_cast<std::uint8_t>(a), sixteen);
      ASSERT_LT(s.pair, sixteen ? 129 : 64);
    }
  }
}

}  // namespace
}  // namespace platform
