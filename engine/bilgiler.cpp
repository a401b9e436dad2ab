// SPDX-License-Identifier: GPL-3.0-or-later
// Classification of an infinitive: its model by the suffix rules, its
// auxiliary by the être list.
#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/veriler.h"

namespace engine {
namespace {

// The last three letters (fewer for a shorter suffix) packed in an integer:
// a quick test that rejects nearly every rule before the full comparison.
constexpr std::uint32_t paketle(std::string_view s, std::size_t n) {
  std::uint32_t p = 0;
  for (std::size_t i = 0; i < n; ++i)
    p = (p << 8) | static_cast<unsigned char>(s[s.size() - n + i]);
  return p;
}

struct ek {
  std::string_view metin;
  bool tamkelime;         // the whole verb, not a suffix
  std::int16_t model;
  std::uint8_t kuyruk;    // letters in `son`: 3, or the suffix length when shorter
  std::uint32_t son;
};

// The suffix of every rule up to the end record, cut once.
constexpr auto kEkler = [] {
  std::array<ek, kKuralSayisi> e{};
  std::size_t n = 0;
  for (const kural& k : kurallar) {
    if (k.kelime[0] == '*') break;
    if (k.model < 0 || k.model >= kModelSayisi) throw "a rule names a model the table does not hold";
    const std::string_view metin = kuraleki(k);
    const std::size_t kuyruk = std::min<std::size_t>(metin.size(), 3);
    e[n++] = ek{metin, k.tamkelime, k.model, static_cast<std::uint8_t>(kuyruk), paketle(metin, kuyruk)};
  }
  if (n != kKuralSayisi) throw "the rule table must hold kKuralSayisi rules before its end record";
  return e;
}();

// The rules of three letters or more sorted by their last three letters, in
// table order within the same letters, and the shorter rules in table order.
// A verb is matched only against the rules that end in its own last three
// letters, then against the short ones: a short rule that matches never
// stands before a longer one that matches too, or the longer could never
// match (the order test of the rule table), so the first match is the same
// as a scan of the whole table.
struct dizin {
  std::array<std::uint16_t, kKuralSayisi> uzun{};
  std::size_t uzunsayisi = 0;
  std::array<std::uint16_t, kKuralSayisi> kisa{};
  std::size_t kisasayisi = 0;
};

constexpr dizin kDizin = [] {
  dizin d;
  for (std::size_t i = 0; i < kEkler.size(); ++i) {
    if (kEkler[i].kuyruk == 3)
      d.uzun[d.uzunsayisi++] = static_cast<std::uint16_t>(i);
    else
      d.kisa[d.kisasayisi++] = static_cast<std::uint16_t>(i);
  }
  // Insertion sort by (last three letters, table order): stable, constexpr.
  for (std::size_t i = 1; i < d.uzunsayisi; ++i)
    for (std::size_t j = i; j > 0 && kEkler[d.uzun[j - 1]].son > kEkler[d.uzun[j]].son; --j)
      std::swap(d.uzun[j - 1], d.uzun[j]);
  for (std::size_t i = 0; i < d.kisasayisi; ++i)
    for (std::size_t j = 0; j < d.uzunsayisi; ++j) {
      const std::string_view kisa = kEkler[d.kisa[i]].metin;
      if (kEkler[d.uzun[j]].metin.ends_with(kisa) && d.uzun[j] > d.kisa[i])
        throw "a short rule stands before a longer one that ends like it";
    }
  return d;
}();

}  // namespace

constexpr std::array<std::array<const char*, kKisiSayisi>, kEkGrubuSayisi> ekler = [] {
  std::array<std::array<const char*, kKisiSayisi>, kEkGrubuSayisi> e{};
  for (std::size_t g = 0; g < e.size(); ++g)
    for (std::size_t k = 0; k < kKisiSayisi; ++k) e[g][k] = ekgruplari[g][k].data();
  return e;
}();

int numbul(std::string_view mastar) {
  const std::size_t n = mastar.size();
  if (n >= 3) {
    const std::uint32_t son = paketle(mastar, 3);
    const auto bas = kDizin.uzun.begin();
    const auto sonu = bas + static_cast<std::ptrdiff_t>(kDizin.uzunsayisi);
    for (auto it = std::lower_bound(bas, sonu, son,
                                    [](std::uint16_t i, std::uint32_t s) { return kEkler[i].son < s; });
         it != sonu && kEkler[*it].son == son; ++it) {
      const ek& e = kEkler[*it];
      if (e.metin.size() <= n && mastar.ends_with(e.metin) && (!e.tamkelime || e.metin.size() == n))
        return e.model;
    }
  }
  for (std::size_t i = 0; i < kDizin.kisasayisi; ++i) {
    const ek& e = kEkler[kDizin.kisa[i]];
    if (e.metin.size() <= n && mastar.ends_with(e.metin) && (!e.tamkelime || e.metin.size() == n))
      return e.model;
  }
  return -1;
}

char auxilbul(std::string_view mastar) {
  return std::find(etreler.begin(), etreler.end(), mastar) != etreler.end() ? kEtre : kAvoir;
}

}  // namespace engine
