// SPDX-License-Identifier: GPL-3.0-or-later
// Classification: suffix rules, auxiliary, verb kind, the prepared verb, and
// the reader of the model lines.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/modelsatiri.h"
#include "engine/veriler.h"
#include "yardimci.h"

namespace engine::test {
namespace {

// Each pair maps an infinitive to the model numbul must return, with -1 for no rule. A longer
// suffix wins over a shorter one it ends with: "prévoir" gets 112, but "revoir" has no rule of its
// own and falls to "voir", 37. Matching is exact on bytes, so "PARLER", "parlér" and "naitre" find
// nothing.
TEST(Numbul, FirstMatchingRuleDecides) {
  const std::vector<std::pair<const char*, int>> durumlar = {
      {"parler", 5},       {"finir", 18},     {"rendre", 51},     {"apprendre", 110},
      {"voir", 37},        {"prévoir", 112},  {"revoir", 37},     {"pourvoir", 38},
      {"émouvoir", 105},   {"promouvoir", 105}, {"naître", 63},    {"renaître", 109},
      {"reconnaître", 62}, {"repaître", 14},  {"paître", 64},     {"ir", 18},
      {"savoir", 39},      {"avoir", 0},      {"déchoir", 50},    {"échoir", 50},
      {"conduire", 80},   {"cuire", 80},     {"occlure", 103},   {"conclure", 69},
      {"rapiécer", 48},    {"dépiécer", 48},  {"envoyer", 17},    {"nettoyer", 15},
      {"", -1},            {"x", -1},         {"PARLER", -1},     {"r", -1},
      {"parlér", -1},      {"naitre", -1},    {"er", 5},
      // a longer suffix before the shorter one it ends with
      {"installer", 5},    {"aller", 21},     {"aboutir", 18},    {"sentir", 24},
      {"assortir", 18},    {"sortir", 24},    {"acheter", 116},   {"jeter", 10},
      {"cacheter", 10},    {"geler", 11},     {"appeler", 12},    {"ficeler", 12},
      {"offrir", 26},      {"assaillir", 111}, {"jaillir", 18},   {"inscrire", 78},
      {"joindre", 55},     {"luire", 101},    {"guérir", 18},     {"conquérir", 23},
      {"inventer", 5},     {"venter", 117},   {"neiger", 118},    {"enneiger", 7},
      {"apparaître", 62},  {"rompre", 113},   {"interdire", 102}, {"employer", 15},
      {"grasseyer", 5},    {"renvoyer", 17},  {"asservir", 18},   {"prévaloir", 119},
      // The weather verbs are whole words: the verbs that end like them are ordinary.
      {"contreventer", 5}, {"adventer", 5},   {"envaser", 5},     {"transvaser", 5},
      {"extravaser", 5},   {"vaser", 117},    {"embrumer", 5},    {"déneiger", 7},
      {"grêler", 117},     {"engrêler", 5},   {"reneiger", 118},  {"neigeoter", 117},
      {"grêlasser", 117},
      // The spellings taught since 1990, and the participles in -us.
      {"assoir", 136},     {"rassoir", 136},  {"sursoir", 136},   {"surseoir", 49},
      {"inclure", 103},    {"reclure", 103},  {"exclure", 69},
  };
  // The infinitive is printed with each failure so a wrong model names its verb.
  for (const auto& [mastar, model] : durumlar) EXPECT_EQ(numbul(cp(mastar)), model) << mastar;
}

// numbul stops at the first rule that matches, so a rule that can only match where an earlier rule
// already matches is dead. For example, if a rule for "oir" stood before one for "voir", "voir"
// would never be reached.
TEST(Numbul, NoRuleIsHiddenByAnEarlierOne) {
  // A rule whose suffix ends with an earlier rule's suffix could never match.
  // A whole-word rule hides only its own word.
  for (int j = 0; j < kKuralSayisi; ++j)
    for (int i = 0; i < j; ++i) {
      const std::string_view once = kuraleki(kurallar[static_cast<std::size_t>(i)]);
      const std::string_view sonra = kuraleki(kurallar[static_cast<std::size_t>(j)]);
      // An earlier suffix rule hides every later suffix ending with it; an earlier whole-word rule
      // hides only a later rule with exactly the same word.
      EXPECT_FALSE(kurallar[static_cast<std::size_t>(i)].tamkelime ? sonra == once : sonra.ends_with(once))
          << "rule " << j + 1 << " is shadowed by rule " << i + 1;
    }
  // The table holds one more entry past the counted rules, with model -1 and word "***", closing
  // the list.
  EXPECT_EQ(kurallar[kKuralSayisi].model, -1);
  EXPECT_STREQ(kurallar[kKuralSayisi].kelime, "***");
}

// The lambda below is the reference: rules tried in table order, the first match giving the model,
// and -1 if none matches.
TEST(Numbul, SameAsAScanOfTheWholeTable) {
  // numbul looks only at the rules that end like the verb; a plain scan in
  // table order must agree on every rule's word, its suffix and longer words.
  auto tarama = [](std::string_view m) {
    for (int i = 0; i < kKuralSayisi; ++i) {
      const std::string_view ek = kuraleki(kurallar[static_cast<std::size_t>(i)]);
      // A whole-word rule needs equality; any other rule needs only the suffix at the end.
      const bool tutar = kurallar[static_cast<std::size_t>(i)].tamkelime ? m == ek : m.ends_with(ek);
      if (tutar) return static_cast<int>(kurallar[static_cast<std::size_t>(i)].model);
    }
    return -1;
  };
  for (int i = 0; i < kKuralSayisi; ++i) {
    const kural& k = kurallar[static_cast<std::size_t>(i)];
    const std::string ek(kuraleki(k));
    // The probes for each rule are its word, read with strnlen bounded by the array size so an
    // unterminated word stays in bounds; its bare suffix; the suffix with "a" or "re" in front;
    // the suffix less its first letter; and that with "x" in front. This covers exact hits, longer
    // words and near misses on both sides.
    for (const std::string& m : {std::string(k.kelime, strnlen(k.kelime, sizeof k.kelime)), ek, "a" + ek, "re" + ek, ek.substr(1), "x" + ek.substr(1)})
      EXPECT_EQ(numbul(m), tarama(m)) << cp437::to_utf8(m);
  }
}

// Only whole words of the list take 'e'. "devenir" is on it, but "prévenir" and "convenir" only
// end like "venir" and take 'a', as do "revenirs", "Aller" and the unaccented "naitre". An empty
// text gives 'a'.
TEST(Auxilbul, WholeWordsOfTheEtreList) {
  const std::vector<std::pair<const char*, char>> durumlar = {
      {"aller", 'e'},   {"naître", 'e'},  {"tomber", 'e'},  {"décéder", 'e'}, {"éclore", 'e'},
      {"venir", 'e'},   {"devenir", 'e'}, {"aimer", 'a'},   {"revenirs", 'a'}, {"naitre", 'a'},
      {"", 'a'},        {"Aller", 'a'},   {"pleuvoir", 'a'}, {"être", 'a'},
      {"descendre", 'e'}, {"prévenir", 'a'}, {"convenir", 'a'},
  };
  for (const auto& [mastar, aux] : durumlar) EXPECT_EQ(auxilbul(cp(mastar)), aux) << mastar;
}

TEST(Fiilhazirla, FoldsCaseTakesOffThePronounAndClassifies) {
  // One expected result of fiilhazirla: the typed text, then the verb kind, infinitive, title,
  // model and auxiliary.
  struct durum {
    const char* yazilan;
    char tur;
    const char* mastar;
    const char* baslik;
    int model;
    char aux;
  };
  // A pronominal verb takes 'e' even when the plain verb takes 'a', as "se pleuvoir" shows, but
  // only if a model is found: "se laver les" stays 'a' with model -1. "selaver" is not split into
  // pronoun and verb. "s'" leaves an empty infinitive under the title "se ".
  const std::vector<durum> durumlar = {
      {"se laver", 'p', "laver", "se laver", 5, 'e'},
      {"s'aimer", 'p', "aimer", "s'aimer", 5, 'e'},
      {"s'habiller", 'p', "habiller", "s'habiller", 5, 'e'},
      {"se hâter", 'p', "hâter", "se hâter", 5, 'e'},
      {"se hisser", 'p', "hisser", "se hisser", 5, 'e'},
      {"s'ôter", 'p', "ôter", "s'ôter", 5, 'e'},
      {"s'asseoir", 'p', "asseoir", "s'asseoir", 47, 'e'},
      {"aller", 'n', "aller", "aller", 21, 'e'},
      {"pleuvoir", 'i', "pleuvoir", "pleuvoir", 43, 'a'},
      {"falloir", 'i', "falloir", "falloir", 44, 'a'},
      {"se pleuvoir", 'p', "pleuvoir", "se pleuvoir", 43, 'e'},
      // Capitals are folded; the title shows the folded word.
      {"Aimer", 'n', "aimer", "aimer", 5, 'a'},
      {"ALLER", 'n', "aller", "aller", 21, 'e'},
      {"Se Lever", 'p', "lever", "se lever", 2, 'e'},
      {"ÉCRIRE", 'n', "écrire", "écrire", 78, 'a'},
      {"  parler  ", 'n', "parler", "parler", 5, 'a'},
      // s'en and s'y: the particle stands in the title, not in the infinitive.
      {"s'en aller", 'p', "aller", "s'en aller", 21, 'e'},
      {"S'en Aller", 'p', "aller", "s'en aller", 21, 'e'},
      {"s'y prendre", 'p', "prendre", "s'y prendre", 110, 'e'},
      {"se rendre compte", 'p', "rendre", "se rendre compte", 51, 'e'},
      {"s'enfuir", 'p', "enfuir", "s'enfuir", 34, 'e'},
      // No single word of letters: no verb.
      {"asseoir, assoir", 'n', "asseoir, assoir", "asseoir, assoir", -1, 'a'},
      {"se laver les", 'p', "laver les", "se laver les", -1, 'a'},
      {"aimer2", 'n', "aimer2", "aimer2", -1, 'a'},
      {"-er", 'n', "-er", "-er", -1, 'a'},
      {"xyz", 'n', "xyz", "xyz", -1, 'a'},
      {"selaver", 'n', "selaver", "selaver", 5, 'a'},
      {"se ", 'n', "se", "se", -1, 'a'},
      {"s'", 'p', "", "se ", -1, 'a'},
      {"", 'n', "", "", -1, 'a'},
  };
  for (const auto& d : durumlar) {
    const hazirfiil f = fiilhazirla(cp(d.yazilan));
    EXPECT_EQ(f.fiilturu, d.tur) << d.yazilan;
    EXPECT_EQ(f.mastar, cp(d.mastar)) << d.yazilan;
    EXPECT_EQ(f.baslik, cp(d.baslik)) << d.yazilan;
    EXPECT_EQ(f.model, d.model) << d.yazilan;
    EXPECT_EQ(f.auxkodu, d.aux) << d.yazilan;
    // The record is compared with the model's record only when a model was found, and slot 8
    // serves as a sample of that slot-by-slot copy.
    if (f.model >= 0) {
      EXPECT_EQ(f.kayit[8].kokson, tablobul(f.model)[8].kokson);
    }
  }
}

// Tense 3 is the imperative; impersonal verbs and the pronominal verbs listed lack it, while
// pleuvoir keeps tenses 1, 2, 4, 5 and 12.
TEST(Fiilhazirla, OnlyAVerbOfEveryPersonHasAnImperative) {
  for (const char* v : {"aimer", "se laver", "s'en aller", "s'entre-nuire"}) EXPECT_TRUE(zamanvar(fiilhazirla(v), 3)) << v;
  for (const char* v : {"pleuvoir", "falloir", "s'agir", "se pouvoir", "s'ensuivre", "seoir"})
    EXPECT_FALSE(zamanvar(fiilhazirla(v), 3)) << v;
  for (int t : {1, 2, 4, 5, 12}) EXPECT_TRUE(zamanvar(fiilhazirla("pleuvoir"), t));
  // The same tenses are absent from "se mourir" and "gésir" yet present in "mourir", so the
  // pronoun and the verb both decide.
  for (int t : {5, 6, 7, 10, 12}) {
    EXPECT_FALSE(zamanvar(fiilhazirla("se mourir"), t));
    EXPECT_FALSE(zamanvar(fiilhazirla(cp("gésir")), t));
    EXPECT_TRUE(zamanvar(fiilhazirla("mourir"), t));
  }
  // Tense numbers outside 1 to 12 report false rather than failing.
  EXPECT_FALSE(zamanvar(fiilhazirla("aimer"), 0));
  EXPECT_FALSE(zamanvar(fiilhazirla("aimer"), 13));
}

// Any model number outside 0 to kModelSayisi - 1 gives a record whose every slot has the stem end
// "*".
TEST(Tablobul, CopiesTheRecordAndGuardsItsRange) {
  const tablo aimer = tablobul(5);
  EXPECT_EQ(aimer[0].kesim, 2);
  EXPECT_STREQ(aimer[0].kokson, "");
  EXPECT_EQ(aimer[0].ekgrup, 1);
  EXPECT_STREQ(tablobul(43)[0].kokson, "#");
  for (const int n : {-1, kModelSayisi, 1000})
    for (const dilim& d : tablobul(n)) EXPECT_STREQ(d.kokson, "*");
}

// Groups are split by " ; ". A slot is a cut, an optional stem end and "/group", and "×n" repeats
// it n times. Here the first group fills slots 0 to 4: two slots cut 4 with "èv", two cut 2 with
// nothing, one cut 4 with "èv". "2é" has no group and is the participle, slot 8. "*×3" fills 15 to
// 17.
TEST(Satircoz, ReadsTheNotation) {
  const hamsatir r = satircoz("4èv/1×2 2/1×2 4èv/1 ; 2/2×2 ; 4èver/3 ; 2é ; 4èv/4 2/4 ; 4èver/2 ; 4èv/1 2/1×2 ; *×3");
  ASSERT_EQ(r.hata, nullptr);
  EXPECT_EQ(r.dilimler[0].kesim, 4);
  EXPECT_EQ(std::string(r.dilimler[1].kokson), cp("èv"));
  EXPECT_EQ(r.dilimler[2].kesim, 2);
  EXPECT_EQ(r.dilimler[4].kokson, cp("èv"));
  EXPECT_EQ(r.dilimler[7].kokson, cp("èver"));
  EXPECT_EQ(r.dilimler[7].ekgrup, 3);
  EXPECT_EQ(r.dilimler[8].kokson, cp("é"));
  EXPECT_EQ(r.dilimler[10].ekgrup, 4);
  for (int s = 15; s < 18; ++s) EXPECT_STREQ(r.dilimler[static_cast<std::size_t>(s)].kokson, "*");
  // "x" is a letter; only "×" repeats.
  const hamsatir v = satircoz("4u/14×2 3/14×3 ; 3/2×2 ; 4udr/3 ; 3u ; 4ill/4 3/4 ; 4udr/2 ; 4ux/0 3ons/0 3ez/0 ; 3/13×3");
  ASSERT_EQ(v.hata, nullptr);
  EXPECT_STREQ(v.dilimler[12].kokson, "ux");
  EXPECT_EQ(v.dilimler[12].ekgrup, 0);
}

// By the comments below, a line needs exactly eight groups holding 5, 2, 1, 1, 2, 1, 3 and 3
// slots. Each slot needs a cut and a group, except the participle, which takes none. A repeat of
// 0, an out-of-range group such as 23, a byte outside code page 437 or trailing junk is rejected.
TEST(Satircoz, RejectsMalformedLines) {
  const std::vector<const char*> bozuk = {
      "",
      "2/1×5 ; 2/2×2 ; 0/3 ; 2é ; 2/4×2 ; 0/2 ; 2/1×3",                  // seven groups
      "2/1×4 ; 2/2×2 ; 0/3 ; 2é ; 2/4×2 ; 0/2 ; 2/1×3 ; 2/5×3",          // four slots in group 1
      "2/1×6 ; 2/2×2 ; 0/3 ; 2é ; 2/4×2 ; 0/2 ; 2/1×3 ; 2/5×3",          // six
      "2/1×5 ; 2/2×2 ; 0/3 ; 2é/1 ; 2/4×2 ; 0/2 ; 2/1×3 ; 2/5×3",        // participle with a group
      "2/1×5 ; 2/2×2 ; 0/3 ; 2é ; 2/4×2 ; 0/2 ; 2/1×3 ; 2/23×3",         // group 23
      "2/1×5 ; 2/2×2 ; 0 ; 2é ; 2/4×2 ; 0/2 ; 2/1×3 ; 2/5×3",            // no group
      "2/1×5 ; 2/2×2 ; 0/3 ; 2é ; 2/4×2 ; 0/2 ; 2/1×3 ; 2/5×3 ; 2/1",    // ninth group
      "2/1×5 ; 2/2×2 ; /3 ; 2é ; 2/4×2 ; 0/2 ; 2/1×3 ; 2/5×3",           // no cut
      "2/1×5 ; 2/2×2 ; 0€/3 ; 2é ; 2/4×2 ; 0/2 ; 2/1×3 ; 2/5×3",         // not in code page 437
      "2/1×5 ; 2/2×2 ; 0/3 ; 2é ; 2/4×0 ; 0/2 ; 2/1×3 ; 2/5×3",          // repeat 0
      "2/1×5 ; 2/2×2 ; 0/3x ; 2é ; 2/4×2 ; 0/2 ; 2/1×3 ; 2/5×3",         // junk after a slot
  };
  // A rejected line reports through a non-null hata; the test does not look at the slots.
  for (const char* satir : bozuk) EXPECT_NE(satircoz(satir).hata, nullptr) << satir;
}

}  // namespace
}  // namespace engine::test
