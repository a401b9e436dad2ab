// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen.h"

#include <algorithm>

namespace platform {

// Every cell starts as a space with attribute 0x07.
TextScreen::TextScreen() { cells_.fill(Cell{' ', 0x07}); }

void TextScreen::set_window(int x1, int y1, int x2, int y2) {
  // A window that is inverted or runs off the screen is ignored, and the old window and cursor
  // stay. A valid one moves the cursor to its top left corner (1,1).
  if (x1 < 1 || y1 < 1 || x2 > kScreenCols || y2 > kScreenRows || x1 > x2 || y1 > y2) return;
  win_ = {x1, y1, x2, y2};
  cx_ = cy_ = 1;
}

void TextScreen::clear_window() {
  for (int y = win_.y1; y <= win_.y2; ++y)
    for (int x = win_.x1; x <= win_.x2; ++x) cells_[index(x, y)] = Cell{' ', attr_};
  cx_ = cy_ = 1;
}

void TextScreen::go_to(int x, int y) {
  // A position outside the window is ignored and the cursor stays where it was.
  if (x < 1 || y < 1 || x > win_.width() || y > win_.height()) return;
  cx_ = x;
  cy_ = y;
}

// Every byte is stored as a glyph, so control characters move nothing. In a window 10 wide and 3
// high, writing at (10,3) moves the cursor to (1,4). The row is then clamped back to 3 and the
// window scrolls up.
void TextScreen::put_char(std::uint8_t ch) {
  cells_[index(cursor_screen_x(), cursor_screen_y())] = Cell{ch, attr_};
  if (++cx_ <= win_.width()) return;
  cx_ = 1;
  if (++cy_ <= win_.height()) return;
  cy_ = win_.height();
  scroll_window_up();
}

void TextScreen::put_string(std::string_view text) {
  for (char c : text) put_char(static_cast<std::uint8_t>(c));
}

void TextScreen::set_foreground(int colour) {
  // Keeps the background and blink bits (high nibble) and sets the low nibble: colour 14 gives low
  // nibble 0x0E.
  attr_ = static_cast<std::uint8_t>((attr_ & 0xF0) | (colour & 0x0F));
}

void TextScreen::set_background(int colour) {
  // The 0x8F mask keeps blink and foreground. Only 3 bits of colour are used, so colour 9 becomes
  // background 1.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((colour & 0x07) << 4));
}

// Each row takes the one below it, and the bottom row is blanked with the current attribute.
void TextScreen::scroll_window_up() {
  for (int y = win_.y1; y < win_.y2; ++y)
    for (int x = win_.x1; x <= win_.x2; ++x) cells_[index(x, y)] = cells_[index(x, y + 1)];
  for (int x = win_.x1; x <= win_.x2; ++x) cells_[index(x, win_.y2)] = Cell{' ', attr_};
}

// `out` must hold (x2-x1+1)*(y2-y1+1) cells. restore_rect reads them in the same row order, so the
// same Rect puts them back exactly.
void TextScreen::save_rect(const Rect& r, Cell* out) const {
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) *out++ = cells_[index(x, y)];
}

void TextScreen::restore_rect(const Rect& r, const Cell* in) {
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) cells_[index(x, y)] = *in++;
}

// Columns are clamped to the screen, so text(1, 0, 3) reads columns 1 to 3. If x1 > x2 the result
// is empty.
std::string TextScreen::text(int y, int x1, int x2) const {
  std::string s;
  for (int x = std::max(x1, 1); x <= std::min(x2, kScreenCols); ++x)
    s += static_cast<char>(cells_[index(x, y)].ch);
  return s;
}

}  // namespace platform
