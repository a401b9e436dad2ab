// SPDX-License-Identifier: GPL-3.0-or-later
// Building the tenses: whole tables for the cases that exercise each rule of
// the builders, and the row operations on small fixtures.
#include <gtest/gtest.h>

#include "engine/veriler.h"
#include "yardimci.h"

namespace engine::test {
namespace {

// Tense numbers as in the menus.
enum : int { PRE = 1, IMP = 2, IMPER = 3, FUT = 4, PC = 5, PQP = 6, FA = 7, PS = 8, SUBJ = 9,
             SUBJP = 10, COND = 11, CONDP = 12 };

// One case for denetle: the verb as it would be typed, a menu tense number, and the exact rows
// expected from cekim. Rows are listed in table order with missing persons left out, so an
// impersonal tense has one row and a tense with no forms has none.
struct durum {
  const char* fiil;
  int zaman;
  satirlistesi beklenen;
};

// Compares the whole row list of each case at once. EXPECT_EQ rather than ASSERT lets every wrong
// case in a list be reported, each tagged with its verb and tense number.
void denetle(const std::vector<durum>& durumlar) {
  for (const durum& d : durumlar)
    EXPECT_EQ(cekim(d.fiil, d.zaman), d.beklenen) << d.fiil << ", tense " << d.zaman;
}

// Personal rows come in the order je, tu, il, elle, nous, vous, ils, elles. The imperative has
// only the tu, nous and vous rows, with no pronoun. Subjunctive rows carry que, which elides to
// qu' before il, elle, ils and elles.
TEST(BasitZamanlar, PronounsElisionAndEmptyStems) {
  denetle({
      {"aimer", PRE, {"j'aime", "tu aimes", "il aime", "elle aime", "nous aimons", "vous aimez", "ils aiment", "elles aiment"}},
      {"parler", SUBJ, {"que je parle", "que tu parles", "qu'il parle", "qu'elle parle", "que nous parlions",
                        "que vous parliez", "qu'ils parlent", "qu'elles parlent"}},
      // Empty stem: the stem-end gives the letter (irai), else the ending (suis).
      {"aller", FUT, {"j'irai", "tu iras", "il ira", "elle ira", "nous irons", "vous irez", "ils iront", "elles iront"}},
      {"être", PRE, {"je suis", "tu es", "il est", "elle est", "nous sommes", "vous êtes", "ils sont", "elles sont"}},
      {"haïr", PRE, {"je hais", "tu hais", "il hait", "elle hait", "nous haïssons", "vous haïssez", "ils haïssent", "elles haïssent"}},
      {"finir", COND, {"je finirais", "tu finirais", "il finirait", "elle finirait", "nous finirions", "vous finiriez",
                       "ils finiraient", "elles finiraient"}},
      {"naître", SUBJ, {"que je naisse", "que tu naisses", "qu'il naisse", "qu'elle naisse", "que nous naissions",
                        "que vous naissiez", "qu'ils naissent", "qu'elles naissent"}},
      {"aimer", IMPER, {"aime", "aimons", "aimez"}},
      {"venir", PS, {"je vins", "tu vins", "il vint", "elle vint", "nous vînmes", "vous vîntes", "ils vinrent", "elles vinrent"}},
  });
}

// Any vowel, including the accented ones, takes j'. A y or a consonant keeps "je " with its space.
TEST(BasitZamanlar, ElisionBeforeEveryVowelNeverBeforeYOrAConsonant) {
  denetle({
      {"ôter", PRE, {"j'ôte", "tu ôtes", "il ôte", "elle ôte", "nous ôtons", "vous ôtez", "ils ôtent", "elles ôtent"}},
      {"user", SUBJ, {"que j'use", "que tu uses", "qu'il use", "qu'elle use", "que nous usions", "que vous usiez",
                      "qu'ils usent", "qu'elles usent"}},
      {"yodler", PRE, {"je yodle", "tu yodles", "il yodle", "elle yodle", "nous yodlons", "vous yodlez", "ils yodlent", "elles yodlent"}},
  });
  // Only the first two characters of the first imparfait row are checked, so the stems do not need
  // to be real verbs. Plain i and o are tested along with the accented vowels, and habiter stands
  // for a mute h.
  for (const char* fiil : {"âger", "àter", "éter", "èrer", "êter", "îler", "ïler", "ûter", "iler", "oser", "habiter"})
    EXPECT_EQ(cekim(fiil, IMP).at(0).substr(0, 2), "j'") << fiil;
  // ç counts as a consonant here, like n, so neither elides.
  for (const char* fiil : {"ner", "çer"}) EXPECT_EQ(cekim(fiil, IMP).at(0).substr(0, 3), "je ") << fiil;
  // The builders never elide before a capital; verb entry folds it first.
  cekimtablo t;
  // The builder is called directly, with table 5 (the one that gives aimer at 248 and 347) and a
  // stem starting with a capital É. Nothing folds the case on this path, so the row keeps "je ".
  imparfait(tablobul(5), kNormal, cp("Éler"), t);
  EXPECT_EQ(satirlar(t).at(0).substr(0, 3), "je ");
}

TEST(BasitZamanlar, HAspireBlocksElisionHMuetElides) {
  denetle({
      {"hurler", PRE, {"je hurle", "tu hurles", "il hurle", "elle hurle", "nous hurlons", "vous hurlez", "ils hurlent", "elles hurlent"}},
      {"hacher", SUBJ, {"que je hache", "que tu haches", "qu'il hache", "qu'elle hache", "que nous hachions",
                        "que vous hachiez", "qu'ils hachent", "qu'elles hachent"}},
      {"se hâter", PRE, {"je me hâte", "tu te hâtes", "il se hâte", "elle se hâte", "nous nous hâtons", "vous vous hâtez",
                         "ils se hâtent", "elles se hâtent"}},
      {"se hisser", SUBJ, {"que je me hisse", "que tu te hisses", "qu'il se hisse", "qu'elle se hisse", "que nous nous hissions",
                           "que vous vous hissiez", "qu'ils se hissent", "qu'elles se hissent"}},
      {"s'habiller", PRE, {"je m'habille", "tu t'habilles", "il s'habille", "elle s'habille", "nous nous habillons",
                           "vous vous habillez", "ils s'habillent", "elles s'habillent"}},
      {"se hâter", PC, {"je me suis hâté", "tu t'es hâté", "il s'est hâté", "elle s'est hâtée", "nous nous sommes hâtés",
                        "vous vous êtes hâtés", "ils se sont hâtés", "elles se sont hâtées"}},
  });
  // Verbs with an aspirated h keep "je " in the futur, while verbs with a mute h at 77 elide to
  // j'.
  for (const char* fiil : {"heurter", "hausser", "haïr", "haleter", "humer", "hourdir"}) EXPECT_EQ(cekim(fiil, FUT).at(0).substr(0, 3), "je ") << fiil;
  for (const char* fiil : {"habiter", "hésiter", "honorer", "humilier", "hameçonner", "hériter"}) EXPECT_EQ(cekim(fiil, FUT).at(0).substr(0, 2), "j'") << fiil;
  // Each entry of haspireler must begin with h and give numbul a result of zero or more. The
  // failure message prints the entry through cp437::to_utf8.
  for (const std::string_view v : haspireler) {
    EXPECT_EQ(v.substr(0, 1), "h");
    EXPECT_GE(numbul(v), 0) << cp437::to_utf8(v);
  }
}

TEST(Kesme, ElidesAFinalEOnly) {
  struct d {
    const char* metin;
    const char* harf;
    const char* sonuc;
  };
  // An e-final word elides before a vowel, an accented vowel or h. Before y, a consonant or a
  // capital it gets a space instead, and so does a word that does not end in e (tu). An empty word
  // just becomes " ".
  for (const d& x : std::vector<d>{{"je", "a", "j'"},
                                   {"que je", "h", "que j'"},
                                   {"se", "é", "s'"},
                                   {"se", "ô", "s'"},
                                   {"se", "y", "se "},
                                   {"je", "b", "je "},
                                   {"tu", "a", "tu "},
                                   {"", "a", " "},
                                   {"je", "A", "je "}}) {
    std::string m = cp(x.metin);
    kesme(m, cp(x.harf)[0]);
    EXPECT_EQ(m, cp(x.sonuc)) << x.metin << " + " << x.harf;
  }
  // A NUL letter is handled like a consonant: "je" gains a space and is not elided.
  std::string m = "je";
  kesme(m, '\0');
  EXPECT_EQ(m, "je ");
}

// In the imperative the pronoun comes after the verb with a hyphen, and tu's te becomes toi.
// Before a vowel, je me becomes je m' and the third-person se becomes s'.
TEST(Pronominal, ReflexivePronounsInEveryPersonAndMood) {
  denetle({
      {"se laver", PRE, {"je me lave", "tu te laves", "il se lave", "elle se lave", "nous nous lavons", "vous vous lavez",
                         "ils se lavent", "elles se lavent"}},
      {"se laver", SUBJ, {"que je me lave", "que tu te laves", "qu'il se lave", "qu'elle se lave", "que nous nous lavions",
                          "que vous vous laviez", "qu'ils se lavent", "qu'elles se lavent"}},
      {"se laver", IMPER, {"lave-toi", "lavons-nous", "lavez-vous"}},
      {"s'asseoir", PRE, {"je m'assieds", "tu t'assieds", "il s'assied", "elle s'assied", "nous nous asseyons",
                          "vous vous asseyez", "ils s'asseyent", "elles s'asseyent"}},
      {"s'asseoir", SUBJ, {"que je m'asseye", "que tu t'asseyes", "qu'il s'asseye", "qu'elle s'asseye", "que nous nous asseyions",
                           "que vous vous asseyiez", "qu'ils s'asseyent", "qu'elles s'asseyent"}},
      {"s'habiller", FUT, {"je m'habillerai", "tu t'habilleras", "il s'habillera", "elle s'habillera", "nous nous habillerons",
                           "vous vous habillerez", "ils s'habilleront", "elles s'habilleront"}},
      // Missing rows stay missing through the rewriting.
      {"se clore", PRE, {"je me clos", "tu te clos", "il se clôt", "elle se clôt", "ils se closent", "elles se closent"}},
      {"se clore", IMPER, {"clos-toi"}},
      {"se paître", IMPER, {"pais-toi", "paissons-nous", "paissez-vous"}},
  });
}

// Each tense, simple or compound, keeps only "il". The imperative has no il row, so it comes out
// empty.
TEST(Impersonal, OnlyTheIlRowRemains) {
  denetle({
      {"pleuvoir", PRE, {"il pleut"}},
      {"pleuvoir", IMP, {"il pleuvait"}},
      {"pleuvoir", SUBJ, {"qu'il pleuve"}},
      {"pleuvoir", PS, {"il plut"}},
      {"pleuvoir", IMPER, {}},
      {"falloir", COND, {"il faudrait"}},
      {"pleuvoir", PC, {"il a plu"}},
      {"pleuvoir", PQP, {"il avait plu"}},
      {"pleuvoir", FA, {"il aura plu"}},
      {"pleuvoir", SUBJP, {"qu'il ait plu"}},
      {"pleuvoir", CONDP, {"il aurait plu"}},
  });
}

// s'ensuivre keeps all four third-person rows, while s'agir and se pouvoir keep only il. In the
// compound tenses the pronominal forms switch to être, and the subjunctive passé turns s' back
// into se before soit.
TEST(Impersonal, PronominalImpersonalVerbsHaveTheirThirdPersonsOnly) {
  denetle({
      {"s'agir", PRE, {"il s'agit"}},
      {"s'agir", IMP, {"il s'agissait"}},
      {"s'agir", IMPER, {}},
      {"s'agir", FUT, {"il s'agira"}},
      {"s'agir", PC, {"il s'est agi"}},
      {"s'agir", PQP, {"il s'était agi"}},
      {"s'agir", PS, {"il s'agit"}},
      {"s'agir", SUBJ, {"qu'il s'agisse"}},
      {"s'agir", SUBJP, {"qu'il se soit agi"}},
      {"s'agir", CONDP, {"il se serait agi"}},
      {"se pouvoir", PRE, {"il se peut"}},
      {"se pouvoir", SUBJ, {"qu'il se puisse"}},
      {"se pouvoir", PC, {"il s'est pu"}},
      {"se pouvoir", IMPER, {}},
      {"s'ensuivre", PRE, {"il s'ensuit", "elle s'ensuit", "ils s'ensuivent", "elles s'ensuivent"}},
      {"s'ensuivre", IMP, {"il s'ensuivait", "elle s'ensuivait", "ils s'ensuivaient", "elles s'ensuivaient"}},
      {"s'ensuivre", PS, {"il s'ensuivit", "elle s'ensuivit", "ils s'ensuivirent", "elles s'ensuivirent"}},
      {"s'ensuivre", SUBJ, {"qu'il s'ensuive", "qu'elle s'ensuive", "qu'ils s'ensuivent", "qu'elles s'ensuivent"}},
      {"s'ensuivre", PC, {"il s'est ensuivi", "elle s'est ensuivie", "ils se sont ensuivis", "elles se sont ensuivies"}},
      {"s'ensuivre", IMPER, {}},
      // An impersonal model stays impersonal with the pronoun.
      {"s'en falloir", PRE, {"il s'en faut"}},
      {"s'en falloir", PC, {"il s'en est fallu"}},
      {"se pleuvoir", IMP, {"il se pleuvait"}},
      {"se pleuvoir", IMPER, {}},
  });
}

TEST(Defective, MissingFormsAndTenses) {
  denetle({
      {"clore", PRE, {"je clos", "tu clos", "il clôt", "elle clôt", "ils closent", "elles closent"}},
      {"clore", IMP, {}},
      {"clore", PS, {}},
      {"clore", IMPER, {"clos"}},
      {"paître", IMPER, {"pais", "paissons", "paissez"}},
      {"gésir", FUT, {}},
      {"gésir", COND, {}},
      {"gésir", PRE, {"je gis", "tu gis", "il gît", "elle gît", "nous gisons", "vous gisez", "ils gisent", "elles gisent"}},
      {"pouvoir", IMPER, {}},
      {"faillir", PRE, {}},
      {"faillir", PC, {"j'ai failli", "tu as failli", "il a failli", "elle a failli", "nous avons failli", "vous avez failli",
                       "ils ont failli", "elles ont failli"}},
  });
  // gésir and se paître have simple-tense rows above, yet every compound tense returns nothing for
  // them.
  for (const int t : {PC, PQP, FA, SUBJP, CONDP}) {
    EXPECT_TRUE(cekim("gésir", t).empty()) << t;
    EXPECT_TRUE(cekim("renaître", t).empty()) << t;
    EXPECT_TRUE(cekim("se paître", t).empty()) << t;
  }
}

// The missing passé simple carries over to extraire. The present of traire is still built, so the
// gap applies to one tense only.
TEST(Defective, TraireHasNoPasseSimple) {
  EXPECT_TRUE(cekim("traire", PS).empty());
  EXPECT_TRUE(cekim("extraire", PS).empty());
  EXPECT_EQ(cekim("traire", PRE).at(0), "je trais");
}

// With être the participle takes e for elle, s for nous, vous and ils, and es for elles. With
// avoir it never changes.
TEST(Bilesik, AuxiliaryAndAgreement) {
  denetle({
      {"aimer", PC, {"j'ai aimé", "tu as aimé", "il a aimé", "elle a aimé", "nous avons aimé", "vous avez aimé",
                     "ils ont aimé", "elles ont aimé"}},
      {"aimer", PQP, {"j'avais aimé", "tu avais aimé", "il avait aimé", "elle avait aimé", "nous avions aimé",
                      "vous aviez aimé", "ils avaient aimé", "elles avaient aimé"}},
      {"aimer", SUBJP, {"que j'aie aimé", "que tu aies aimé", "qu'il ait aimé", "qu'elle ait aimé", "que nous ayons aimé",
                        "que vous ayez aimé", "qu'ils aient aimé", "qu'elles aient aimé"}},
      {"aller", PC, {"je suis allé", "tu es allé", "il est allé", "elle est allée", "nous sommes allés", "vous êtes allés",
                     "ils sont allés", "elles sont allées"}},
      {"aller", FA, {"je serai allé", "tu seras allé", "il sera allé", "elle sera allée", "nous serons allés",
                     "vous serez allés", "ils seront allés", "elles seront allées"}},
      {"tomber", CONDP, {"je serais tombé", "tu serais tombé", "il serait tombé", "elle serait tombée", "nous serions tombés",
                         "vous seriez tombés", "ils seraient tombés", "elles seraient tombées"}},
  });
  // être itself takes avoir, while naître takes être. Row 3 is elle, so it gets the feminine
  // participle.
  EXPECT_EQ(cekim("être", PC).at(0), "j'ai été");
  EXPECT_EQ(cekim("naître", PC).at(3), "elle est née");
}

TEST(Bilesik, PronominalUsesEtre) {
  denetle({
      {"se laver", PC, {"je me suis lavé", "tu t'es lavé", "il s'est lavé", "elle s'est lavée", "nous nous sommes lavés",
                        "vous vous êtes lavés", "ils se sont lavés", "elles se sont lavées"}},
      {"se laver", PQP, {"je m'étais lavé", "tu t'étais lavé", "il s'était lavé", "elle s'était lavée",
                         "nous nous étions lavés", "vous vous étiez lavés", "ils s'étaient lavés", "elles s'étaient lavées"}},
      {"se laver", SUBJP, {"que je me sois lavé", "que tu te sois lavé", "qu'il se soit lavé", "qu'elle se soit lavée",
                           "que nous nous soyons lavés", "que vous vous soyez lavés", "qu'ils se soient lavés",
                           "qu'elles se soient lavées"}},
  });
}

// A participle already ending in s gains nothing for the plural. It gains e or es for the
// feminine.
TEST(Bilesik, ParticipleEndingInSTakesNoSecondS) {
  denetle({
      {"s'asseoir", PC, {"je me suis assis", "tu t'es assis", "il s'est assis", "elle s'est assise", "nous nous sommes assis",
                         "vous vous êtes assis", "ils se sont assis", "elles se sont assises"}},
      {"se mettre", SUBJP, {"que je me sois mis", "que tu te sois mis", "qu'il se soit mis", "qu'elle se soit mise",
                            "que nous nous soyons mis", "que vous vous soyez mis", "qu'ils se soient mis",
                            "qu'elles se soient mises"}},
  });
  EXPECT_EQ(cekim("se prendre", PC).at(6), "ils se sont pris");
  EXPECT_EQ(cekim("se clore", PQP).at(4), "nous nous étions clos");
  // With avoir nothing is added at all.
  EXPECT_EQ(cekim("mettre", PC).at(7), "elles ont mis");
}

TEST(Bilesik, ToleratesOddArguments) {
  // Table 5 is the table that yields aimer's forms elsewhere in these tests.
  const tablo aimer = tablobul(5);
  cekimtablo t;
  // Row 0 is filled with 'x' first, so any row count above zero would mean the builder had left
  // old content in place.
  t[0].fill('x');
  // The numbers cover out-of-range values and the simple tenses 1, 4, 8 and 11. bilesikcekim
  // yields zero rows for every one of them.
  for (const int zaman : {-2, 0, 1, 4, 8, 11, 13, 100}) {
    bilesikcekim(zaman, aimer, 'a', 'n', "aimer", t);
    EXPECT_EQ(satirsayisi(t), 0) << zaman;
  }
  // Tense 7 is the futur antérieur, and row 7 is elles.
  bilesikcekim(7, aimer, 'z', 'q', "aimer", t);   // unknown codes act as avoir and 'n'
  EXPECT_EQ(satirlar(t).at(7), "elles auront aimé");
}

// --- row operations on fixtures --------------------------------------------------

cekimtablo tablokur(const std::vector<const char*>& satirlar) {
  // Value-initialising zeroes every byte. The copy adds no terminator, so each row relies on this
  // zero fill. Callers pass at most one string per row, each shorter than the row width.
  cekimtablo t{};
  for (std::size_t r = 0; r < satirlar.size(); ++r) {
    const std::string s = cp(satirlar[r]);
    std::copy(s.begin(), s.end(), t[r].begin());
  }
  return t;
}

// In the kisi array, each row records which person it stands for, 0 for je through 7 for elles.
// Rows past the row count hold -1.
TEST(Satirlar, EachRowKeepsThePersonItStandsFor) {
  // Tables that lack persons have them at other rows than their number.
  struct kisidurumu {
    const char* fiil;
    int zaman;
    std::vector<int> kisiler;   // 0..7: je .. elles
  };
  // s'entraider has only the plural persons, so its imperative keeps just nous and vous (4, 5).
  // seoir and the pronominal impersonal s'ensuivre keep the four third persons.
  const kisidurumu durumlar[] = {
      {"parler", PRE, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"pleuvoir", IMP, {2}},
      {"seoir", PRE, {2, 3, 6, 7}},
      {"s'ensuivre", PC, {2, 3, 6, 7}},
      {"s'entraider", PRE, {4, 5, 6, 7}},
      {"s'entraider", SUBJP, {4, 5, 6, 7}},
      {"parler", IMPER, {1, 4, 5}},
      {"s'entraider", IMPER, {4, 5}},
      {"clore", PRE, {0, 1, 2, 3, 6, 7}},
      {"clore", IMPER, {1}},
  };
  for (const kisidurumu& d : durumlar) {
    cekimtablo t;
    // The table is built the way cekim builds it, with fiilhazirla preparing the typed verb and
    // zamankur dispatching on the tense number.
    zamankur(d.zaman, fiilhazirla(cp(d.fiil)), t);
    const int n = satirsayisi(t);
    std::vector<int> kisiler;
    for (int r = 0; r < n; ++r) kisiler.push_back(t.kisi[static_cast<std::size_t>(r)]);
    EXPECT_EQ(kisiler, d.kisiler) << d.fiil << ", tense " << d.zaman;
    for (int r = n; r < kKisiSayisi; ++r) EXPECT_EQ(t.kisi[static_cast<std::size_t>(r)], -1) << d.fiil;
  }
}

// sikistir moves non-empty rows up in their original order. For example, b, e and h at rows 1, 4
// and 7 end up at rows 0, 1 and 2.
TEST(Satirlar, CompactionKeepsOrder) {
  cekimtablo t = tablokur({"", "b", "", "", "e", "", "", "h"});
  sikistir(t);
  EXPECT_EQ(satirlar(t), (satirlistesi{"b", "e", "h"}));
  EXPECT_EQ(satirsayisi(t), 3);
  // An all-empty table stays at zero rows and zero width.
  cekimtablo bos{};
  sikistir(bos);
  EXPECT_EQ(satirsayisi(bos), 0);
  EXPECT_EQ(enuzunsatir(bos), 0);
}

// The count does not stop at the first empty row. Row 7 ("ab") is still counted after four empty
// rows, which gives 3. The width, 4, comes from "abcd" at row 2.
TEST(Satirlar, CountAndWidthReadAllEightRows) {
  const cekimtablo t = tablokur({"a", "", "abcd", "", "", "", "", "ab"});
  EXPECT_EQ(satirsayisi(t), 3);
  EXPECT_EQ(enuzunsatir(t), 4);
}

// kisisiz keeps only row 2, the il row. When that row is empty, as in u, the result has no rows,
// even though the elle row is filled.
TEST(Satirlar, ImpersonalRewritingKeepsTheIlRow) {
  cekimtablo t = tablokur({"je x", "tu x", "il x", "elle x", "nous x", "vous x", "ils x", "elles x"});
  kisisiz(t);
  EXPECT_EQ(satirlar(t), (satirlistesi{"il x"}));
  cekimtablo u = tablokur({"je x", "tu x", "", "elle x"});
  kisisiz(u);
  EXPECT_EQ(satirsayisi(u), 0);
}

TEST(Satirlar, PronominalRewritingOnFixtures) {
  // donuslu puts the matching reflexive pronoun after the subject. j' becomes "je m'" before a
  // vowel, and se becomes s' for ils and elles. Empty rows stay empty.
  cekimtablo t = tablokur({"j'ouvre", "tu ouvres", "", "", "nous ouvrons", "", "ils ouvrent", "elles ouvrent"});
  donuslu(t);
  EXPECT_EQ(t[0].data(), std::string("je m'ouvre"));
  EXPECT_EQ(t[1].data(), std::string("tu t'ouvres"));
  EXPECT_EQ(t[2][0], '\0');
  EXPECT_EQ(t[4].data(), std::string("nous nous ouvrons"));
  EXPECT_EQ(t[6].data(), std::string("ils s'ouvrent"));
  EXPECT_EQ(t[7].data(), std::string("elles s'ouvrent"));
  // donusluque does the same on rows that begin with que or qu'. The seven strings leave row 7
  // zeroed.
  cekimtablo q = tablokur({"que je lave", "", "qu'il ouvre", "qu'elle ouvre", "", "que vous laviez", "qu'ils lavent"});
  donusluque(q);
  EXPECT_EQ(q[0].data(), std::string("que je me lave"));
  EXPECT_EQ(q[2].data(), std::string("qu'il s'ouvre"));
  EXPECT_EQ(q[3].data(), std::string("qu'elle s'ouvre"));
  EXPECT_EQ(q[5].data(), std::string("que vous vous laviez"));
  EXPECT_EQ(q[6].data(), std::string("qu'ils se lavent"));
}

TEST(Satirlar, BuildersEmptyTheTableFirst) {
  cekimtablo t;
  // Every byte of every row is set to 0x7f. The check that follows then fails if the builder
  // leaves any row, or any byte past a terminator, unwritten.
  for (auto& s : t) s.fill('\x7f');
  imperatif(tablobul(5), 'n', "aimer", t);
  EXPECT_EQ(satirlar(t), (satirlistesi{"aime", "aimons", "aimez"}));
  for (std::size_t r = 0; r < t.size(); ++r)
    for (char c : t[r]) ASSERT_NE(c, '\x7f') << "row " << r;
}

// --- the tense list -------------------------------------------------------------

TEST(Zamanlar, TitlesBuildersAndScreenOrder) {
  // Titles are in plain ASCII capitals, without accents.
  const std::vector<std::pair<int, const char*>> basliklar = {
      {1, "PRESENT"},          {2, "IMPARFAIT"},          {3, "IMPERATIF"},        {4, "FUTUR SIMPLE"},
      {5, "PASSE COMPOSE"},    {6, "PLUS-QUE-PARFAIT"},   {7, "FUTUR ANTERIEUR"},  {8, "PASSE SIMPLE"},
      {9, "SUBJONCTIF PRESENT"}, {10, "SUBJONCTIF PASSE"}, {11, "CONDITIONNEL PRESENT"}, {12, "CONDITIONNEL PASSE"}};
  for (const auto& [t, baslik] : basliklar) EXPECT_STREQ(zamanbasligi(t), baslik);
  // Numbers outside 1 to 12 get an empty title rather than failing.
  EXPECT_STREQ(zamanbasligi(0), "");
  EXPECT_STREQ(zamanbasligi(13), "");
  // yardimcili is true only for the compound tenses: 5, 6, 7, 10 and 12.
  for (int t = 1; t <= kZamanSayisi; ++t)
    EXPECT_EQ(yardimcili(t), t == 5 || t == 6 || t == 7 || t == 10 || t == 12) << t;
  // Each number reaches its own builder: the first form tells the tense.
  const std::vector<std::pair<int, const char*>> ilk = {
      {1, "je chante"},           {2, "je chantais"},        {3, "chante"},             {4, "je chanterai"},
      {5, "j'ai chanté"},         {6, "j'avais chanté"},     {7, "j'aurai chanté"},     {8, "je chantai"},
      {9, "que je chante"},       {10, "que j'aie chanté"},  {11, "je chanterais"},     {12, "j'aurais chanté"}};
  for (const auto& [t, form] : ilk) EXPECT_EQ(cekim("chanter", t).at(0), form) << t;
  // Numbers outside the menu range build no rows at all.
  EXPECT_TRUE(cekim("chanter", 0).empty());
  EXPECT_TRUE(cekim("chanter", 13).empty());
  // On screen, the conditionnel présent and the passé simple come between the futur and the
  // subjonctif présent. The compound tenses follow, in the order 5, 6, 7, 10, 12.
  EXPECT_EQ(kEkranSirasi, (std::array<int, 12>{1, 2, 3, 4, 11, 8, 9, 5, 6, 7, 10, 12}));
}

}  // namespace
}  // namespace engine::test
