// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve tenses as the menus number them (1 présent ... 12 conditionnel
// passé): their title bar texts, which of them take the auxiliary, the builder
// behind each number and the order of the conjugation screen.
#pragma once

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace engine {

inline constexpr int kZamanSayisi = 12;

// Title bar text of tense t (1..12); "" for any other number.
const char* zamanbasligi(int t);

// True for the compound tenses 5, 6, 7, 10 and 12.
bool yardimcili(int t);

// Runs the builder of tense t (1..12) into `cikti`; any other number leaves
// the table empty. The auxiliary code is read by the compound tenses only.
void zamankur(int t, const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar,
              cekimtablo& cikti, const fiilozellik& o = kSade);

// The conjugation screen shows the simple tenses first, then the compound ones.
inline constexpr std::array<int, kZamanSayisi> kEkranSirasi = {1, 2, 3, 4, 11, 8, 9, 5, 6, 7, 10, 12};

}  // namespace engine
