// SPDX-License-Identifier: GPL-3.0-or-later
// Pages that speak their forms: the conjugation screen's tables and the
// right forms of the correction page, on Ctrl-P.
#pragma once

#include <string>
#include <vector>

namespace modes {

// A row a page can speak: its text (code page 437) and the work-area cell
// where its marker stands, left of the row.
struct okunacak {
  std::string metin;
  int x;
  int y;
};

// The key prompt of a page that speaks. "Ctrl-P : prononcer" stands at the
// right of the tense title bar; Ctrl-P speaks the rows in turn, the marker
// in front of each while it is heard. With `secmeli`, Up and Down choose
// one row, marked, which Ctrl-P then speaks alone (past the last or the
// first row none is chosen again). Any key stops the speech at once: Ctrl-P
// only that, any other key what it does on the page. Where nothing can be
// heard, Ctrl-P puts the reason in the hint's place. Returns what tusbekle
// returns for the first key that is none of these.
int prononcerbekle(const std::vector<okunacak>& satirlar, bool secmeli);

}  // namespace modes
