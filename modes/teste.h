// SPDX-License-Identifier: GPL-3.0-or-later
// The scored test: verbs drawn at random from the dictionary, every selected
// tense asked once in the answer grid, points weighted by tense, a rating per
// thousand and, for a good score, the champions table.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace modes {

// Points one right row earns in tense t (1..12); entry 0 is no tense.
inline constexpr std::array<int, 13> zamanpuan = {0, 10, 6, 10, 5, 7, 8, 8, 10, 10, 8, 6, 8};

// Rows a tense counts, whatever the engine built: 3 for the imperative, else 8.
constexpr int zamansatiri(int t) { return t == 3 ? 3 : 8; }

// The verbs of one test, drawn at random from the dictionary. The generator
// is seeded once, when the test starts, and no verb comes twice while the
// dictionary holds one not drawn yet: a test answered quickly, or one of
// many verbs, still meets as many different verbs as it can.
class fiilcekilisi {
 public:
  explicit fiilcekilisi(std::uint32_t tohum) : durum_(tohum) {}
  // Draws a verb into `verb` (20 bytes), as its record holds it ("se
  // laver"), and returns its kind ('p', 'i' or 'n'); -1 when the dictionary
  // could not be read (already told on screen).
  int cek(char* verb);

 private:
  // The classic C library generator: 0 to 32767, the same run for one seed.
  int sonraki() {
    durum_ = durum_ * 1103515245u + 12345u;
    return static_cast<int>((durum_ / 65536u) % 32768u);
  }
  std::uint32_t durum_;
  std::vector<int> kalan_;   // the records not drawn yet
};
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
