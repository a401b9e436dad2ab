// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(TextScreen, PutCharWrapsAtTheWindowEdgeAndScrollsAfterTheLastCell) {
  TextScreen s;
  // Window corners are inclusive screen columns and rows, so 10..12 by 5..6 is 3 wide and 2 tall.
  s.set_window(10, 5, 12, 6);  // 3 x 2
  s.set_attr(0x1E);
  s.put_string("abcdef");
  // The sixth character filled the bottom-right cell: the window scrolled.
  EXPECT_EQ(s.text(6, 10, 12), "   ");
  EXPECT_EQ(s.cell(10, 6).attr, 0x1E);
  EXPECT_EQ(s.text(5, 10, 12), "def");
  EXPECT_EQ(s.where_x(), 1);
  EXPECT_EQ(s.where_y(), 2);
  // Outside the window nothing moved.
  EXPECT_EQ(s.text(4, 10, 12), "   ");
  EXPECT_EQ(s.text(7, 10, 12), "   ");
}

TEST(TextScreen, WritingTheBottomRightCellOfTheScreenScrollsEverythingUp) {
  TextScreen s;
  // The default window is the whole 80 x 25 screen.
  s.go_to(1, 1);
  s.put_char('A');
  s.go_to(80, 25);
  s.put_char('Z');
  // Writing the last cell scrolls the whole screen, so Z ends on row 24 and the A on row 1 is
  // pushed off the top.
  EXPECT_EQ(s.cell(80, 24).ch, 'Z');
  EXPECT_EQ(s.cell(1, 1).ch, ' ');
}

TEST(TextScreen, PositionsAreWindowRelativeAndOutOfWindowMovesAreIgnored) {
  TextScreen s;
  s.set_window(2, 3, 79, 23);
  s.go_to(5, 2);
  // go_to is window-relative from 1: x is 2 + 5 - 1 = 6 and y is 3 + 2 - 1 = 4.
  EXPECT_EQ(s.cursor_screen_x(), 6);
  EXPECT_EQ(s.cursor_screen_y(), 4);
  s.go_to(79, 1);  // the window is 78 wide
  EXPECT_EQ(s.where_x(), 5);
  s.set_window(0, 1, 80, 25);  // off the screen: ignored
  EXPECT_EQ(s.window().x1, 2);
}

TEST(TextScreen, ClearUsesTheCurrentAttributeAndColourSettersKeepTheOtherHalf) {
  TextScreen s;
  s.set_attr(0x4E);
  s.set_foreground(10);
  // The attribute's low nibble is the foreground and its high nibble the background, with bit 7 as
  // blink. Foreground 10 turns 0x4E into 0x4A, and background 1 then gives 0x1A.
  EXPECT_EQ(s.attr(), 0x4A);
  s.set_background(1);
  EXPECT_EQ(s.attr(), 0x1A);
  s.set_attr(0xCE);
  s.set_foreground(15);
  EXPECT_EQ(s.attr(), 0xCF);  // blink kept
  s.set_window(3, 3, 4, 4);
  s.clear_window();
  // clear_window fills the window with the current attribute; cell (5,3) lies outside the window
  // and keeps the default 0x07.
  EXPECT_EQ(s.cell(3, 3).attr, 0xCF);
  EXPECT_EQ(s.cell(5, 3).attr, 0x07);
}

TEST(TextScreen, SaveAndRestoreARectangleAndChangeAttributesInPlace) {
  TextScreen s;
  s.put_string("hello");
  const Rect r{1, 1, 5, 1};
  // The buffer needs r.cells() cells, here 5 x 1 = 5, because save_rect copies the whole rectangle
  // into it.
  std::vector<Cell> saved(static_cast<std::size_t>(r.cells()));
  s.save_rect(r, saved.data());
  s.go_to(1, 1);
  s.put_string("-----");
  s.set_cell_attr(2, 1, 0x70);
  EXPECT_EQ(s.cell(2, 1).ch, '-');
  EXPECT_EQ(s.cell(2, 1).attr, 0x70);
  // restore_rect puts back both characters and attributes, undoing the 0x70 that set_cell_attr
  // gave cell (2,1) without touching its character.
  s.restore_rect(r, saved.data());
  EXPECT_EQ(s.text(1, 1, 5), "hello");
  EXPECT_EQ(s.cell(2, 1).attr, 0x07);
}

}  // namespace
}  // namespace platform
