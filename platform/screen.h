// SPDX-License-Identifier: GPL-3.0-or-later
// The PC colour text screen: 80x25 cells of a code page 437 byte and an
// attribute byte (background * 16 + foreground, bit 7 blinks), with the
// current window, cursor and attribute that every text operation uses.
// Pure memory: drawing it in a terminal is a console's job.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kScreenCols = 80;
inline constexpr int kScreenRows = 25;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// A rectangle in screen coordinates (1-based, corners included).
struct Rect {
  int x1, y1, x2, y2;
  constexpr int width() const { return x2 - x1 + 1; }
  constexpr int height() const { return y2 - y1 + 1; }
  constexpr int cells() const { return width() * height(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

class TextScreen {
 public:
  TextScreen();

  // --- window, cursor and attribute (positions relative to the window) ---
  // Makes a screen rectangle the current window and puts the cursor at (1, 1).
  // A rectangle that does not fit the screen is ignored.
  void set_window(int x1, int y1, int x2, int y2);
  Rect window() const { return win_; }
  // Fills the window with blanks in the current attribute; cursor to (1, 1).
  void clear_window();
  // Moves the cursor; a position outside the window is ignored.
  void go_to(int x, int y);
  int where_x() const { return cx_; }
  int where_y() const { return cy_; }
  // Writes one byte in the current attribute and advances the cursor: past
  // the right edge to the next row, past the bottom-right cell the window
  // scrolls up one row.
  void put_char(std::uint8_t ch);
  void put_string(std::string_view text);
  void set_attr(std::uint8_t attr) { attr_ = attr; }
  void set_foreground(int colour);   // keeps background and blink
  void set_background(int colour);   // keeps foreground and blink
  std::uint8_t attr() const { return attr_; }

  // --- hardware cursor ---
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_screen_x() const { return win_.x1 + cx_ - 1; }
  int cursor_screen_y() const { return win_.y1 + cy_ - 1; }

  // --- screen memory (screen coordinates) ---
  const Cell& cell(int x, int y) const { return cells_[index(x, y)]; }
  // Changes a cell's attribute without touching its character.
  void set_cell_attr(int x, int y, std::uint8_t attr) { cells_[index(x, y)].attr = attr; }
  // Sets one cell, character and attribute; the cursor stays where it is.
  void set_cell(int x, int y, Cell c) { cells_[index(x, y)] = c; }
  // Copies a rectangle out to `out` (rect.cells() cells, row by row) and back.
  void save_rect(const Rect& r, Cell* out) const;
  void restore_rect(const Rect& r, const Cell* in);
  // The characters of screen row y from column x1 to x2.
  std::string text(int y, int x1 = 1, int x2 = kScreenCols) const;

  friend bool operator==(const TextScreen&, const TextScreen&) = default;

 private:
  static int index(int x, int y) { return (y - 1) * kScreenCols + (x - 1); }
  void scroll_window_up();

  std::array<Cell, kScreenCols * kScreenRows> cells_{};
  Rect win_{1, 1, kScreenCols, kScreenRows};
  int cx_ = 1;
  int cy_ = 1;
  std::uint8_t attr_ = 0x07;
  bool cursor_visible_ = true;
};

}  // namespace platform
