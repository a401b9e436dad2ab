// SPDX-License-Identifier: GPL-3.0-or-later
// The scored test: verbs drawn at random from the dictionary, every selected
// tense asked once in the answer grid, points weighted by tense, a rating per
// thousand and, for a good score, the champions table.
#pragma once

#include <array>
#include <cstdint>

namespace modes {

// Points one right row earns in tense t (1..12); entry 0 is no tense.
inline constexpr std::array<int, 13> zamanpuan = {0, 10, 6, 10, 5, 7, 8, 8, 10, 10, 8, 6, 8};

// Rows a tense counts, whatever the engine built: 3 for the imperative, else 8.
constexpr int zamansatiri(int t) { return t == 3 ? 3 : 8; }

// Draws a verb from the dictionary into `verb` (20 bytes), as its record
// holds it ("se laver"), and returns its kind ('p', 'i' or 'n'); -1 when the
// dictionary could not be read (already told on screen).
int verbesec(char* verb);
// The running score, centred on row 3 in yellow on brown.
void puanyaz(long score);
// Where the test is: "Verbe k / n" at the left of row 3, beside the score.
void verbesirasi(long k, long n);
// The score after a tense with `wrong` wrong rows, with the good or bad sound.
long puanekle(long score, int wrong, int t);

// The rating per thousand of `score` out of `highest`: as shown (rounded) and
// as stored (cut).
long bindegoster(long score, long highest);
long bindekes(long score, long highest);

}  // namespace modes
