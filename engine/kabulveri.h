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
// empty), or, with `haric`, for those that do not.
struct ikincimodel {
  std::int16_t model;
  std::int16_t ikinci;
  std::string_view satir;
  std::string_view sonek;
  bool haric;
};

inline constexpr std::array<ikincimodel, 5> kIkinciModeller = {{
    // je paye, je payerai beside je paie, je paierai
    {15, 5, "", "", false},
    // 1990: j'empaquète, je nickèle; jeter, appeler and their compounds keep
    // the double letter
    {10, 116, "", "jeter", true},
    {12, 11, "", "appeler", true},
    // je m'assois, nous nous assoyons, je m'assoirai beside je m'assieds
    {47, -1, "4o/6×2 4oy/1×2 4oi/1 ; 4oy/2×2 ; 4oir/3 ; 4is ; 4oi/4 4oy/4 ; 4oir/2 ; 4o/6 4oy/1×2 ; 4/9×3",
     "", false},
    // ressortir à (to fall under) is conjugated like finir: il ressortit
    {24, 18, "", "ressortir", false},
}};

// --- other spellings -------------------------------------------------------------

// In the tenses of `zamanlar` (bit t for tense t) of the verbs of `model`,
// a form that holds `eski` may be written with `yeni` in its place (the last
// occurrence when `son`).
struct yazim {
  std::int16_t model;
  std::uint16_t zamanlar;
  std::string_view eski;
  std::string_view yeni;
  bool son;
};

inline constexpr std::uint16_t kTumZamanlar = 0x1FFE;
inline constexpr std::uint16_t kGelecek = (1u << 4) | (1u << 11);
inline constexpr std::uint16_t kBilesik = (1u << 5) | (1u << 6) | (1u << 7) | (1u << 10) | (1u << 12);

inline constexpr std::array<yazim, 17> kYazimlar = {{
    // 1990: no circumflex on i (il connait, il plait, il git); croître keeps it
    {14, kTumZamanlar, "î"_cp, "i", false},
    {16, kTumZamanlar, "î"_cp, "i", false},
    {61, kTumZamanlar, "î"_cp, "i", false},
    {62, kTumZamanlar, "î"_cp, "i", false},
    {63, kTumZamanlar, "î"_cp, "i", false},
    {64, kTumZamanlar, "î"_cp, "i", false},
    {107, kTumZamanlar, "î"_cp, "i", false},
    {109, kTumZamanlar, "î"_cp, "i", false},
    // 1990: nor on the participle mû
    {42, kBilesik, "û"_cp, "u", false},
    // 1990: je cèderai, je cèderais, as je cède
    {9, kGelecek, "é"_cp, "è"_cp, true},
    {13, kGelecek, "é"_cp, "è"_cp, true},
    {48, kGelecek, "é"_cp, "è"_cp, true},
    {52, kGelecek, "é"_cp, "è"_cp, true},
    {56, kGelecek, "é"_cp, "è"_cp, true},
    {115, kGelecek, "é"_cp, "è"_cp, true},
    // je puis beside je peux
    {41, 1u << 1, "je peux", "je puis", false},
    // il échoira, je choirai beside il écherra, je cherrai
    {50, kGelecek, "err", "oir", false},
}};

// --- reasons ---------------------------------------------------------------------

// The Turkish reason of a wrong row, one text per kind (engine::Neden, in its
// order); %1 and %2 stand for the words the classifier names.
inline constexpr std::array<std::string_view, 15> kNedenMetinleri = {{
    "",
    "Subjonctif que ile kurulur: %1",
    "Zamire dikkat: %1",
    "%1: h aspiré, %2 olmaz"_cp,
    "Sesli harften önce kesme: %1"_cp,
    "Bu fiil %1 ile çekilir"_cp,
    "être ile ortaç özneye uyar: %1"_cp,
    "avoir ile ortaç özneye uymaz: %1"_cp,
    "Dönüslü zamir düz nesne degil, ortaç uymaz: %1"_cp,
    "Aksana dikkat: %1",
    "%1 gibi: %2",
    "Bu zaman ve kisinin eki: -%1",
    "Yardimci fiil bu zamanda: %1",
    "Ortaç (participe passé): %1"_cp,
    "Dogrusu: %1",
}};

}  // namespace engine
