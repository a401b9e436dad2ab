// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/zamanlar.h"

namespace engine {
namespace {

// Titles sit at tense minus one: tense 1 reads entry 0 and tense 12 reads entry 11.
constexpr const char* kBasliklar[kZamanSayisi] = {
    "PRESENT",           "IMPARFAIT",         "IMPERATIF",        "FUTUR SIMPLE",
    "PASSE COMPOSE",     "PLUS-QUE-PARFAIT",  "FUTUR ANTERIEUR",  "PASSE SIMPLE",
    "SUBJONCTIF PRESENT", "SUBJONCTIF PASSE", "CONDITIONNEL PRESENT", "CONDITIONNEL PASSE"};

// Guards the array index, so numbers such as 0 or 13 never read outside kBasliklar.
bool gecerli(int t) { return t >= 1 && t <= kZamanSayisi; }

}  // namespace

// zamanbasligi(8) reads kBasliklar[7], "PASSE SIMPLE". Out of range it gives the empty string,
// never a null pointer, so callers can append the result to a std::string.
const char* zamanbasligi(int t) { return gecerli(t) ? kBasliklar[t - 1] : ""; }

void zamankur(int t, const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar,
              cekimtablo& cikti, const fiilozellik& o) {
  // Only tenses 5, 6, 7, 10 and 12 get auxkodu, the same set yardimcili reports; the other
  // builders never see it.
  switch (t) {
    case 1: present(kayit, fiilturu, mastar, cikti, o); break;
    case 2: imparfait(kayit, fiilturu, mastar, cikti, o); break;
    case 3: imperatif(kayit, fiilturu, mastar, cikti, o); break;
    case 4: fsimple(kayit, fiilturu, mastar, cikti, o); break;
    case 5: pcompose(kayit, auxkodu, fiilturu, mastar, cikti, o); break;
    case 6: pparfait(kayit, auxkodu, fiilturu, mastar, cikti, o); break;
    case 7: fanterieur(kayit, auxkodu, fiilturu, mastar, cikti, o); break;
    case 8: psimple(kayit, fiilturu, mastar, cikti, o); break;
    case 9: subpresent(kayit, fiilturu, mastar, cikti, o); break;
    case 10: subpasse(kayit, auxkodu, fiilturu, mastar, cikti, o); break;
    case 11: conpresent(kayit, fiilturu, mastar, cikti, o); break;
    case 12: conpasse(kayit, auxkodu, fiilturu, mastar, cikti, o); break;
    // An unknown number clears the output, so no rows from an earlier tense remain in cikti.
    default: bosalt(cikti); break;
  }
}

}  // namespace engine
