// The answer grid: an empty ruled grid, one cell per expected form, where the
// user types a tense row by row beside the accent palette; then the answers
// are compared byte by byte with the expected forms. Shared by the exercises
// and the test.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/engine.h"

namespace modes {

// Answer rows are sized like the form rows, so the widest form fits its field
// with its terminator.
using cevaptablo = engine::cekimtablo;

// Per row (0..7): index of the first character that differs from the expected
// form, -1 when right or not compared. Entry 8: the number of wrong rows.
using hatalar = std::array<std::int16_t, 9>;

// The grid's geometry: n rows of width w, first cell at (x, y).
struct izgara {
  int n;
  int w;
  int x;
  int y;
};

// Empties every answer row and the fault record.
void bos(cevaptablo& answers, hatalar& faults);
// Clears the page, draws the verb box and runs the grid. 1 when the user
// finished (or there is nothing to type), -1 on Esc.
int tumfilal(std::string_view title, const engine::cekimtablo& expected, cevaptablo& answers,
             int x, int y);
// The row loop of tumfilal: palette box, empty grid, rows edited in turn.
int tumfilal1(const izgara& g, cevaptablo& answers);
// Edits one answer row, a field of w cells at (x0, y); the palette letters
// stand at column px, the marker on row my. 1: row done, 2: Down, 3: Up, -1: Esc.
int cumlealtum(char* row, std::string_view palet, int px, int my, int x0, int y, int w);
// Fills the fault record from the expected forms and the answers; adds the
// wrong rows to entry 8.
void karsilastir(const engine::cekimtablo& expected, const cevaptablo& answers, hatalar& faults);

}  // namespace modes
