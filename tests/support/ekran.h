// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for reading a headless screen in tests: texts come back as UTF-8 so
// that expectations and failure messages stay readable.
#pragma once

#include <string>
#include <string_view>

#include "engine/cp437.h"
#include "platform/screen.h"

namespace testsupport {

// Screen row y from column x1 to x2, as UTF-8.
inline std::string metin(const platform::TextScreen& s, int y, int x1 = 1, int x2 = platform::kScreenCols) {
  return cp437::to_utf8(s.text(y, x1, x2));
}

// The same without the blanks around the text.
inline std::string kirpilmis(const platform::TextScreen& s, int y, int x1 = 1, int x2 = platform::kScreenCols) {
  std::string t = metin(s, y, x1, x2);
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

// The screen column where a UTF-8 text starts on row y, or 0.
inline int sutun(const platform::TextScreen& s, int y, std::string_view utf8) {
  const std::string row = metin(s, y);
  const auto at = row.find(utf8);
  if (at == std::string::npos) return 0;
  // Columns count characters, not UTF-8 bytes.
  int col = 1;
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++col;
  return col;
}

// Whether any row of the screen holds the UTF-8 text.
inline bool iceriyor(const platform::TextScreen& s, std::string_view utf8) {
  for (int y = 1; y <= platform::kScreenRows; ++y)
    if (metin(s, y).find(utf8) != std::string::npos) return true;
  return false;
}

// Whether the screen waits at the key prompt "TUS" (screen row 23, columns
// 77 to 79).
inline bool tusbekliyor(const platform::TextScreen& s) { return metin(s, 23, 77, 79) == "TUS"; }

}  // namespace testsupport
