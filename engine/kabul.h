// SPDX-License-Identifier: GPL-3.0-or-later
// Marking a typed tense: every form French accepts for each row, the
// comparison of the learner's rows with them, and the reason of a wrong row,
// told in Turkish from what the engine knows of the verb.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/fiil.h"

namespace engine {

// --- accepted forms -------------------------------------------------------------

inline constexpr int kKabulSayisi = 8;

// The forms French accepts for one row; form 0 is the one the tables show.
struct kabulsatiri {
  std::array<std::array<char, kSatirBoyu>, kKabulSayisi> bicim{};
  int sayi = 0;
  std::string_view operator[](int k) const { return bicim[static_cast<std::size_t>(k)].data(); }
};
// Lined up with the rows zamankur builds; a row with no form ends the table.
using kabultablo = std::array<kabulsatiri, kKisiSayisi>;

// Every accepted form of each row of tense t (1..12) of a prepared verb.
void kabulkur(int t, const hazirfiil& fiil, kabultablo& out);
// The number of rows, and the length of the longest accepted form.
int kabulsatirsayisi(const kabultablo& k);
int kabulgenisligi(const kabultablo& k);

// --- marking ----------------------------------------------------------------------

// Why a row is wrong, most specific first.
enum class Neden : std::uint8_t {
  Dogru,         // the row is right
  Que,           // que / qu' missing in the subjonctif
  Zamir,         // a wrong or missing pronoun
  HAspire,       // elided before an h aspiré
  Kesme,         // elision missing or misplaced
  Yardimci,      // the other auxiliary
  UyumEtre,      // the participle does not agree after être
  UyumAvoir,     // the participle agrees after avoir
  UyumDonuslu,   // agreed, where the reflexive pronoun is no direct object
  Aksan,         // a missing or wrong accent
  Kok,           // a stem the model changes
  Ek,            // a wrong ending for the tense and person
  YardimciBicim, // the auxiliary in the wrong tense or person
  Ortac,         // a wrong past participle
  Dogrusu,       // nothing more telling: the right form
};
inline constexpr int kNedenSayisi = 15;

// A typed row as it is compared: blanks at both ends dropped, inner runs of
// blanks as one, a capital first letter taken as small.
std::string duzelt(std::string_view yazilan);

struct satirsonucu {
  std::string yazilan;   // the typed row, tidied by duzelt
  int yakin = 0;         // the accepted form it is nearest to
  int fark = -1;         // first wrong character against that form; -1 when right
  Neden neden = Neden::Dogru;
  std::string aciklama;  // the reason in Turkish (code page 437); "" when right
};

struct denetim {
  std::array<satirsonucu, kKisiSayisi> satir{};
  int n = 0;        // rows compared
  int yanlis = 0;   // wrong rows among them
};

// Marks the typed rows `cevap` (one per row of `kabul`) of tense t.
denetim denetle(const hazirfiil& fiil, int t, const kabultablo& kabul, const cekimtablo& cevap);

// The reason of one wrong row: `dogru` is the accepted form the row is
// nearest to, `satir` its row in the table; fills `aciklama`.
Neden nedenbul(const hazirfiil& fiil, int t, const kabultablo& kabul, int satir, std::string_view dogru,
               std::string_view yazilan, std::string& aciklama);

}  // namespace engine
