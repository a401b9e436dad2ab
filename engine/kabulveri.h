// SPDX-License-Identifier: GPL-3.0-or-later
// What French accepts beside the form the tables show, as data: the être
// agreements a row leaves open, the models a verb may also follow, and the
// spellings (1990 rectified and others) that stand beside a model's form.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/cp437.h"
#include "engine/engine.h"
#include "engine/modeller.h"
#include "engine/zamanlar.h"

namespace engine {

using namespace cp437::literals;

// --- être agreement ----------------------------------------------------------

// The participle's agreement per row (je, tu, il, elle, nous, vous, ils,
// elles) after être; "s" is the plural s, which a participle ending in s
// does not take again (assis). Set 0 is the one the tables show; the others
// are what the pronoun leaves open: je and tu may be a woman, nous women,
// vous one man, one woman or women.
inline constexpr int kUyumSayisi = 4;
inline constexpr std::array<std::array<std::string_view, kKisiSayisi>, kUyumSayisi> kUyumlar = {{
    {"", "", "", "e", "s", "s", "s", "es"},
    {"e", "e", "", "e", "es", "es", "s", "es"},
    {"", "", "", "e", "s", "", "s", "es"},
    {"e", "e", "", "e", "es", "e", "s", "es"},
}};

// --- other models -------------------------------------------------------------

// A verb of model `model` may also be conjugated on `ikinci`: on a model of
// the table, or, when `ikinci` is -1, on the record written in `satir`. The
// entry holds for the verbs that end in `sonek` (every verb when it is
// empty), or, with `haric`, for those that do not. Models are named by
// their verb (modelno), so that a wrong name stops the build.
struct ikincimodel {
  std::int16_t model;
  std::int16_t ikinci;
  std::string_view satir;
  std::string_view sonek;
  bool haric;
};

namespace detay {
consteval ikincimodel ikinci(std::string_view model, std::string_view ikinci, std::string_view sonek = {},
                             bool haric = false) {
  return {static_cast<std::int16_t>(modelno(model)), static_cast<std::int16_t>(modelno(ikinci)), {}, sonek,
          haric};
}
consteval ikincimodel ikincisatir(std::string_view model, std::string_view satir) {
  return {static_cast<std::int16_t>(modelno(model)), -1, satir, {}, false};
}
}  // namespace detay

inline constexpr std::array<ikincimodel, 5> kIkinciModeller = {{
    // je paye, je payerai beside je paie, je paierai: the -ayer verbs alone
    // (j'emploie, j'essuie have no y before a mute e)
    detay::ikinci("payer", "aimer", "ayer"),
    // 1990: j'empaquète, je nickèle; jeter, appeler and their compounds keep
    // the double letter
    detay::ikinci("jeter", "acheter", "jeter", true),
    detay::ikinci("appeler", "modeler", "appeler", true),
    // je m'assois, nous nous assoyons, je m'assoirai beside je m'assieds
    detay::ikincisatir(
        "asseoir",
        "4o/6×2 4oy/1×2 4oi/1 ; 4oy/2×2 ; 4oir/3 ; 4is ; 4oi/4 4oy/4 ; 4oir/2 ; 4o/6 4oy/1×2 ; 4/9×3"),
    // ressortir à (to fall under) is conjugated like finir: il ressortit
    detay::ikinci("sentir", "finir", "ressortir"),
}};

// --- other spellings -------------------------------------------------------------

// In the tenses of `zamanlar` (zamankumesi) of the verbs of `model`, a form
// that holds `eski` may be written with `yeni` in its place (the last
// occurrence when `son`).
struct yazim {
  std::int16_t model;
  std::uint16_t zamanlar;
  std::string_view eski;
  std::string_view yeni;
  bool son;
};

inline constexpr std::uint16_t kTumZamanlar = zamankumesi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
inline constexpr std::uint16_t kGelecek = zamankumesi({4, 11});
inline constexpr std::uint16_t kBilesik = zamankumesi({5, 6, 7, 10, 12});
// The passé simple keeps its circumflex in the endings (nous naquîmes).
inline constexpr std::uint16_t kPasseSimplesiz = kTumZamanlar & ~zamankumesi({8});

namespace detay {
consteval yazim yaz(std::string_view model, std::uint16_t zamanlar, std::string_view eski, std::string_view yeni,
                    bool son = false) {
  return {static_cast<std::int16_t>(modelno(model)), zamanlar, eski, yeni, son};
}
}  // namespace detay

inline constexpr auto kYazimlar = [] {
  using detay::yaz;
  return std::array{
      // 1990: no circumflex on the i of the stem (il connait, il plait, il
      // git); croître keeps it, and so do the endings of the passé simple
      yaz("repaître", kPasseSimplesiz, "î"_cp, "i"),
      yaz("gésir", kPasseSimplesiz, "î"_cp, "i"),
      yaz("plaire", kPasseSimplesiz, "î"_cp, "i"),
      yaz("connaître", kPasseSimplesiz, "î"_cp, "i"),
      yaz("naître", kPasseSimplesiz, "î"_cp, "i"),
      yaz("paître", kPasseSimplesiz, "î"_cp, "i"),
      yaz("décroître", kPasseSimplesiz, "î"_cp, "i"),
      yaz("renaître", kPasseSimplesiz, "î"_cp, "i"),
      // 1990: nor on the participle mû
      yaz("mouvoir", kBilesik, "û"_cp, "u"),
      // 1990: the futur and the conditionnel of every é-er verb take è, as
      // the présent does (je cèderai, je sècherais)
      yaz("céder", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-éger", kGelecek, "é"_cp, "è"_cp, true),
      yaz("rapiécer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("espérer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("répéter", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-écer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-ébrer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-écher", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-écrer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-égler", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-égner", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-égrer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-éguer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-émer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-éner", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-éser", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-étrer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-équer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-évrer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-éper", kGelecek, "é"_cp, "è"_cp, true),
      yaz("galéjer", kGelecek, "é"_cp, "è"_cp, true),
      yaz("-éler", kGelecek, "é"_cp, "è"_cp, true),
      // je puis beside je peux
      yaz("pouvoir", zamankumesi({1}), "je peux", "je puis"),
      // il échoira, je choirai beside il écherra, je cherrai
      yaz("déchoir", kGelecek, "err", "oir"),
      yaz("choir", kGelecek, "err", "oir"),
  };
}();

}  // namespace engine
