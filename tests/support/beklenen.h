// SPDX-License-Identifier: GPL-3.0-or-later
// The forms the engine gives a verb in one tense: what the answer grid
// expects the user to type.
#pragma once

#include <string>

#include "engine/fiil.h"
#include "engine/zamanlar.h"

namespace testsupport {

// `fiil` as typed (a pronominal "se " or "s'" is taken off); t is 1..12.
inline engine::cekimtablo beklenen(const std::string& fiil, int t) {
  engine::cekimtablo c;
  engine::zamankur(t, engine::fiilhazirla(fiil), c);
  return c;
}

}  // namespace testsupport
