// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one model line of the compact notation in which the model table is
// kept, so that every line can be checked against its source at a glance:
//
//   "4èv/1×2 2/1×2 4èv/1 ; 2/2×2 ; 4èver/3 ; 2é ; 4èv/4 2/4 ; 4èver/2 ; 4èv/1 2/1×2 ; 2/5×3"
//
// Eight groups separated by ";" hold slots 0-4, 5-6, 7, 8, 9-10, 11, 12-14 and
// 15-17. A slot is its cut (digits), its stem-end letters, "/" and its ending
// group; the participle (group 4) has no ending group, but may have "/" and
// the stem-end of its feminine where that is not the masculine + e: "5û/ue"
// for dû, due, dus, dues. "×k" repeats a slot k
// times; a lone "*" or "#" is a marker slot. The line is UTF-8; stem-ends are
// converted to code page 437. Usable at compile time, so a malformed line
// stops the build.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/cp437.h"
#include "engine/engine.h"

namespace engine {

inline constexpr int kKoksonBoyu = 12;   // stem-end bytes, terminator included

struct hamdilim {
  std::int16_t kesim = 0;
  char kokson[kKoksonBoyu] = {};
  std::int16_t ekgrup = 0;
  char disil[kKoksonBoyu] = {};   // the participle's own feminine, if any
};

struct hamsatir {
  std::array<hamdilim, kDilimSayisi> dilimler{};
  const char* hata = nullptr;   // null when the line is well formed
  std::size_t konum = 0;        // byte offset of the fault
};

namespace detay {

inline constexpr char32_t kCarpi = 0x00D7;   // "×"
inline constexpr std::array<int, 8> kGrupBoyu = {5, 2, 1, 1, 2, 1, 3, 3};

constexpr bool rakam(char c) { return c >= '0' && c <= '9'; }
constexpr bool bosluk(char c) { return c == ' '; }

// Reads digits at i; -1 when there are none or the number is absurd.
constexpr int sayioku(std::string_view s, std::size_t& i) {
  if (i >= s.size() || !rakam(s[i])) return -1;
  int n = 0;
  while (i < s.size() && rakam(s[i])) {
    n = n * 10 + (s[i] - '0');
    if (n > 999) return -1;
    ++i;
  }
  return n;
}

// True when a "×" starts at i.
constexpr bool carpimi(std::string_view s, std::size_t i) {
  if (i >= s.size()) return false;
  std::size_t j = i;
  return cp437::next_code_point(s, j) == static_cast<long>(kCarpi);
}

// Reads stem-end letters at i into `hedef`; an error text, or null.
constexpr const char* harfleroku(std::string_view s, std::size_t& i, char (&hedef)[kKoksonBoyu]) {
  int n = 0;
  while (i < s.size() && !bosluk(s[i]) && s[i] != ';' && s[i] != '/' && !carpimi(s, i)) {
    const std::size_t at = i;
    const long c = cp437::next_code_point(s, i);
    const int b = c < 0 ? -1 : cp437::from_unicode(static_cast<char32_t>(c));
    if (b < 0 || rakam(static_cast<char>(b)) || b == '*' || b == '#') {
      i = at;
      return "bad letter in a stem-end";
    }
    if (n + 1 >= kKoksonBoyu) {
      i = at;
      return "stem-end too long";
    }
    hedef[n++] = static_cast<char>(b);
  }
  return nullptr;
}

}  // namespace detay

constexpr hamsatir satircoz(std::string_view s) {
  using namespace detay;
  hamsatir r;
  auto hata = [&r](const char* mesaj, std::size_t konum) {
    r.hata = mesaj;
    r.konum = konum;
    return r;
  };
  std::size_t i = 0;
  int dilim = 0;
  for (int grup = 0; grup < 8; ++grup) {
    if (grup > 0) {
      while (i < s.size() && bosluk(s[i])) ++i;
      if (i >= s.size() || s[i] != ';') return hata("expected ';' between groups", i);
      ++i;
    }
    const int sonu = dilim + kGrupBoyu[static_cast<std::size_t>(grup)];
    const bool katilim = grup == 3;   // the participle: no ending group
    while (dilim < sonu) {
      while (i < s.size() && bosluk(s[i])) ++i;
      if (i >= s.size() || s[i] == ';') return hata("too few slots in a group", i);
      hamdilim d;
      if (s[i] == '*' || s[i] == '#') {
        d.kokson[0] = s[i];
        ++i;
      } else {
        const int kesim = sayioku(s, i);
        if (kesim < 0 || kesim > 20) return hata("a slot must start with its cut", i);
        d.kesim = static_cast<std::int16_t>(kesim);
        if (const char* h = harfleroku(s, i, d.kokson)) return hata(h, i);
        if (!katilim) {
          if (i >= s.size() || s[i] != '/') return hata("expected '/' and an ending group", i);
          ++i;
          const int grupno = sayioku(s, i);
          if (grupno < 0 || grupno > 22) return hata("ending group must be 0 to 22", i);
          d.ekgrup = static_cast<std::int16_t>(grupno);
        } else if (i < s.size() && s[i] == '/') {
          ++i;
          if (i < s.size() && rakam(s[i])) return hata("the participle takes no ending group", i);
          if (const char* h = harfleroku(s, i, d.disil)) return hata(h, i);
          if (d.disil[0] == '\0') return hata("expected the feminine after '/'", i);
        }
      }
      int kez = 1;
      if (carpimi(s, i)) {
        if (katilim) return hata("the participle cannot repeat", i);
        i += 2;   // "×" is two bytes of UTF-8
        kez = sayioku(s, i);
        if (kez < 1) return hata("expected a count after the repeat sign", i);
      }
      if (i < s.size() && !bosluk(s[i]) && s[i] != ';') return hata("unexpected character", i);
      if (dilim + kez > sonu) return hata("too many slots in a group", i);
      for (int k = 0; k < kez; ++k) r.dilimler[static_cast<std::size_t>(dilim++)] = d;
    }
  }
  while (i < s.size() && bosluk(s[i])) ++i;
  if (i != s.size()) return hata("text after the eighth group", i);
  return r;
}

// The model record of a parsed line. Its slots point into `h`, which must
// outlive it: a constant of static storage.
constexpr tablo kayityap(const hamsatir& h) {
  tablo t{};
  for (std::size_t s = 0; s < kDilimSayisi; ++s) {
    const hamdilim& d = h.dilimler[s];
    t[s] = dilim{d.kesim, d.kokson, d.ekgrup, d.disil[0] != '\0' ? d.disil : nullptr};
  }
  return t;
}

}  // namespace engine
