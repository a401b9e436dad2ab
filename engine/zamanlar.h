// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve tenses as the menus number them (1 présent ... 12 conditionnel
// passé): their title bar texts, which of them take the auxiliary, the builder
// behind each number and the order of the conjugation screen.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/engine.h"

namespace engine {

inline constexpr int kZamanSayisi = 12;

// Title bar text of tense t (1..12); "" for any other number.
const char* zamanbasligi(int t);

// True for the compound tenses 5, 6, 7, 10 and 12.
constexpr bool yardimcili(int t) { return t == 5 || t == 6 || t == 7 || t == 10 || t == 12; }

// A set of tenses as bits, bit t for tense t: zamankumesi({4, 11}).
constexpr std::uint16_t zamankumesi(std::initializer_list<int> zamanlar) {
  std::uint16_t k = 0;
  for (const int t : zamanlar) {
    if (t < 1 || t > kZamanSayisi) throw "a tense is numbered 1 to 12";
    k = static_cast<std::uint16_t>(k | (1u << t));
  }
  return k;
}

// Runs the builder of tense t (1..12) into `cikti`; any other number leaves
// the table empty. The auxiliary code is read by the compound tenses only.
void zamankur(int t, const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar,
              cekimtablo& cikti, const fiilozellik& o = kSade);

// The conjugation screen shows the simple tenses first, then the compound ones.
inline constexpr std::array<int, kZamanSayisi> kEkranSirasi = {1, 2, 3, 4, 11, 8, 9, 5, 6, 7, 10, 12};

}  // namespace engine
