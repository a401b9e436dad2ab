// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a user presses to fill one row of the answer grid.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "toolkit/cumle.h"

namespace testsupport {

// Types `form` (code page 437) into a row of the grid: accented letters from
// the palette, whose marker starts under é on every row; then Enter, as
// people type (a row never ends by itself).
template <class Konsol>
void satiryaz(Konsol& k, const std::string& form) {
  namespace key = platform::key;
  int m = 0;  // the marker's index in the palette
  for (char c : form) {
    if (static_cast<unsigned char>(c) < 128) {
      k.press(key::ascii(c));
      continue;
    }
    const auto at = toolkit::kPalet.find(c);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no palette letter: " << static_cast<int>(static_cast<unsigned char>(c));
      continue;
    }
    for (; m != static_cast<int>(at); m = (m + 2) % 20) k.press(key::kF3);
    k.press(key::kF2);
  }
  k.press(key::kEnter);
}

}  // namespace testsupport
