// The engine's linguistic data besides the model table: the suffix rules, the
// verbs conjugated with être, the ending groups and the auxiliary forms.
// Everything is code page 437 text with static storage.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/cp437.h"
#include "engine/engine.h"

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
};

inline constexpr int kKuralSayisi = 111;

namespace detay {
constexpr kural kuralyap(int model, std::string_view kelime, int uzunluk) {
  kural k{static_cast<std::int16_t>(model), {}, static_cast<std::int16_t>(uzunluk)};
  if (kelime.size() > 14 || (uzunluk >= 0 && static_cast<std::size_t>(uzunluk) > kelime.size()))
    throw "rule word longer than its field or shorter than its suffix";
  for (std::size_t i = 0; i < kelime.size(); ++i) k.kelime[i] = kelime[i];
  return k;
}
}  // namespace detay

// First match wins, so a longer suffix stands before every shorter one it ends
// with, and the general "dre", "er", "ir" come last.
inline constexpr std::array<kural, kKuralSayisi + 1> kurallar = [] {
  using detay::kuralyap;
  return std::array<kural, kKuralSayisi + 1>{{
      kuralyap(39, "savoir", 6),            //   1
      kuralyap(0, "avoir", 5),              //   2
      kuralyap(1, "être"_cp, 4),            //   3
      kuralyap(16, "gésir"_cp, 5),          //   4
      kuralyap(19, "haïr"_cp, 4),           //   5
      kuralyap(20, "taire", 5),             //   6
      kuralyap(21, "aller", 5),             //   7
      kuralyap(25, "vêtir"_cp, 5),          //   8
      kuralyap(27, "cueillir", 8),          //   9
      kuralyap(28, "faillir", 7),           //  10
      kuralyap(29, "bouillir", 8),          //  11
      kuralyap(30, "dormir", 6),            //  12
      kuralyap(31, "courir", 6),            //  13
      kuralyap(32, "mourir", 6),            //  14
      kuralyap(33, "servir", 6),            //  15
      kuralyap(34, "fuir", 4),              //  16
      kuralyap(35, "ouïr"_cp, 4),           //  17
      kuralyap(38, "pourvoir", 8),          //  18
      kuralyap(40, "devoir", 6),            //  19
      kuralyap(41, "pouvoir", 7),           //  20
      kuralyap(105, "émouvoir"_cp, 8),      //  21
      kuralyap(42, "mouvoir", 7),           //  22
      kuralyap(43, "pleuvoir", 8),          //  23
      kuralyap(44, "falloir", 7),           //  24
      kuralyap(45, "valoir", 6),            //  25
      kuralyap(46, "vouloir", 7),           //  26
      kuralyap(47, "asseoir", 7),           //  27
      kuralyap(49, "surseoir", 8),          //  28
      kuralyap(53, "battre", 5),            //  29
      kuralyap(61, "plaire", 6),            //  30
      kuralyap(109, "renaître"_cp, 8),      //  31
      kuralyap(62, "connaître"_cp, 7),      //  32
      kuralyap(63, "naître"_cp, 6),         //  33
      kuralyap(14, "repaître"_cp, 8),       //  34
      kuralyap(64, "paître"_cp, 6),         //  35
      kuralyap(66, "croire", 6),            //  36
      kuralyap(67, "boire", 5),             //  37
      kuralyap(106, "enclore", 7),          //  38
      kuralyap(68, "clore", 5),             //  39
      kuralyap(71, "coudre", 6),            //  40
      kuralyap(72, "moudre", 6),            //  41
      kuralyap(73, "suivre", 6),            //  42
      kuralyap(74, "vivre", 5),             //  43
      kuralyap(75, "lire", 4),              //  44
      kuralyap(78, "écrire"_cp, 6),         //  45
      kuralyap(77, "rire", 4),              //  46
      kuralyap(79, "confire", 7),           //  47
      kuralyap(99, "suffire", 7),           //  48
      kuralyap(103, "occlure", 7),          //  49
      kuralyap(104, "maudire", 7),          //  50
      kuralyap(107, "décroître"_cp, 9),     //  51
      kuralyap(110, "prendre", 7),          //  52
      kuralyap(102, "prédire"_cp, 7),       //  53
      kuralyap(76, "dire", 4),              //  54
      kuralyap(17, "envoyer", 5),           //  55
      kuralyap(48, "rapiécer"_cp, 6),       //  56
      kuralyap(54, "mettre", 6),            //  57
      kuralyap(58, "vaincre", 7),           //  58
      kuralyap(59, "traire", 6),            //  59
      kuralyap(60, "faire", 5),             //  60
      kuralyap(80, "cuire", 5),             //  61
      kuralyap(81, "aécer"_cp, 4),          //  62
      kuralyap(84, "aébrer"_cp, 5),         //  63
      kuralyap(85, "aécher"_cp, 5),         //  64
      kuralyap(86, "aécrer"_cp, 5),         //  65
      kuralyap(87, "aégler"_cp, 5),         //  66
      kuralyap(88, "aégner"_cp, 5),         //  67
      kuralyap(89, "aégrer"_cp, 5),         //  68
      kuralyap(90, "aéguer"_cp, 5),         //  69
      kuralyap(91, "aémer"_cp, 4),          //  70
      kuralyap(92, "aéner"_cp, 4),          //  71
      kuralyap(93, "aéser"_cp, 4),          //  72
      kuralyap(94, "aétrer"_cp, 5),         //  73
      kuralyap(95, "aéquer"_cp, 5),         //  74
      kuralyap(96, "aévrer"_cp, 5),         //  75
      kuralyap(97, "aéper"_cp, 4),          //  76
      kuralyap(98, "galéjer"_cp, 4),        //  77
      kuralyap(108, "circoncire", 6),       //  78
      kuralyap(82, "aeper", 4),             //  79
      kuralyap(83, "aevrer", 5),            //  80
      kuralyap(2, "lever", 4),              //  81
      kuralyap(3, "semer", 4),              //  82
      kuralyap(4, "amener", 4),             //  83
      kuralyap(8, "peser", 4),              //  84
      kuralyap(9, "céder"_cp, 4),           //  85
      kuralyap(10, "jeter", 4),             //  86
      kuralyap(50, "déchoir"_cp, 4),        //  87
      kuralyap(70, "absoudre", 8),          //  88
      kuralyap(69, "conclure", 4),          //  89
      kuralyap(52, "espérer"_cp, 4),        //  90
      kuralyap(56, "répéter"_cp, 4),        //  91
      kuralyap(57, "craindre", 6),          //  92
      kuralyap(55, "peindre", 6),           //  93
      kuralyap(65, "croître"_cp, 5),        //  94
      kuralyap(36, "recevoir", 5),          //  95
      kuralyap(26, "couvrir", 4),           //  96
      kuralyap(23, "acquérir"_cp, 4),       //  97
      kuralyap(22, "tenir", 4),             //  98
      kuralyap(15, "payer", 4),             //  99
      kuralyap(13, "aissiéger"_cp, 4),      // 100
      kuralyap(12, "appeler", 7),           // 101
      kuralyap(100, "résoudre"_cp, 6),      // 102
      kuralyap(101, "reluire", 4),          // 103
      kuralyap(24, "sentir", 3),            // 104
      kuralyap(11, "modeler", 4),           // 105
      kuralyap(6, "placer", 3),             // 106
      kuralyap(7, "manger", 3),             // 107
      kuralyap(37, "voir", 4),              // 108
      kuralyap(51, "rendre", 3),            // 109
      kuralyap(5, "aimer", 2),              // 110
      kuralyap(18, "finir", 2),             // 111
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

inline constexpr std::array<std::string_view, 25> etreler = {
    "advenir",   "aller",     "arriver",  "décéder"_cp, "échoir"_cp, "éclore"_cp, "entrer",
    "intervenir", "monter",   "mourir",   "naître"_cp,  "partir",    "parvenir",  "passer",
    "provenir",  "redevenir", "rentrer",  "repartir",   "rester",    "retourner", "revenir",
    "sortir",    "survenir",  "tomber",   "venir"};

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

// The 111 model records, parsed from their one-line notation (tablo.cpp).
extern const std::array<tablo, kModelSayisi> tablolar;

}  // namespace engine
