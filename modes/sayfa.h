// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise page, as the exercises, the review and the test draw it:
// where the answer grid starts and where the word that tells right or wrong
// stands, under the verb box and its meaning. Work-area positions.
#pragma once

#include "modes/izgara.h"

namespace modes {

struct alistirmasayfasi {
  int izgarax = 5;   // the grid's first cell
  int izgaray = 6;
  int mesajx = 60;   // "Bravo !", "C'est Faux !"
  int mesajy = 7;
  int altsag = 78;   // the line under it ends at the verb box's right edge
  int alty = 8;

  // The grid of n rows w wide on this page.
  constexpr izgara izgarasi(int n, int w) const { return {n, w, izgarax, izgaray}; }
};
inline constexpr alistirmasayfasi kSayfa{};

}  // namespace modes
