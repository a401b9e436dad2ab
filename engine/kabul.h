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
// `kisi` is the person the row stands for (0..7: je .. elles), as the
// engine's table keeps it; `kaynak` says which table each form came from (0
// the one shown, then each variant table in turn), so that forms of one
// spelling can be shown together (je m'assois, nous nous assoyons).
struct kabulsatiri {
  std::array<std::array<char, kSatirBoyu>, kKabulSayisi> bicim{};
  int sayi = 0;
  std::int8_t kisi = -1;
  std::array<std::uint8_t, kKabulSayisi> kaynak{};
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

// What a wrong row's reason names. The classifier (engine/neden.cpp) tries
// its rules in order and gives the first that applies, so the most telling
// comes first; each kind has its Turkish text there.
enum class Neden : std::uint8_t {
  Dogru,           // the row is right
  Fazla,           // more words after a right form
  Buyuk,           // capitals inside the form
  KesmeBosluk,     // a blank after the apostrophe
  Que,             // que / qu' missing in the subjonctif
  EmirOzne,        // a subject pronoun in the impératif
  Zamir,           // a wrong or missing pronoun
  HAspire,         // elided before an h aspiré
  KesmeUnsuz,      // elided before a consonant (j'parle)
  Kesme,           // elision missing or misplaced before a vowel
  KesmeH,          // elision missing before a mute h
  EmirTire,        // the impératif's hyphen (lève toi)
  EmirZamir,       // the impératif's reflexive pronoun (lève-toi)
  DonusluYardimci, // avoir with a pronominal verb
  Yardimci,        // the other auxiliary
  UyumEtre,        // the participle agrees with the subject after être
  UyumAvoir,       // the participle agrees after avoir
  UyumDonuslu,     // agreed, where the reflexive pronoun is no direct object
  Aksan,           // a missing or wrong accent
  YardimciBicim,   // the auxiliary in the wrong tense or person
  Ortac,           // a wrong past participle
  Subjonctif,      // the indicatif where the subjonctif is asked
  Kok,             // a wrong stem (the ending may be wrong too)
  Ek,              // the right stem with a wrong ending
  Dogrusu,         // nothing more telling: the right form
};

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

// The reason of one wrong row: `yakin` is the accepted form of row `satir`
// the typed row is nearest to; fills `aciklama`.
Neden nedenbul(const hazirfiil& fiil, int t, const kabultablo& kabul, int satir, int yakin,
               std::string_view yazilan, std::string& aciklama);

}  // namespace engine
