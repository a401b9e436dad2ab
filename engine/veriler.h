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

namespace detay {
constexpr kural kuralyap(int model, std::string_view kelime, int uzunluk) {
  kural k{static_cast<std::int16_t>(model), {}, static_cast<std::int16_t>(uzunluk)};
  if (kelime.size() > 14 || (uzunluk >= 0 && static_cast<std::size_t>(uzunluk) > kelime.size()))
    throw "rule word longer than its field or shorter than its suffix";
  for (std::size_t i = 0; i < kelime.size(); ++i) k.kelime[i] = kelime[i];
  return k;
}
// A rule for one verb alone: "venter" is impersonal, contreventer is not.
constexpr kural kelimekurali(int model, std::string_view kelime) {
  kural k = kuralyap(model, kelime, static_cast<int>(kelime.size()));
  k.tamkelime = true;
  return k;
}
}  // namespace detay

// First match wins, so a longer suffix stands before every shorter one it ends
// with, and the general "dre", "er", "ir" come last.
inline constexpr std::array<kural, kKuralSayisi + 1> kurallar = [] {
  using detay::kelimekurali;
  using detay::kuralyap;
  return std::array<kural, kKuralSayisi + 1>{{
      kuralyap(123, "ravoir", 6),            //   1
      kuralyap(39, "savoir", 6),             //   2
      kuralyap(0, "avoir", 5),               //   3
      kuralyap(1, "être"_cp, 4),             //   4
      kuralyap(16, "gésir"_cp, 5),           //   5
      kuralyap(19, "haïr"_cp, 4),            //   6
      kuralyap(20, "taire", 5),              //   7
      kuralyap(5, "baller", 6),              //   8
      kuralyap(5, "daller", 6),              //   9
      kuralyap(5, "taller", 6),              //  10
      kuralyap(5, "raller", 6),              //  11
      kuralyap(21, "aller", 5),              //  12
      kuralyap(25, "vêtir"_cp, 5),           //  13
      kuralyap(27, "cueillir", 8),           //  14
      kuralyap(111, "défaillir"_cp, 9),      //  15
      kuralyap(28, "faillir", 7),            //  16
      kuralyap(29, "bouillir", 8),           //  17
      kuralyap(18, "jaillir", 7),            //  18
      kuralyap(111, "ssaillir", 8),          //  19
      kuralyap(18, "saillir", 7),            //  20
      kuralyap(111, "aillir", 6),            //  21
      kuralyap(26, "offrir", 4),             //  22
      kuralyap(30, "dormir", 6),             //  23
      kuralyap(31, "courir", 6),             //  24
      kuralyap(32, "mourir", 6),             //  25
      kuralyap(18, "asservir", 8),           //  26
      kuralyap(33, "servir", 6),             //  27
      kuralyap(34, "fuir", 4),               //  28
      kuralyap(35, "ouïr"_cp, 4),            //  29
      kuralyap(38, "pourvoir", 8),           //  30
      kuralyap(40, "devoir", 6),             //  31
      kuralyap(41, "pouvoir", 7),            //  32
      kuralyap(105, "émouvoir"_cp, 8),       //  33
      kuralyap(105, "promouvoir", 10),       //  34
      kuralyap(42, "mouvoir", 7),            //  35
      kuralyap(43, "pleuvoir", 8),           //  36
      kuralyap(44, "falloir", 7),            //  37
      kuralyap(119, "prévaloir"_cp, 9),      //  38
      kuralyap(45, "valoir", 6),             //  39
      kuralyap(46, "vouloir", 7),            //  40
      kuralyap(47, "asseoir", 7),            //  41
      kuralyap(136, "assoir", 6),            //  42 assoir, rassoir: spelt as in schools since 1990
      kuralyap(136, "sursoir", 7),           //  43
      kuralyap(49, "surseoir", 8),           //  44
      kuralyap(121, "foutre", 6),            //  45
      kuralyap(122, "fiche", 5),             //  46
      kuralyap(128, "sourdre", 7),           //  47
      kuralyap(129, "seoir", 5),             //  48
      kuralyap(130, "chaloir", 7),           //  49
      kuralyap(131, "amuïr"_cp, 5),          //  50
      kuralyap(18, "épaissir"_cp, 6),        //  51
      kuralyap(125, "issir", 5),             //  52
      kuralyap(132, "rassir", 6),            //  53
      kuralyap(124, "forclore", 8),          //  54
      kuralyap(53, "battre", 5),             //  55
      kuralyap(61, "plaire", 6),             //  56
      kuralyap(109, "renaître"_cp, 8),       //  57
      kuralyap(62, "connaître"_cp, 7),       //  58
      kuralyap(63, "naître"_cp, 6),          //  59
      kuralyap(14, "repaître"_cp, 8),        //  60
      kuralyap(64, "paître"_cp, 6),          //  61
      kuralyap(62, "paraître"_cp, 7),        //  62
      kuralyap(123, "accroire", 8),          //  63
      kuralyap(66, "croire", 6),             //  64
      kuralyap(67, "boire", 5),              //  65
      kuralyap(106, "enclore", 7),           //  66
      kuralyap(68, "clore", 5),              //  67
      kuralyap(71, "coudre", 6),             //  68
      kuralyap(72, "moudre", 6),             //  69
      kuralyap(126, "ensuivre", 8),          //  70
      kuralyap(73, "suivre", 6),             //  71
      kuralyap(74, "vivre", 5),              //  72
      kuralyap(124, "occire", 6),            //  73
      kuralyap(127, "frire", 5),             //  74
      kuralyap(75, "lire", 4),               //  75
      kuralyap(78, "inscrire", 6),           //  76
      kuralyap(78, "écrire"_cp, 6),          //  77
      kuralyap(77, "rire", 4),               //  78
      kuralyap(79, "confire", 7),            //  79
      kuralyap(99, "suffire", 7),            //  80
      kuralyap(103, "occlure", 7),           //  81
      kuralyap(104, "maudire", 7),           //  82
      kuralyap(107, "accroître"_cp, 9),      //  83
      kuralyap(107, "décroître"_cp, 9),      //  84
      kuralyap(110, "prendre", 7),           //  85
      kuralyap(102, "contredire", 10),       //  86
      kuralyap(102, "interdire", 9),         //  87
      kuralyap(102, "médire"_cp, 5),         //  88
      kuralyap(76, "dire", 4),               //  89
      kuralyap(17, "envoyer", 7),            //  90
      kuralyap(48, "rapiécer"_cp, 6),        //  91
      kuralyap(54, "mettre", 6),             //  92
      kuralyap(113, "rompre", 6),            //  93
      kuralyap(58, "vaincre", 7),            //  94
      kuralyap(59, "traire", 5),             //  95
      kuralyap(134, "forfaire", 8),          //  96
      kuralyap(135, "stupéfaire"_cp, 10),    //  97
      kuralyap(60, "faire", 5),              //  98
      kuralyap(80, "cuire", 5),              //  99
      kuralyap(114, "dépecer"_cp, 4),        // 100
      kuralyap(81, "aécer"_cp, 4),           // 101
      kuralyap(84, "aébrer"_cp, 5),          // 102
      kuralyap(85, "aécher"_cp, 5),          // 103
      kuralyap(86, "aécrer"_cp, 5),          // 104
      kuralyap(87, "aégler"_cp, 5),          // 105
      kuralyap(88, "aégner"_cp, 5),          // 106
      kuralyap(89, "aégrer"_cp, 5),          // 107
      kuralyap(90, "aéguer"_cp, 5),          // 108
      kuralyap(91, "aémer"_cp, 4),           // 109
      kuralyap(92, "aéner"_cp, 4),           // 110
      kuralyap(93, "aéser"_cp, 4),           // 111
      kuralyap(94, "aétrer"_cp, 5),          // 112
      kuralyap(95, "aéquer"_cp, 5),          // 113
      kuralyap(96, "aévrer"_cp, 5),          // 114
      kuralyap(115, "aéler"_cp, 4),          // 115
      kuralyap(97, "aéper"_cp, 4),           // 116
      kuralyap(98, "galéjer"_cp, 4),         // 117
      kuralyap(108, "circoncire", 6),        // 118
      kuralyap(82, "aeper", 4),              // 119
      kuralyap(83, "aevrer", 5),             // 120
      kuralyap(10, "cacheter", 8),           // 121
      kuralyap(10, "tacheter", 8),           // 122
      kuralyap(116, "acheter", 7),           // 123
      kuralyap(116, "corseter", 8),          // 124
      kuralyap(116, "crocheter", 9),         // 125
      kuralyap(116, "fureter", 7),           // 126
      kuralyap(116, "haleter", 7),           // 127
      kelimekurali(117, "venter"),           // 128
      kelimekurali(117, "vaser"),            // 129
      kelimekurali(117, "brumer"),           // 130
      kelimekurali(118, "neiger"),           // 131
      kelimekurali(117, "brouillasser"),     // 132
      kelimekurali(117, "bruiner"),          // 133
      kelimekurali(117, "brumasser"),        // 134
      kelimekurali(117, "crachiner"),        // 135
      kelimekurali(118, "déluger"_cp),       // 136
      kelimekurali(117, "floconner"),        // 137
      kelimekurali(117, "frimasser"),        // 138
      kelimekurali(117, "grêler"_cp),        // 139
      kelimekurali(117, "mouillasser"),      // 140
      kelimekurali(117, "pleuvasser"),       // 141
      kelimekurali(117, "pleuviner"),        // 142
      kelimekurali(117, "pleuvoter"),        // 143
      kelimekurali(117, "pluvioter"),        // 144
      kelimekurali(118, "reneiger"),         // 145
      kelimekurali(117, "neigeoter"),        // 146
      kelimekurali(117, "grêlasser"_cp),     // 147
      kelimekurali(117, "pluviner"),         // 148
      kelimekurali(139, "verglacer"),        // 149
      kelimekurali(138, "apparoir"),         // 150
      kelimekurali(123, "ester"),            // 151 ester (en justice): the infinitive alone
      kelimekurali(140, "choir"),            // 152
      kuralyap(120, "liserer", 7),           // 153
      kuralyap(2, "lever", 4),               // 154
      kuralyap(3, "semer", 4),               // 155
      kuralyap(4, "amener", 4),              // 156
      kuralyap(8, "peser", 4),               // 157
      kuralyap(9, "céder"_cp, 4),            // 158
      kuralyap(10, "jeter", 4),              // 159
      kuralyap(50, "déchoir"_cp, 4),         // 160
      kuralyap(70, "dissoudre", 9),          // 161
      kuralyap(70, "absoudre", 8),           // 162
      kuralyap(103, "inclure", 7),           // 163 inclus, incluse
      kuralyap(103, "reclure", 7),           // 164 reclus, recluse
      kuralyap(69, "conclure", 4),           // 165
      kuralyap(52, "espérer"_cp, 4),         // 166
      kuralyap(56, "répéter"_cp, 4),         // 167
      kuralyap(55, "joindre", 6),            // 168
      kuralyap(57, "craindre", 6),           // 169
      kuralyap(55, "peindre", 6),            // 170
      kuralyap(65, "croître"_cp, 5),         // 171
      kuralyap(37, "revoir", 6),             // 172
      kuralyap(112, "prévoir"_cp, 7),        // 173
      kuralyap(36, "recevoir", 5),           // 174
      kuralyap(18, "appauvrir", 6),          // 175
      kuralyap(26, "couvrir", 4),            // 176
      kuralyap(23, "cquérir"_cp, 7),         // 177
      kuralyap(23, "nquérir"_cp, 7),         // 178
      kuralyap(23, "equérir"_cp, 7),         // 179
      kuralyap(123, "quérir"_cp, 6),         // 180
      kuralyap(125, "férir"_cp, 5),          // 181
      kuralyap(18, "aérir"_cp, 4),           // 182
      kuralyap(123, "avenir", 6),            // 183
      kuralyap(22, "tenir", 4),              // 184
      kuralyap(5, "capeyer", 4),             // 185
      kuralyap(15, "payer", 3),              // 186
      kuralyap(13, "aissiéger"_cp, 4),       // 187
      kuralyap(12, "appeler", 6),            // 188
      kuralyap(12, "épeler"_cp, 6),          // 189
      kuralyap(12, "capeler", 6),            // 190
      kuralyap(12, "interpeler", 7),         // 191
      kuralyap(11, "peler", 5),              // 192
      kuralyap(11, "harceler", 8),           // 193
      kuralyap(12, "nceler", 6),             // 194
      kuralyap(12, "rceler", 6),             // 195
      kuralyap(12, "iceler", 6),             // 196
      kuralyap(11, "celer", 5),              // 197
      kuralyap(11, "geler", 5),              // 198
      kuralyap(11, "ciseler", 7),            // 199
      kuralyap(11, "marteler", 7),           // 200
      kuralyap(11, "manteler", 8),           // 201
      kuralyap(11, "modeler", 7),            // 202
      kuralyap(12, "aeler", 4),              // 203
      kuralyap(100, "résoudre"_cp, 6),       // 204
      kuralyap(133, "bruire", 6),            // 205
      kuralyap(101, "luire", 5),             // 206
      kuralyap(101, "nuire", 5),             // 207
      kuralyap(80, "conduire", 4),           // 208
      kuralyap(18, "assortir", 8),           // 209
      kuralyap(18, "répartir"_cp, 8),        // 210
      kuralyap(18, "impartir", 8),           // 211
      kuralyap(24, "mentir", 6),             // 212
      kuralyap(24, "repentir", 6),           // 213
      kuralyap(24, "partir", 6),             // 214
      kuralyap(24, "sortir", 6),             // 215
      kuralyap(24, "sentir", 6),             // 216
      kuralyap(6, "placer", 3),              // 217
      kuralyap(5, "jogger", 4),              // 218 jogger, nous joggons: gg stays hard
      kuralyap(7, "manger", 3),              // 219
      kuralyap(37, "voir", 4),               // 220
      kuralyap(51, "rendre", 3),             // 221
      kuralyap(5, "aimer", 2),               // 222
      kuralyap(18, "finir", 2),              // 223
      kuralyap(-1, "***", -1),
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
