// Classification of an infinitive: its model by the suffix rules, its
// auxiliary by the être list.
#include <algorithm>

#include "engine/engine.h"
#include "engine/veriler.h"

namespace engine {
namespace {

struct ek {
  std::string_view metin;
  std::int16_t model;
};

// The suffix of every rule up to the end record, cut once.
constexpr auto kEkler = [] {
  std::array<ek, kKuralSayisi> e{};
  std::size_t n = 0;
  for (const kural& k : kurallar) {
    if (k.kelime[0] == '*') break;
    e[n++] = ek{kuraleki(k), k.model};
  }
  if (n != kKuralSayisi) throw "the rule table must hold 111 rules before its end record";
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
  for (const ek& e : kEkler)
    if (mastar.ends_with(e.metin)) return e.model;
  return -1;
}

char auxilbul(std::string_view mastar) {
  return std::find(etreler.begin(), etreler.end(), mastar) != etreler.end() ? kEtre : kAvoir;
}

}  // namespace engine
