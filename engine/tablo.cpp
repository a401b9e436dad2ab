// SPDX-License-Identifier: GPL-3.0-or-later
// The model table: the lines of modeller.h parsed by the compiler into
// records of 18 slots; a malformed line stops the build.
#include <array>

#include "engine/engine.h"
#include "engine/modeller.h"
#include "engine/modelsatiri.h"
#include "engine/veriler.h"

namespace engine {
namespace {

constexpr std::array<hamsatir, kModelSayisi> kHam = [] {
  std::array<hamsatir, kModelSayisi> h{};
  for (std::size_t m = 0; m < h.size(); ++m) h[m] = satircoz(kModeller[m].satir);
  return h;
}();

// The first model whose line is malformed or out of place, or -1.
constexpr int kHataliModel = [] {
  for (int m = 0; m < kModelSayisi; ++m) {
    const auto um = static_cast<std::size_t>(m);
    if (kModeller[um].numara != m || kHam[um].hata != nullptr) return m;
  }
  return -1;
}();
static_assert(kHataliModel == -1, "a model line is malformed (see satircoz)");

}  // namespace

constexpr std::array<tablo, kModelSayisi> tablolar = [] {
  std::array<tablo, kModelSayisi> t{};
  for (std::size_t m = 0; m < t.size(); ++m) t[m] = kayityap(kHam[m]);
  return t;
}();

std::string_view modeladi(int n) {
  return n >= 0 && n < kModelSayisi ? kModeller[static_cast<std::size_t>(n)].ad : "";
}

tablo tablobul(int n) {
  if (n < 0 || n >= kModelSayisi) {
    // Callers test numbul's -1 first; an out-of-range number gets a model
    // without any form rather than undefined behaviour.
    tablo yok{};
    for (dilim& d : yok) d = dilim{0, "*", 0};
    return yok;
  }
  return tablolar[static_cast<std::size_t>(n)];
}

}  // namespace engine
