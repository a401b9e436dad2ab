// SPDX-License-Identifier: GPL-3.0-or-later
// The quick drill's prompts: which forms a round asks, drawn from the
// selected tenses, the dictionary and the learner's record, and the order in
// which a round asks them, a wrong one coming back later. Pure: record and
// dictionary in, prompts out; no screen, key or file.
#pragma once

#include <array>
#include <deque>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kabul.h"
#include "record/karne.h"

namespace modes {

// Prompts in a round.
inline constexpr int kTurBoyu = 20;

// One form to type: a verb (its title, as the engine gives it and the
// record keeps it: "se laver"), a tense and a row of the tense's table.
struct soru {
  std::string fiil;
  int zaman = 0;  // 1..12
  int satir = 0;  // 0..7, a row of the table the engine builds
  friend bool operator==(const soru&, const soru&) = default;
};

// Draws a round of up to `adet` different prompts, only in the tenses of
// `secili` (entry t - 1 for tense t) and only where the verb has the tense.
// The pairs (verb, tense) the record has due on `bugun`, then those more
// often wrong than right at the first try, come first (three quarters of
// the round at most); then pairs new to the record, from `fiiller`; then
// the rest of the record. Each pair gives one prompt, a row drawn at random,
// until pairs run short and their other rows fill the round. Two prompts in
// a row are never of the same verb and tense while the round allows it.
std::vector<soru> sorucek(const record::karne& karne, const std::vector<std::string>& fiiller,
                          const std::array<bool, 12>& secili, int bugun, std::mt19937& rastgele,
                          int adet = kTurBoyu);

// The person a row stands for, as a prompt names it: "je" ... "elles", and
// "(tu)", "(nous)", "(vous)" for the imperative, whose forms have no pronoun.
std::string kisiadi(int zaman, const engine::kabultablo& kabul, int satir);

// The text a hint leaves in the field: what was typed, up to where it stops
// matching the accepted form it is nearest to, and that form's next
// character (with the one after it when it is a blank). The whole form once
// nothing is left to add.
std::string ipucu(const engine::kabulsatiri& kabul, std::string_view yazilan);

// In dictation, whether `yazilan` is a form of the tense (of any row) that
// sounds like the form of row `satir`: "ils parlent" heard for "il parle".
// Needs the French voice; false without it.
bool aynisesli(const engine::kabultablo& kabul, int satir, std::string_view yazilan);

// The order of a round: the prompts in turn; a wrong one comes back this
// many prompts later (at the end when fewer are left).
inline constexpr std::size_t kGeriDonus = 3;
class tur {
 public:
  explicit tur(const std::vector<soru>& sorular) : kuyruk_(sorular.begin(), sorular.end()) {}
  bool bitti() const { return kuyruk_.empty(); }
  const soru& simdiki() const { return kuyruk_.front(); }
  // Prompts still to ask, the current one included.
  std::size_t kalan() const { return kuyruk_.size(); }
  // The current prompt was right, or skipped: the next one.
  void gec() { kuyruk_.pop_front(); }
  // The current prompt was wrong: it comes back later.
  void geriat();

 private:
  std::deque<soru> kuyruk_;
};

}  // namespace modes
