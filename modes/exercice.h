// The exercises: the user types each selected tense of a verb of his choice
// until it is right; a wrong table is told, then corrected on a page of its own.
#pragma once

#include <string_view>

#include "engine/engine.h"
#include "modes/izgara.h"

namespace modes {

// The feedback on a wrong table: "C'est Faux !" with the number of wrong rows
// beside the grid (any key goes on), then the correction page, the expected
// forms with each wrong row's tail in light red. Returns 1 for an empty table
// (nothing shown, no key read), else what the last tusbekle returned.
int cekimyazex(std::string_view title, const engine::cekimtablo& expected, int x, int y,
               const hatalar& faults);

}  // namespace modes
