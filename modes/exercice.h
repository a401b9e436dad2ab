// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises: the user types each selected tense of a verb of his choice
// until it is right; a wrong table is told, then corrected on a page of its own.
#pragma once

#include <string_view>

#include "engine/kabul.h"

namespace modes {

// The feedback on a wrong table: "C'est Faux !" with the number of wrong rows
// beside the grid (any key goes on), then the correction page: each row as
// typed, the wrong ones with their wrong part in light red beside the right
// form (the part to learn in light green) and the reason under them; Ctrl-P
// there speaks the right forms of the wrong rows. For a table with at least
// one wrong row: the drill calls it only then. Returns what the last
// tusbekle returned.
int cekimyazex(std::string_view title, const engine::kabultablo& kabul, const engine::denetim& d);

}  // namespace modes
