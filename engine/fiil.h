// SPDX-License-Identifier: GPL-3.0-or-later
// The one entry for a typed verb: from the text as the learner typed it to a
// verb the tense builders take.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace engine {

struct hazirfiil {
  std::string mastar;     // the infinitive alone, in lower case: "aller" for "S'en aller"
  char fiilturu;          // kNormal, kPronominal or kImpersonal
  std::string baslik;     // the verb as its title shows it: "se laver", "s'en aller"
  int model;              // -1: not taken for a French verb
  char auxkodu;
  tablo kayit;            // valid when model >= 0
  std::string parcacik;   // "en" or "y" of s'en aller, s'y prendre
  std::string tamlayan;   // the word after the verb: se rendre compte
  fiilozellik ozellik;    // what the builders read; zamankur adds the two texts above
  // The other auxiliary, which French takes in another use of the verb (j'ai
  // sorti la voiture beside je suis sorti); 0 when there is none.
  char obiryardimci = 0;
  // A verb that exists only as a pronominal verb, typed without its "se"
  // (évanouir): model -1, and `baslik` is the verb it stands for
  // ("s'évanouir").
  bool yalnizdonuslu = false;
};

// Folds the text to lower case, takes off "se ", "s'" and the "en" or "y"
// of a pronominal verb, and classifies the rest. A pronominal verb is kind
// 'p'; a verb whose model is marked impersonal is 'i'; any other is 'n'. A
// text that is no single word of letters (and inner hyphens) has model -1,
// and so has a verb that exists only with "se", typed without it.
hazirfiil fiilhazirla(std::string_view yazilan);

// Whether tense t (1..12) exists for the verb, i.e. has a form: a verb that
// has only the third persons (il pleut, il s'agit, il sied) has no
// impératif, a verb without a participle (gésir) or compound tenses (se
// mourir) none of those, choir no subjonctif présent.
bool zamanvar(const hazirfiil& f, int t);
// Whether the verb has a form in any tense; ester, quérir and ravoir have
// only their infinitive.
bool cekimvar(const hazirfiil& f);

// When the verb takes the other auxiliary too: in which use, with an
// example, in Turkish (at most kYardimciNotuBoyu characters); else "".
std::string_view yardimcinotu(const hazirfiil& f);

// Builds tense t (1..12) of the verb; any other number leaves the table empty.
void zamankur(int t, const hazirfiil& f, cekimtablo& cikti);

// What the builders read of the verb, its texts viewed in `f`: for a builder
// called on another model record (a variant) with this verb.
fiilozellik ozellikler(const hazirfiil& f);

}  // namespace engine
