// Classification of an infinitive: its model by the suffix rules, its
// auxiliary by the être list.
#include <algorithm>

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
    e[n++] = ek{metin, k.model, static_cast<std::uint8_t>(kuyruk), paketle(metin, kuyruk)};
  }
  if (n != kKuralSayisi) throw "the rule table must hold kKuralSayisi rules before its end record";
  return e;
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
  const std::uint32_t son[4] = {0, n >= 1 ? paketle(mastar, 1) : 0u, n >= 2 ? paketle(mastar, 2) : 0u,
                                n >= 3 ? paketle(mastar, 3) : 0u};
  for (const ek& e : kEkler)
    if (e.metin.size() <= n && son[e.kuyruk] == e.son && mastar.ends_with(e.metin)) return e.model;
  return -1;
}

char auxilbul(std::string_view mastar) {
  return std::find(etreler.begin(), etreler.end(), mastar) != etreler.end() ? kEtre : kAvoir;
}

}  // namespace engine
