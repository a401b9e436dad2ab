// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/anlamlar.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/cp437.h"

namespace dictionary {
namespace {

// anlamlar.txt itself, as a raw string literal made at configure time.
constexpr std::string_view kMetin =
#include "anlamlar_metni.inc"
    ;

constexpr std::size_t kFiilBoyu = 24;  // "se " and a 19-letter record, with room

struct kayit {
  std::array<char, kFiilBoyu> fiil{};
  std::array<char, kAnlamBoyu> anlam{};
  std::size_t fiilboy = 0;
  std::size_t anlamboy = 0;
  constexpr std::string_view fiiladi() const { return {fiil.data(), fiilboy}; }
  constexpr std::string_view turkce() const { return {anlam.data(), anlamboy}; }
};

// The Turkish letters code page 437 lacks, written as the help files write them.
constexpr char32_t turkceharf(char32_t c) {
  switch (c) {
    case 0x015E: return U'S';
    case 0x015F: return U's';
    case 0x011E: return U'G';
    case 0x011F: return U'g';
    case 0x0130: return U'I';
    case 0x0131: return U'i';
    default: return c;
  }
}

// UTF-8 text into code page 437 bytes; the count, or a compile error.
template <std::size_t N>
constexpr std::size_t cevir(std::string_view utf8, std::array<char, N>& hedef) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const long c = cp437::next_code_point(utf8, i);
    if (c < 0) throw "anlamlar.txt: a line is not valid UTF-8";
    const int b = cp437::from_unicode(turkceharf(static_cast<char32_t>(c)));
    if (b < 0) throw "anlamlar.txt: a letter code page 437 cannot show";
    if (n == N) throw "anlamlar.txt: a verb or a meaning is too long";
    hedef[n++] = static_cast<char>(b);
  }
  return n;
}

constexpr bool yorum(std::string_view satir) { return satir.empty() || satir.front() == '#'; }

// Calls f on each line of the text that holds a verb.
template <class F>
constexpr void satirlar(F f) {
  for (std::size_t bas = 0; bas < kMetin.size();) {
    std::size_t son = kMetin.find('\n', bas);
    if (son == std::string_view::npos) son = kMetin.size();
    const std::string_view satir = kMetin.substr(bas, son - bas);
    if (!yorum(satir)) f(satir);
    bas = son + 1;
  }
}

constexpr std::size_t kayitsayisi() {
  std::size_t n = 0;
  satirlar([&](std::string_view) { ++n; });
  return n;
}

template <std::size_t N>
constexpr std::array<kayit, N> tablokur() {
  std::array<kayit, N> t{};
  std::size_t k = 0;
  satirlar([&](std::string_view satir) {
    const std::size_t sekme = satir.find('\t');
    if (sekme == std::string_view::npos || satir.find('\t', sekme + 1) != std::string_view::npos)
      throw "anlamlar.txt: a line is not a verb, a tab and its meaning";
    kayit& r = t[k++];
    r.fiilboy = cevir(satir.substr(0, sekme), r.fiil);
    r.anlamboy = cevir(satir.substr(sekme + 1), r.anlam);
    if (r.fiilboy == 0 || r.anlamboy == 0) throw "anlamlar.txt: an empty verb or meaning";
    if (r.turkce().front() == ' ' || r.turkce().back() == ' ') throw "anlamlar.txt: blanks around a meaning";
  });
  // In code page 437 byte order, for the binary search.
  std::sort(t.begin(), t.end(), [](const kayit& a, const kayit& b) { return a.fiiladi() < b.fiiladi(); });
  for (std::size_t i = 1; i < N; ++i)
    if (t[i - 1].fiiladi() == t[i].fiiladi()) throw "anlamlar.txt: a verb is given twice";
  return t;
}

constexpr auto kTablo = tablokur<kayitsayisi()>();

}  // namespace

std::string_view anlam(std::string_view fiil) {
  const auto it = std::lower_bound(kTablo.begin(), kTablo.end(), fiil,
                                   [](const kayit& k, std::string_view f) { return k.fiiladi() < f; });
  return it != kTablo.end() && it->fiiladi() == fiil ? it->turkce() : std::string_view{};
}

}  // namespace dictionary
