// The keys a user presses to fill one row of the answer grid.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "toolkit/cumle.h"

namespace testsupport {

// Types `form` (code page 437) into a row of a grid w cells wide: accented
// letters from the palette, whose marker starts under é on every row; then
// Enter, unless the last letter was typed and filled the row (a palette
// letter never ends the row by itself).
template <class Konsol>
void satiryaz(Konsol& k, const std::string& form, int w) {
  namespace key = platform::key;
  int m = 0;  // the marker's index in the palette
  bool paletle = false;
  for (char c : form) {
    paletle = static_cast<unsigned char>(c) >= 128;
    if (!paletle) {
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
  if (static_cast<int>(form.size()) < w || paletle) k.press(key::kEnter);
}

}  // namespace testsupport
