// SPDX-License-Identifier: GPL-3.0-or-later
// The Turkish meaning of each shipped fundamental verb, shown under the verb
// box. Compiled in from dictionary/anlamlar.txt at build time: the meanings
// then cannot go missing or be damaged in the working folder, and a malformed
// line stops the build instead of showing a wrong word to the learner.
#pragma once

#include <string_view>

namespace dictionary {

// The room a meaning has: the width of the verb box.
inline constexpr int kAnlamBoyu = 20;

// The meaning of a verb as the verb box names it ("prendre", "se lever",
// "s'asseoir"), in code page 437; empty for a verb that has none, such as one
// the learner added himself.
std::string_view anlam(std::string_view fiil);

}  // namespace dictionary
