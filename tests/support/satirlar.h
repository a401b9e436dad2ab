// SPDX-License-Identifier: GPL-3.0-or-later
// A text split into its lines, as a file viewer shows them.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The lines of `metin` without their '\n'; a last line without one counts.
inline std::vector<std::string> satirlar(const std::string& metin) {
  std::vector<std::string> s;
  std::string satir;
  for (char c : metin) {
    if (c == '\n') {
      s.push_back(satir);
      satir.clear();
    } else {
      satir += c;
    }
  }
  if (!satir.empty()) s.push_back(satir);
  return s;
}

}  // namespace testsupport
