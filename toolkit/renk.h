// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of every screen, named once. A text attribute is
// background * 16 + foreground; the attributes below are named foreground
// first ("kSariKirmizi": yellow on red), as one says "yellow on red".
#pragma once

#include <cstdint>

namespace toolkit::renk {

// The sixteen colours of the PC text palette.
inline constexpr int kSiyah = 0;
inline constexpr int kMavi = 1;
inline constexpr int kYesil = 2;
inline constexpr int kCamgobegi = 3;
inline constexpr int kKirmizi = 4;
inline constexpr int kMor = 5;
inline constexpr int kKahverengi = 6;
inline constexpr int kAcikGri = 7;
inline constexpr int kKoyuGri = 8;
inline constexpr int kAcikMavi = 9;
inline constexpr int kAcikYesil = 10;
inline constexpr int kAcikCamgobegi = 11;
inline constexpr int kAcikKirmizi = 12;
inline constexpr int kAcikMor = 13;
inline constexpr int kSari = 14;
inline constexpr int kBeyaz = 15;

// Foreground `on` on background `arka`; `yanip` makes the text blink.
constexpr std::uint8_t oznitelik(int on, int arka, bool yanip = false) {
  return static_cast<std::uint8_t>((yanip ? 0x80 : 0) | (arka & 7) << 4 | (on & 15));
}

// The attributes the screens draw in.
inline constexpr std::uint8_t kBeyazSiyah = oznitelik(kBeyaz, kSiyah);              // 0x0F
inline constexpr std::uint8_t kAcikKirmiziSiyah = oznitelik(kAcikKirmizi, kSiyah);  // 0x0C
inline constexpr std::uint8_t kSariMavi = oznitelik(kSari, kMavi);                  // 0x1E
inline constexpr std::uint8_t kBeyazMavi = oznitelik(kBeyaz, kMavi);                // 0x1F
inline constexpr std::uint8_t kKirmiziYesil = oznitelik(kKirmizi, kYesil);          // 0x24
inline constexpr std::uint8_t kAcikYesilCamgobegi = oznitelik(kAcikYesil, kCamgobegi);  // 0x3A
inline constexpr std::uint8_t kAcikMorCamgobegi = oznitelik(kAcikMor, kCamgobegi);  // 0x3D
inline constexpr std::uint8_t kSariCamgobegi = oznitelik(kSari, kCamgobegi);        // 0x3E
inline constexpr std::uint8_t kSariKirmizi = oznitelik(kSari, kKirmizi);            // 0x4E
inline constexpr std::uint8_t kBeyazKirmizi = oznitelik(kBeyaz, kKirmizi);          // 0x4F
inline constexpr std::uint8_t kCamgobegiMor = oznitelik(kCamgobegi, kMor);          // 0x53
inline constexpr std::uint8_t kBeyazMor = oznitelik(kBeyaz, kMor);                  // 0x5F
inline constexpr std::uint8_t kSariKahverengi = oznitelik(kSari, kKahverengi);      // 0x6E
inline constexpr std::uint8_t kSiyahAcikGri = oznitelik(kSiyah, kAcikGri);          // 0x70
inline constexpr std::uint8_t kKirmiziAcikGri = oznitelik(kKirmizi, kAcikGri);      // 0x74
inline constexpr std::uint8_t kSariKirmiziYanip = oznitelik(kSari, kKirmizi, true);  // 0xCE

}  // namespace toolkit::renk
