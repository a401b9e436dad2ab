// SPDX-License-Identifier: GPL-3.0-or-later
// The answer grid: a ruled grid, one cell per expected form, where the user
// types a tense row by row beside the accent palette. Shared by the
// exercises and the test; the marking is the engine's (engine/kabul.h).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/engine.h"
#include "engine/kabul.h"

namespace modes {

// Answer rows are sized like the form rows, so the widest form fits its field
// with its terminator.
using cevaptablo = engine::cekimtablo;

// The grid's geometry: n rows of width w, first cell at (x, y).
struct izgara {
  int n;
  int w;
  int x;
  int y;
};

// The widest field at column x: the palette box beside it (it ends at
// x + w + 25) stays inside the work area's 78 columns, and the field with its
// terminator fits a row. A wider form (conjugue builds them for verbs longer
// than the tutor's field) is cut to it.
int engenisalan(int x);
// The grid of a marked tense at (x, y): a row per accepted row, and fields
// wider than the longest accepted form (a few cells more, as far as the
// palette beside them and the rows' bytes allow), so that an answer the field
// cuts short can never be taken for a right form: a learner's extra letter
// is kept and marked.
izgara kabulizgarasi(const engine::kabultablo& kabul, int x, int y);
// Cells a field has beyond the table's longest accepted form.
inline constexpr int kAlanPayi = 4;

// Every row, bit r for row r: the rows the grid asks by default.
inline constexpr unsigned kTumSatirlar = 0xFF;

// Empties every answer row.
void bos(cevaptablo& answers);
// Clears the page, draws the verb box and runs the grid of geometry g. The
// rows of `sorulan` are asked in turn (Enter goes to the next of them, and on
// the last one ends the grid); the others keep what they hold, and Up and
// Down still reach every row. 1 when the user finished (or there is nothing
// to type), -1 on Esc.
int tumfilal(std::string_view title, const izgara& g, cevaptablo& answers, unsigned sorulan = kTumSatirlar);
// The grid of a form table: its rows, and its longest form as the width.
int tumfilal(std::string_view title, const engine::cekimtablo& expected, cevaptablo& answers,
             int x, int y);
// The row loop of tumfilal: palette box, grid with the rows' texts, rows edited.
int tumfilal1(const izgara& g, cevaptablo& answers, unsigned sorulan = kTumSatirlar);
// Where the palette's letters stand: column px of row py; the marker is on
// the row below.
struct paletyeri {
  int px;
  int py;
};
// Draws the grid of geometry g with the rows' texts (each row made a field of
// w cells) and the palette box beside it.
paletyeri izgaraciz(const izgara& g, cevaptablo& answers);
// Edits one answer row, a field of w cells at (x0, y); the palette letters
// stand at column px, the marker on row my. A character never ends the row: a
// full row refuses it with the bad sound and a flash of the field, seen with
// the sound off too. 1: Enter, 2: Down, 3: Up, -1: Esc; a key of `ozel` ends
// the row with kOzelTus + its index in `ozel`.
inline constexpr int kOzelTus = 10;
int cumlealtum(char* row, std::string_view palet, int px, int my, int x0, int y, int w,
               std::initializer_list<std::uint16_t> ozel = {});

}  // namespace modes
