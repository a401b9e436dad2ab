// SPDX-License-Identifier: GPL-3.0-or-later
// The help files the tutor used to copy into the working folder on its first
// run: the FNV-1a 64 hash of every version of data/*.hlp it has shipped, up
// to the version that reads the help from the installed data instead. A file
// of the working folder with one of these contents is the tutor's own old
// copy, not the learner's: it is removed, so that the help of the installed
// version shows. Frozen: no later version of a help file is ever copied.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

constexpr std::uint64_t fnv1a64(std::string_view s) {
  std::uint64_t h = 0xcbf29ce484222325u;
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3u;
  }
  return h;
}

inline constexpr std::array kEskiYardimlar = std::to_array<std::uint64_t>({
    0x01de957b270035aau, 0x023ba8d0991e2b0fu, 0x04f850597034f50cu, 0x072569a0aada800eu,
    0x0884f68e80b92293u, 0x0b6a8795c8b7a4c8u, 0x0bb958f2573f654cu, 0x145cc2225a98a85bu,
    0x1691808edcd6cfe3u, 0x181bcb290f754394u, 0x19775f0bf6b4a8cau, 0x1b5f50c9161de219u,
    0x1c31211f7968aca4u, 0x1c4027b34d00bbd4u, 0x2034a670c9eb9026u, 0x2cc764e0039ebe73u,
    0x2cd700f05c3c2572u, 0x2f202c9eedfff471u, 0x2f91efa965e1e3cau, 0x2fa20477bc0d7183u,
    0x3bf506d6760ebd1fu, 0x3c8ba8bc868e925fu, 0x3e9975ed4d17c92eu, 0x44e380cf381d3fd1u,
    0x46e86b5e50e1c08du, 0x474c97166a9e751fu, 0x55d1c0258cdd7307u, 0x5659545359fd3168u,
    0x573598306f307168u, 0x59b83d501cc9ba1eu, 0x65a5a5c865ff6366u, 0x667e388b7285185eu,
    0x6778975397fa0157u, 0x6c98f62497394903u, 0x72a15a497d0d65dfu, 0x808d56a70f057d58u,
    0x84c8300e480efa80u, 0x861cdc32ce6bccb7u, 0x86badd2ea37429b9u, 0x91554a41be42783cu,
    0x92280564eb654b37u, 0x9cf94af97bd4ec98u, 0x9eb9e6c533ab4104u, 0x9f623cf1515c9952u,
    0xa2d55fce232cd2d3u, 0xa37fcdfdd1dc02dau, 0xa38531536895cb63u, 0xa391509b7162fdd0u,
    0xa5132ecb8864179au, 0xa52347d0842e5ed2u, 0xa5da03da62bdd1e7u, 0xa72c2ca51397db73u,
    0xa81b992ae3983caeu, 0xb1542d5c3e6f8e5eu, 0xb593c8d056b4ea63u, 0xb99b741629e0cb46u,
    0xbb92ef1fa3f031a7u, 0xc22e1ab665661917u, 0xc4f64479892f0eabu, 0xcccf2578877c92e3u,
    0xda1e98f3bc56a9d6u, 0xe4e032d46b5213f0u, 0xe5dad88417c82dfeu, 0xe6748a2383a4b805u,
    0xe7e9f32ad104fc7bu, 0xeb9dda722cbf5fecu, 0xfa711e6485841203u, 0xfb793bac3224ea68u,
});
static_assert(std::ranges::is_sorted(kEskiYardimlar), "kept sorted for the search");

// Whether `icerik` is one of the help files the tutor once copied.
constexpr bool eskiyardim(std::string_view icerik) {
  return std::ranges::binary_search(kEskiYardimlar, fnv1a64(icerik));
}

}  // namespace platform
