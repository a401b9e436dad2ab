// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's linguistic data besides the model table: the suffix rules, the
// verbs conjugated with être, the ending groups and the auxiliary forms.
// Everything is code page 437 text with static storage.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/cp437.h"
#include "engine/engine.h"
#include "engine/modeller.h"

namespace engine {

using namespace cp437::literals;

// --- suffix rules --------------------------------------------------------------

// A rule: a verb whose last `uzunluk` letters equal the last `uzunluk` letters
// of `kelime` belongs to model `model`. Several words are carriers only
// ("aécer" for the suffix "écer"). The end record has model -1, length -1 and
// the word "***".
struct kural {
  std::int16_t model;
  char kelime[15];
  std::int16_t uzunluk;
  bool tamkelime = false;   // the verb must be the word itself, not end with it
};

inline constexpr int kKuralSayisi = 223;

// Each rule names its model by the model's verb (modelno, UTF-8), so that a
// misspelt name stops the build; the table holds the number all the same.
namespace detay {
consteval kural kuralyap(std::string_view model, std::string_view kelime, int uzunluk) {
  kural k{};
  k.model = static_cast<std::int16_t>(modelno(model));
  k.uzunluk = static_cast<std::int16_t>(uzunluk);
  if (kelime.size() > 14 || uzunluk < 1 || static_cast<std::size_t>(uzunluk) > kelime.size())
    throw "rule word longer than its field or shorter than its suffix";
  for (std::size_t i = 0; i < kelime.size(); ++i) k.kelime[i] = kelime[i];
  return k;
}
// A rule for one verb alone: "venter" is impersonal, contreventer is not.
consteval kural kelimekurali(std::string_view model, std::string_view kelime) {
  kural k = kuralyap(model, kelime, static_cast<int>(kelime.size()));
  k.tamkelime = true;
  return k;
}
// The end record.
consteval kural sonkayit() { return {-1, {'*', '*', '*'}, -1}; }
}  // namespace detay

// First match wins, so a longer suffix stands before every shorter one it ends
// with, and the general "dre", "er", "ir" come last.
inline constexpr std::array<kural, kKuralSayisi + 1> kurallar = [] {
  using detay::kelimekurali;
  using detay::kuralyap;
  using detay::sonkayit;
  return std::array<kural, kKuralSayisi + 1>{{
      kuralyap("ravoir", "ravoir", 6),               //   1
      kuralyap("savoir", "savoir", 6),               //   2
      kuralyap("avoir", "avoir", 5),                 //   3
      kuralyap("être", "être"_cp, 4),                //   4
      kuralyap("gésir", "gésir"_cp, 5),              //   5
      kuralyap("haïr", "haïr"_cp, 4),                //   6
      kuralyap("taire", "taire", 5),                 //   7
      kuralyap("aimer", "baller", 6),                //   8
      kuralyap("aimer", "daller", 6),                //   9
      kuralyap("aimer", "taller", 6),                //  10
      kuralyap("aimer", "raller", 6),                //  11
      kuralyap("aller", "aller", 5),                 //  12
      kuralyap("vêtir", "vêtir"_cp, 5),              //  13
      kuralyap("cueillir", "cueillir", 8),           //  14
      kuralyap("assaillir", "défaillir"_cp, 9),      //  15
      kuralyap("faillir", "faillir", 7),             //  16
      kuralyap("bouillir", "bouillir", 8),           //  17
      kuralyap("finir", "jaillir", 7),               //  18
      kuralyap("assaillir", "ssaillir", 8),          //  19
      kuralyap("finir", "saillir", 7),               //  20
      kuralyap("assaillir", "aillir", 6),            //  21
      kuralyap("couvrir", "offrir", 4),              //  22
      kuralyap("dormir", "dormir", 6),               //  23
      kuralyap("courir", "courir", 6),               //  24
      kuralyap("mourir", "mourir", 6),               //  25
      kuralyap("finir", "asservir", 8),              //  26
      kuralyap("servir", "servir", 6),               //  27
      kuralyap("fuir", "fuir", 4),                   //  28
      kuralyap("ouïr", "ouïr"_cp, 4),                //  29
      kuralyap("pourvoir", "pourvoir", 8),           //  30
      kuralyap("devoir", "devoir", 6),               //  31
      kuralyap("pouvoir", "pouvoir", 7),             //  32
      kuralyap("émouvoir", "émouvoir"_cp, 8),        //  33
      kuralyap("émouvoir", "promouvoir", 10),        //  34
      kuralyap("mouvoir", "mouvoir", 7),             //  35
      kuralyap("pleuvoir", "pleuvoir", 8),           //  36
      kuralyap("falloir", "falloir", 7),             //  37
      kuralyap("prévaloir", "prévaloir"_cp, 9),      //  38
      kuralyap("valoir", "valoir", 6),               //  39
      kuralyap("vouloir", "vouloir", 7),             //  40
      kuralyap("asseoir", "asseoir", 7),             //  41
      kuralyap("assoir", "assoir", 6),               //  42 assoir, rassoir: spelt as in schools since 1990
      kuralyap("assoir", "sursoir", 7),              //  43
      kuralyap("surseoir", "surseoir", 8),           //  44
      kuralyap("foutre", "foutre", 6),               //  45
      kuralyap("fiche", "fiche", 5),                 //  46
      kuralyap("sourdre", "sourdre", 7),             //  47
      kuralyap("seoir", "seoir", 5),                 //  48
      kuralyap("chaloir", "chaloir", 7),             //  49
      kuralyap("amuïr", "amuïr"_cp, 5),              //  50
      kuralyap("finir", "épaissir"_cp, 6),           //  51
      kuralyap("férir", "issir", 5),                 //  52
      kuralyap("rassir", "rassir", 6),               //  53
      kuralyap("occire", "forclore", 8),             //  54
      kuralyap("battre", "battre", 5),               //  55
      kuralyap("plaire", "plaire", 6),               //  56
      kuralyap("renaître", "renaître"_cp, 8),        //  57
      kuralyap("connaître", "connaître"_cp, 7),      //  58
      kuralyap("naître", "naître"_cp, 6),            //  59
      kuralyap("repaître", "repaître"_cp, 8),        //  60
      kuralyap("paître", "paître"_cp, 6),            //  61
      kuralyap("connaître", "paraître"_cp, 7),       //  62
      kuralyap("ravoir", "accroire", 8),             //  63
      kuralyap("croire", "croire", 6),               //  64
      kuralyap("boire", "boire", 5),                 //  65
      kuralyap("enclore", "enclore", 7),             //  66
      kuralyap("clore", "clore", 5),                 //  67
      kuralyap("coudre", "coudre", 6),               //  68
      kuralyap("moudre", "moudre", 6),               //  69
      kuralyap("ensuivre", "ensuivre", 8),           //  70
      kuralyap("suivre", "suivre", 6),               //  71
      kuralyap("vivre", "vivre", 5),                 //  72
      kuralyap("occire", "occire", 6),               //  73
      kuralyap("frire", "frire", 5),                 //  74
      kuralyap("lire", "lire", 4),                   //  75
      kuralyap("écrire", "inscrire", 6),             //  76
      kuralyap("écrire", "écrire"_cp, 6),            //  77
      kuralyap("rire", "rire", 4),                   //  78
      kuralyap("confire", "confire", 7),             //  79
      kuralyap("suffire", "suffire", 7),             //  80
      kuralyap("occlure", "occlure", 7),             //  81
      kuralyap("maudire", "maudire", 7),             //  82
      kuralyap("décroître", "accroître"_cp, 9),      //  83
      kuralyap("décroître", "décroître"_cp, 9),      //  84
      kuralyap("prendre", "prendre", 7),             //  85
      kuralyap("prédire", "contredire", 10),         //  86
      kuralyap("prédire", "interdire", 9),           //  87
      kuralyap("prédire", "médire"_cp, 5),           //  88
      kuralyap("dire", "dire", 4),                   //  89
      kuralyap("envoyer", "envoyer", 7),             //  90
      kuralyap("rapiécer", "rapiécer"_cp, 6),        //  91
      kuralyap("mettre", "mettre", 6),               //  92
      kuralyap("rompre", "rompre", 6),               //  93
      kuralyap("vaincre", "vaincre", 7),             //  94
      kuralyap("traire", "traire", 5),               //  95
      kuralyap("forfaire", "forfaire", 8),           //  96
      kuralyap("stupéfaire", "stupéfaire"_cp, 10),   //  97
      kuralyap("faire", "faire", 5),                 //  98
      kuralyap("cuire", "cuire", 5),                 //  99
      kuralyap("dépecer", "dépecer"_cp, 4),          // 100
      kuralyap("-écer", "aécer"_cp, 4),              // 101
      kuralyap("-ébrer", "aébrer"_cp, 5),            // 102
      kuralyap("-écher", "aécher"_cp, 5),            // 103
      kuralyap("-écrer", "aécrer"_cp, 5),            // 104
      kuralyap("-égler", "aégler"_cp, 5),            // 105
      kuralyap("-égner", "aégner"_cp, 5),            // 106
      kuralyap("-égrer", "aégrer"_cp, 5),            // 107
      kuralyap("-éguer", "aéguer"_cp, 5),            // 108
      kuralyap("-émer", "aémer"_cp, 4),              // 109
      kuralyap("-éner", "aéner"_cp, 4),              // 110
      kuralyap("-éser", "aéser"_cp, 4),              // 111
      kuralyap("-étrer", "aétrer"_cp, 5),            // 112
      kuralyap("-équer", "aéquer"_cp, 5),            // 113
      kuralyap("-évrer", "aévrer"_cp, 5),            // 114
      kuralyap("-éler", "aéler"_cp, 4),              // 115
      kuralyap("-éper", "aéper"_cp, 4),              // 116
      kuralyap("galéjer", "galéjer"_cp, 4),          // 117
      kuralyap("circoncire", "circoncire", 6),       // 118
      kuralyap("-eper", "aeper", 4),                 // 119
      kuralyap("-evrer", "aevrer", 5),               // 120
      kuralyap("jeter", "cacheter", 8),              // 121
      kuralyap("jeter", "tacheter", 8),              // 122
      kuralyap("acheter", "acheter", 7),             // 123
      kuralyap("acheter", "corseter", 8),            // 124
      kuralyap("acheter", "crocheter", 9),           // 125
      kuralyap("acheter", "fureter", 7),             // 126
      kuralyap("acheter", "haleter", 7),             // 127
      kelimekurali("venter", "venter"),              // 128
      kelimekurali("venter", "vaser"),               // 129
      kelimekurali("venter", "brumer"),              // 130
      kelimekurali("neiger", "neiger"),              // 131
      kelimekurali("venter", "brouillasser"),        // 132
      kelimekurali("venter", "bruiner"),             // 133
      kelimekurali("venter", "brumasser"),           // 134
      kelimekurali("venter", "crachiner"),           // 135
      kelimekurali("neiger", "déluger"_cp),          // 136
      kelimekurali("venter", "floconner"),           // 137
      kelimekurali("venter", "frimasser"),           // 138
      kelimekurali("venter", "grêler"_cp),           // 139
      kelimekurali("venter", "mouillasser"),         // 140
      kelimekurali("venter", "pleuvasser"),          // 141
      kelimekurali("venter", "pleuviner"),           // 142
      kelimekurali("venter", "pleuvoter"),           // 143
      kelimekurali("venter", "pluvioter"),           // 144
      kelimekurali("neiger", "reneiger"),            // 145
      kelimekurali("venter", "neigeoter"),           // 146
      kelimekurali("venter", "grêlasser"_cp),        // 147
      kelimekurali("venter", "pluviner"),            // 148
      kelimekurali("verglacer", "verglacer"),        // 149
      kelimekurali("apparoir", "apparoir"),          // 150
      kelimekurali("ravoir", "ester"),               // 151 ester (en justice): the infinitive alone
      kelimekurali("choir", "choir"),                // 152
      kuralyap("liserer", "liserer", 7),             // 153
      kuralyap("lever", "lever", 4),                 // 154
      kuralyap("semer", "semer", 4),                 // 155
      kuralyap("amener", "amener", 4),               // 156
      kuralyap("peser", "peser", 4),                 // 157
      kuralyap("céder", "céder"_cp, 4),              // 158
      kuralyap("jeter", "jeter", 4),                 // 159
      kuralyap("déchoir", "déchoir"_cp, 4),          // 160
      kuralyap("absoudre", "dissoudre", 9),          // 161
      kuralyap("absoudre", "absoudre", 8),           // 162
      kuralyap("occlure", "inclure", 7),             // 163 inclus, incluse
      kuralyap("occlure", "reclure", 7),             // 164 reclus, recluse
      kuralyap("conclure", "conclure", 4),           // 165
      kuralyap("espérer", "espérer"_cp, 4),          // 166
      kuralyap("répéter", "répéter"_cp, 4),          // 167
      kuralyap("peindre", "joindre", 6),             // 168
      kuralyap("craindre", "craindre", 6),           // 169
      kuralyap("peindre", "peindre", 6),             // 170
      kuralyap("croître", "croître"_cp, 5),          // 171
      kuralyap("voir", "revoir", 6),                 // 172
      kuralyap("prévoir", "prévoir"_cp, 7),          // 173
      kuralyap("recevoir", "recevoir", 5),           // 174
      kuralyap("finir", "appauvrir", 6),             // 175
      kuralyap("couvrir", "couvrir", 4),             // 176
      kuralyap("acquérir", "cquérir"_cp, 7),         // 177
      kuralyap("acquérir", "nquérir"_cp, 7),         // 178
      kuralyap("acquérir", "equérir"_cp, 7),         // 179
      kuralyap("ravoir", "quérir"_cp, 6),            // 180
      kuralyap("férir", "férir"_cp, 5),              // 181
      kuralyap("finir", "aérir"_cp, 4),              // 182
      kuralyap("ravoir", "avenir", 6),               // 183
      kuralyap("tenir", "tenir", 4),                 // 184
      kuralyap("aimer", "capeyer", 4),               // 185
      kuralyap("payer", "payer", 3),                 // 186
      kuralyap("-éger", "aissiéger"_cp, 4),          // 187
      kuralyap("appeler", "appeler", 6),             // 188
      kuralyap("appeler", "épeler"_cp, 6),           // 189
      kuralyap("appeler", "capeler", 6),             // 190
      kuralyap("appeler", "interpeler", 7),          // 191
      kuralyap("modeler", "peler", 5),               // 192
      kuralyap("modeler", "harceler", 8),            // 193
      kuralyap("appeler", "nceler", 6),              // 194
      kuralyap("appeler", "rceler", 6),              // 195
      kuralyap("appeler", "iceler", 6),              // 196
      kuralyap("modeler", "celer", 5),               // 197
      kuralyap("modeler", "geler", 5),               // 198
      kuralyap("modeler", "ciseler", 7),             // 199
      kuralyap("modeler", "marteler", 7),            // 200
      kuralyap("modeler", "manteler", 8),            // 201
      kuralyap("modeler", "modeler", 7),             // 202
      kuralyap("appeler", "aeler", 4),               // 203
      kuralyap("résoudre", "résoudre"_cp, 6),        // 204
      kuralyap("bruire", "bruire", 6),               // 205
      kuralyap("reluire", "luire", 5),               // 206
      kuralyap("reluire", "nuire", 5),               // 207
      kuralyap("cuire", "conduire", 4),              // 208
      kuralyap("finir", "assortir", 8),              // 209
      kuralyap("finir", "répartir"_cp, 8),           // 210
      kuralyap("finir", "impartir", 8),              // 211
      kuralyap("sentir", "mentir", 6),               // 212
      kuralyap("sentir", "repentir", 6),             // 213
      kuralyap("sentir", "partir", 6),               // 214
      kuralyap("sentir", "sortir", 6),               // 215
      kuralyap("sentir", "sentir", 6),               // 216
      kuralyap("placer", "placer", 3),               // 217
      kuralyap("aimer", "jogger", 4),                // 218 jogger, nous joggons: gg stays hard
      kuralyap("manger", "manger", 3),               // 219
      kuralyap("voir", "voir", 4),                   // 220
      kuralyap("rendre", "rendre", 3),               // 221
      kuralyap("aimer", "aimer", 2),                 // 222
      kuralyap("finir", "finir", 2),                 // 223
      sonkayit(),
  }};
}();

// The suffix each rule compares (the last `uzunluk` letters of its word).
constexpr std::string_view kuraleki(const kural& k) {
  std::size_t n = 0;
  while (n < sizeof k.kelime && k.kelime[n] != '\0') ++n;
  if (k.uzunluk < 0 || static_cast<std::size_t>(k.uzunluk) > n) return {};
  return std::string_view(k.kelime, n).substr(n - static_cast<std::size_t>(k.uzunluk));
}

// --- être list -----------------------------------------------------------------

inline constexpr std::array<std::string_view, 34> etreler = {
    "advenir", "aller", "apparaître"_cp, "arriver", "décéder"_cp, "descendre", "devenir",
    "échoir"_cp, "éclore"_cp, "entrer", "intervenir", "issir", "monter", "mourir", "naître"_cp,
    "obvenir", "partir", "parvenir", "passer", "provenir", "redescendre", "redevenir", "remonter", "rentrer",
    "repartir", "ressortir", "rester", "retomber", "retourner", "revenir", "sortir", "survenir",
    "tomber", "venir",
};

// --- third persons ----------------------------------------------------------------

// Verbs said of things alone, in the third persons (il, elle, ils, elles):
// la dette échoit, ce qui en résulte. Verbs whose model is impersonal say so
// in the model.
inline constexpr std::array<std::string_view, 4> ucunculer = {
    "advenir", "échoir"_cp, "incomber", "résulter"_cp,
};

// --- both auxiliaries -----------------------------------------------------------

// Verbs that take the other auxiliary too, in another use: the verbs of
// movement take avoir with a direct object (j'ai sorti la voiture), a few
// take être in one sense (il est repassé, ils sont convenus). The tables
// show the auxiliary of auxilbul; the marking accepts both. `aciklama` says
// when the other one is used, in Turkish with an example, at most
// kYardimciNotuBoyu characters.
struct ikiyardimcili {
  std::string_view mastar;
  std::string_view aciklama;
};

inline constexpr std::size_t kYardimciNotuBoyu = 43;

inline constexpr std::array<ikiyardimcili, 20> ikiyardimcilar = {{
    {"accourir", "être ile de çekilir: il est accouru"_cp},
    {"choir", "être ile de çekilir: il est chu"_cp},
    {"convenir", "Anlasmak anlaminda être: ils sont convenus"_cp},
    {"déchoir"_cp, "Durumu anlatirken être: il est déchu"_cp},
    {"demeurer", "Kalmak anlaminda être: il est demeuré"_cp},
    {"descendre", "Düz nesneyle avoir: j'ai descendu la valise"_cp},
    {"entrer", "Düz nesneyle avoir: j'ai entré les données"_cp},
    {"monter", "Düz nesneyle avoir: j'ai monté les valises"_cp},
    {"paraître"_cp, "Yayimlanmak anlaminda être: il est paru"_cp},
    {"passer", "Düz nesneyle avoir: j'ai passé un examen"_cp},
    {"redescendre", "Düz nesneyle avoir: j'ai redescendu la côte"_cp},
    {"remonter", "Düz nesneyle avoir: j'ai remonté la pendule"_cp},
    {"rentrer", "Düz nesneyle avoir: j'ai rentré la voiture"_cp},
    {"repartir", "Cevap vermek anlaminda avoir: il a reparti"_cp},
    {"repasser", "Yine geçmek anlaminda être: il est repassé"_cp},
    {"ressortir", "Düz nesneyle avoir: j'ai ressorti ma robe"_cp},
    {"ressusciter", "Dirilmek anlaminda être: il est ressuscité"_cp},
    {"retourner", "Düz nesneyle avoir: j'ai retourné la crêpe"_cp},
    {"sortir", "Düz nesneyle avoir: j'ai sorti la voiture"_cp},
    {"trépasser"_cp, "être ile de çekilir: il est trépassé"_cp},
}};
static_assert(std::all_of(ikiyardimcilar.begin(), ikiyardimcilar.end(),
                          [](const ikiyardimcili& i) { return i.aciklama.size() <= kYardimciNotuBoyu; }));

// --- pronominal uses ------------------------------------------------------------

// Pronominal verbs that are more than "se" + the verb's forms, keyed by what
// follows "se " or "s'" ("plaire", "en vouloir", "rendre compte"; a word after
// the verb follows every form).
enum donusluisaret : std::uint8_t {
  kUyumsuz = 1,        // the reflexive pronoun is no direct object: elles se sont plu
  kKisisizDonuslu = 2, // impersonal: il s'agit, il se peut
  kBilesiksiz = 4,     // no compound tenses: se mourir
  kKarsilikli = 8,     // reciprocal, plural persons only (and every verb in entre-)
  // The pronoun may be a direct object or not, as the sentence has it: elle
  // s'est dit / elle s'est dite prête; elle s'est faite belle / elle s'est
  // fait mal. With no sentence around the row, both agreements are right.
  kIkiUyum = 16,
};

struct donuslukayit {
  std::string_view yazilan;
  std::uint8_t isaret;
  std::int16_t model = -1;   // a model of its own, not the verb's: s'en ficher
};

inline constexpr std::array<donuslukayit, 47> donusluler = {{
    {"agir", kKisisizDonuslu},
    {"appartenir", kUyumsuz},
    // s'arroger agrees with its direct object alone: elle s'est arrogé des droits
    {"arroger", kUyumsuz},
    {"complaire", kUyumsuz},
    {"convenir", kUyumsuz},
    {"demander", kUyumsuz},
    {"déplaire"_cp, kUyumsuz},
    {"désobéir"_cp, kUyumsuz},
    {"dire", kUyumsuz | kIkiUyum},
    {"donner", kIkiUyum},
    {"écrire"_cp, kUyumsuz | kIkiUyum},
    {"entraider", kKarsilikli},
    {"entrechoquer", kKarsilikli},
    {"entredéchirer"_cp, kKarsilikli},
    {"entretuer", kKarsilikli},
    {"en contreficher", 0, modelno("-ficher")},
    {"en faire", kUyumsuz},
    {"en ficher", 0, modelno("-ficher")},
    {"en vouloir", kUyumsuz},
    {"entre-nuire", kUyumsuz},
    {"entrenuire", kUyumsuz | kKarsilikli},
    {"faire", kIkiUyum},
    {"figurer", kIkiUyum},
    {"imaginer", kIkiUyum},
    {"jurer", kUyumsuz},
    {"mentir", kUyumsuz},
    {"mourir", kBilesiksiz},
    {"nuire", kUyumsuz},
    {"obéir"_cp, kUyumsuz},
    {"offrir", kIkiUyum},
    {"pardonner", kUyumsuz},
    {"parler", kUyumsuz},
    {"permettre", kUyumsuz},
    {"plaire", kUyumsuz},
    {"pouvoir", kKisisizDonuslu},
    {"procurer", kUyumsuz},
    {"rappeler", kUyumsuz | kIkiUyum},
    {"promettre", kUyumsuz},
    {"rendre compte", kUyumsuz},
    {"répondre"_cp, kUyumsuz},
    {"ressembler", kUyumsuz},
    {"rire", kUyumsuz},
    {"sourire", kUyumsuz},
    {"succéder"_cp, kUyumsuz},
    {"suffire", kUyumsuz},
    {"survivre", kUyumsuz},
    {"téléphoner"_cp, kUyumsuz},
}};

// Verbs that exist only as pronominal verbs: typed without "se" they are
// no verbs (je m'évanouis; never j'évanouis).
inline constexpr auto yalnizdonusluler = std::to_array<std::string_view>({
    "absenter", "abstenir", "accouder", "accroupir", "acoquiner", "adonner", "affairer", "agenouiller",
    "amouracher", "arroger", "blottir", "chamailler", "dédire"_cp, "déhancher"_cp, "démener"_cp,
    "désister"_cp, "ébattre"_cp, "ébrouer"_cp, "écrier"_cp, "écrouler"_cp, "efforcer", "égosiller"_cp,
    "emparer", "empiffrer", "empresser", "encanailler", "enfuir", "enquérir"_cp, "ensuivre",
    "entr'aimer", "entr'égorger"_cp, "entraider", "entremettre", "entretuer", "envoler", "éprendre"_cp,
    "époumoner"_cp, "esclaffer", "évader"_cp,
    "évanouir"_cp, "évertuer"_cp, "exclamer", "extasier", "fier", "formaliser", "gargariser", "gausser",
    "gendarmer", "goinfrer", "immiscer", "ingénier"_cp, "insurger", "méfier"_cp, "méprendre"_cp,
    "mésallier"_cp, "morfondre", "obstiner", "opiniâtrer"_cp, "pâmer"_cp, "pavaner", "prélasser"_cp,
    "prosterner", "raviser", "rebeller", "rebiffer", "récrier"_cp, "recroqueviller", "réfugier"_cp,
    "renfrogner", "rengorger", "repentir", "souvenir", "suicider", "tapir", "targuer", "trémousser"_cp,
    "vautrer",
});

// --- h aspiré -------------------------------------------------------------------

// Verbs whose initial h blocks elision: je hais, je me hâte, se hisser. Every
// other verb in h elides (j'habite, je m'habille).
inline constexpr std::array<std::string_view, 57> haspireler = {
    "habler", "hâbler"_cp, "hacher", "hachurer", "haler", "hâler"_cp, "haleter", "hancher",
    "handicaper", "hannetonner", "hanter", "happer", "haranguer", "harasser", "harceler",
    "harder", "harnacher", "harper", "harponner", "hasarder", "hâter"_cp, "haubaner", "hausser",
    "haver", "haïr"_cp, "hennir", "hercher", "herscher", "herser", "hérisser"_cp,
    "hérissonner"_cp, "heurter", "hiérarchiser"_cp, "hisser", "havir", "hocher", "hongrer", "hongroyer",
    "honnir", "hoqueter", "hotter", "houblonner", "houer", "houillifier", "houpper", "hourder",
    "houspiller", "housser", "houssiner", "hucher", "huer", "hululer", "hurler", "héler"_cp,
    "hourdir", "humer", "hutter",
};

// --- endings -------------------------------------------------------------------

using ekgrubu = std::array<std::string_view, kKisiSayisi>;

// One group per row; columns je, tu, il, elle, nous, vous, ils, elles. The
// builders read these views; `ekler` (engine.h) is the same table as
// zero-terminated texts. Every entry is zero-terminated.
inline constexpr std::array<ekgrubu, kEkGrubuSayisi> ekgruplari = {{
    {"", "", "", "", "", "", "", ""},                                              //  0
    {"e", "es", "e", "e", "ons", "ez", "ent", "ent"},                              //  1
    {"ais", "ais", "ait", "ait", "ions", "iez", "aient", "aient"},                 //  2
    {"ai", "as", "a", "a", "ons", "ez", "ont", "ont"},                             //  3
    {"e", "es", "e", "e", "ions", "iez", "ent", "ent"},                            //  4
    {"ai", "as", "a", "a", "âmes"_cp, "âtes"_cp, "èrent"_cp, "èrent"_cp},          //  5
    {"is", "is", "it", "it", "issons", "issez", "issent", "issent"},               //  6
    {"issais", "issais", "issait", "issait", "issions", "issiez", "issaient", "issaient"},  // 7
    {"isse", "isses", "isse", "isse", "issions", "issiez", "issent", "issent"},    //  8
    {"is", "is", "it", "it", "îmes"_cp, "îtes"_cp, "irent", "irent"},              //  9
    {"vais", "vas", "va", "va", "allons", "allez", "vont", "vont"},                // 10
    {"s", "s", "t", "t", "ons", "ez", "ent", "ent"},                               // 11
    {"ins", "ins", "int", "int", "înmes"_cp, "întes"_cp, "inrent", "inrent"},      // 12
    {"us", "us", "ut", "ut", "ûmes"_cp, "ûtes"_cp, "urent", "urent"},              // 13
    {"x", "x", "t", "t", "ons", "ez", "ent", "ent"},                               // 14
    {"s", "s", "d", "d", "ons", "ez", "ent", "ent"},                               // 15
    {"suis", "es", "est", "est", "sommes", "êtes"_cp, "sont", "sont"},             // 16
    {"ai", "as", "a", "a", "avons", "avez", "ont", "ont"},                         // 17
    {"e", "es", "t", "t", "ons", "ez", "ent", "ent"},                              // 18
    {"ïs"_cp, "ïs"_cp, "ït"_cp, "ït"_cp, "ïmes"_cp, "ïtes"_cp, "ïrent"_cp, "ïrent"_cp},  // 19
    {"ûs"_cp, "ûs"_cp, "ût"_cp, "ût"_cp, "ûmes"_cp, "ûtes"_cp, "ûrent"_cp, "ûrent"_cp},  // 20
    {"isse", "isses", "isse", "isse", "issions", "issiez", "issent", "issent"},    // 21
    {"", "", "", "", "", "", "", ""},                                              // 22
}};

// --- auxiliary forms -------------------------------------------------------------

// Pairs of rows, avoir then être, one pair per compound tense: présent,
// imparfait, futur simple, subjonctif présent, conditionnel présent.
inline constexpr std::array<ekgrubu, 10> auxil = {{
    {"j'ai", "tu as", "il a", "elle a", "nous avons", "vous avez", "ils ont", "elles ont"},
    {"je suis", "tu es", "il est", "elle est", "nous sommes", "vous êtes"_cp, "ils sont",
     "elles sont"},
    {"j'avais", "tu avais", "il avait", "elle avait", "nous avions", "vous aviez", "ils avaient",
     "elles avaient"},
    {"j'étais"_cp, "tu étais"_cp, "il était"_cp, "elle était"_cp, "nous étions"_cp,
     "vous étiez"_cp, "ils étaient"_cp, "elles étaient"_cp},
    {"j'aurai", "tu auras", "il aura", "elle aura", "nous aurons", "vous aurez", "ils auront",
     "elles auront"},
    {"je serai", "tu seras", "il sera", "elle sera", "nous serons", "vous serez", "ils seront",
     "elles seront"},
    {"que j'aie", "que tu aies", "qu'il ait", "qu'elle ait", "que nous ayons", "que vous ayez",
     "qu'ils aient", "qu'elles aient"},
    {"que je sois", "que tu sois", "qu'il soit", "qu'elle soit", "que nous soyons",
     "que vous soyez", "qu'ils soient", "qu'elles soient"},
    {"j'aurais", "tu aurais", "il aurait", "elle aurait", "nous aurions", "vous auriez",
     "ils auraient", "elles auraient"},
    {"je serais", "tu serais", "il serait", "elle serait", "nous serions", "vous seriez",
     "ils seraient", "elles seraient"},
}};

// --- model table -------------------------------------------------------------------

// The model records, parsed from their one-line notation (tablo.cpp).
extern const std::array<tablo, kModelSayisi> tablolar;

}  // namespace engine
