// SPDX-License-Identifier: GPL-3.0-or-later
// The champions table: the six best test results, kept in champs.dat in the
// working folder as six 24-byte records (name, score, rating), rank 1 first.
#pragma once

#include <array>
#include <cstdint>

namespace champions {

// A record: the name (at most 19 bytes and a terminator), the score and the
// rating per thousand, both signed 16-bit little-endian in the file.
struct sampiyon {
  std::array<char, 20> ad{};
  std::int16_t puan = 0;
  std::int16_t binde = 0;
};

inline constexpr int kSampiyonSayisi = 6;
inline constexpr int kKayitBoyu = 24;
inline constexpr int kDosyaBoyu = kSampiyonSayisi * kKayitBoyu;  // 144 bytes
inline constexpr const char* kDosya = "champs.dat";

using sampiyontablo = std::array<sampiyon, kSampiyonSayisi>;

// The default table: "LE MAITRE" 1000/1000, then "XXX YYYYY" 450/394 down to
// 250/370.
sampiyontablo varsayilan();

// The file's 144 bytes from a table and back.
std::array<std::uint8_t, kDosyaBoyu> kodla(const sampiyontablo& t);
sampiyontablo coz(const std::array<std::uint8_t, kDosyaBoyu>& bayt);

// A score as the file holds it: 16 bits, clamped rather than wrapped.
std::int16_t kirp(long score);

// 1 when `score` enters the table (it beats at least one stored score),
// else 0. A missing file is created with the defaults first; a damaged one
// is told on screen and gives 0.
int sampiyonmu(long score);
// Enters a result after the stored ones of equal score; the sixth drops out.
// The name keeps its first 19 bytes.
void sampiyonayaz(const char* name, long score, int rating);
// Draws the table with its first cell at (x, y) and waits for a key; Del
// resets the defaults and draws them again. Returns what tusbekle returned.
int sampiyonlar(int x, int y);
// Writes the default table.
void sampiyonsifirla();

// Menu handler "Gagnants": shows the table.
void gagnants();

}  // namespace champions
