// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's settings: reglages.txt in the working folder, a UTF-8 text
// he writes himself, one setting a line:
//
//   # the opening animation: oui (shown) or non
//   intro = non
//   # the quick drill starts in dictation where speech can be had
//   dictee = oui
//
// A '#' starts a comment; blanks around names and values do not count, nor
// does the case of their letters. A line this version does not know, or a
// value other than oui and non, leaves its setting as it was, so that a
// typing slip never keeps the tutor from starting. The tutor never writes
// the file.
#pragma once

#include <string_view>

namespace record {

inline constexpr const char* kReglagesDosyasi = "reglages.txt";

struct reglages {
  bool intro = true;    // the opening animation before the main screen
  bool dictee = false;  // the quick drill's dictation, on from its start
};

// The settings a text gives, over the defaults.
reglages reglagescoz(std::string_view metin);
// The settings of the working folder; the defaults when there is no file or
// it cannot be read.
reglages reglagesoku();

}  // namespace record
