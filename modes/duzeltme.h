// SPDX-License-Identifier: GPL-3.0-or-later
// What a wrong answer is shown with: the learner's row, the right form and
// the reason, on the exercises' correction page and in the review at the end
// of a test. Both only draw what the engine's marking found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/kabul.h"

namespace modes {

// The correction page of one tense, from work-area row 6: a right row as
// typed, a wrong one as typed with its wrong part in light red, the right
// form beside it with the part to learn in light green (on a line of its own
// under the typed row when it does not fit beside), and the reason under
// them in yellow, cut at blanks over more lines when it is long: nothing is
// cut off. Rows keep the grid's two lines while they fit; else right rows
// take one and what does not fit goes on the next page. Waits for a key
// after each page, where Ctrl-P speaks the right forms of its wrong rows
// (prononcerbekle); returns what tusbekle returned, kIptal as soon as Esc.
int duzeltmesayfasi(const engine::kabultablo& kabul, const engine::denetim& d);

// One wrong row of a test, kept for the review.
struct testhatasi {
  std::string fiil;    // the verb title
  int zaman;           // 1..12
  std::string yazilan;
  std::string dogru;
  int fark;
  std::string neden;
};

// The wrong rows of a marked tense, added to `liste`.
void hatalariekle(std::vector<testhatasi>& liste, std::string_view fiil, int t, const engine::kabultablo& kabul,
                  const engine::denetim& d);

// The review before a test's results: every wrong row, as many whole ones
// to a page as fit (six of the usual width); Ctrl-P speaks the page's right
// forms as on the correction page (prononcerbekle), any other key turns the
// page, Esc skips to the results. Nothing is shown for no mistakes.
void testgozden(const std::vector<testhatasi>& liste);

}  // namespace modes
