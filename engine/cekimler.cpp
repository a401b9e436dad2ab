// The tense builders and the row operations they share. Rows are fixed
// arrays; every write goes through `yazici`, which stops at the row's last
// byte, so a long infinitive cuts its forms short instead of overrunning.
#include <algorithm>
#include <cstring>

#include "engine/engine.h"
#include "engine/veriler.h"

namespace engine {
namespace {

using satir = std::array<char, kSatirBoyu>;

constexpr std::array<bool, 256> kElizyon = [] {
  std::array<bool, 256> t{};
  for (char c : "aeiouhàâäåáéèêëîïìíôöòóûùúü"_cp) t[static_cast<unsigned char>(c)] = true;
  return t;
}();

constexpr bool elizyon(char harf) { return kElizyon[static_cast<unsigned char>(harf)]; }

std::size_t uzunluk(const satir& s) { return strnlen(s.data(), kSatirBoyu); }

// Appends to a row, keeping it zero-terminated and inside its bytes.
struct yazici {
  char* p;
  std::size_t n = 0;

  explicit yazici(satir& s) : p(s.data()) { p[0] = '\0'; }

  void ekle(std::string_view s) {
    const std::size_t k = std::min(s.size(), kSatirBoyu - 1 - n);
    if (k == 0) return;   // an empty view may have no data at all
    std::memcpy(p + n, s.data(), k);
    n += k;
    p[n] = '\0';
  }
  // Elision of what has been written so far (see kesme).
  void kes(char harf) {
    if (n > 0 && p[n - 1] == 'e' && elizyon(harf))
      p[n - 1] = '\'';
    else
      ekle(" ");
  }
};

constexpr std::array<std::string_view, kKisiSayisi> kZamirler = {
    "je", "tu ", "il ", "elle ", "nous ", "vous ", "ils ", "elles "};
constexpr std::array<std::string_view, kKisiSayisi> kQueZamirler = {
    "que je", "que tu ", "qu'il ", "qu'elle ", "que nous ", "que vous ", "qu'ils ", "qu'elles "};

std::string_view kokson(const dilim& d) { return d.kokson ? std::string_view(d.kokson) : std::string_view(); }

// "*" (no such form) and "#" (impersonal verb) both mean: no row here. Treating
// "#" as a gap keeps the persons of an impersonal model out of a pronominal
// use of it ("se pleuvoir").
bool isaretli(const dilim& d) {
  return d.kokson && (d.kokson[0] == '*' || d.kokson[0] == '#') && d.kokson[1] == '\0';
}

const ekgrubu& grup(const dilim& d) {
  return d.ekgrup >= 0 && d.ekgrup < kEkGrubuSayisi ? ekgruplari[static_cast<std::size_t>(d.ekgrup)]
                                                    : ekgruplari[kEkGrubuSayisi - 1];
}

// The infinitive without its last `kesim` letters.
std::string_view kokal(std::string_view mastar, int kesim) {
  if (kesim <= 0) return mastar;
  const auto k = static_cast<std::size_t>(kesim);
  return k < mastar.size() ? mastar.substr(0, mastar.size() - k) : std::string_view();
}

// The letter that decides the elision of the je pronoun: the stem's first
// letter; with an empty stem the stem-end's, then the ending's; none when the
// cut is longer than the infinitive.
char jeharfi(const dilim& d, std::string_view mastar, std::string_view ek) {
  const auto kesim = static_cast<std::size_t>(std::max<int>(d.kesim, 0));
  if (mastar.size() > kesim) return mastar[0];
  if (mastar.size() < kesim) return '\0';
  if (const auto ks = kokson(d); !ks.empty()) return ks[0];
  return ek.empty() ? '\0' : ek[0];
}

// --- simple tenses ------------------------------------------------------------

struct test {
  std::int8_t dilim;
  std::uint8_t satirlar;   // bit r: row r
};

struct basitzaman {
  std::array<std::int8_t, kKisiSayisi> dilim;   // slot of each row
  std::array<test, 4> testler;                  // marker tests, unused ones have no rows
  bool dilek;                                   // subjunctive pronouns
};

constexpr basitzaman kPresent{{0, 0, 1, 1, 2, 3, 4, 4}, {{{0, 0x03}, {1, 0x0C}, {2, 0x30}, {4, 0xC0}}}, false};
constexpr basitzaman kImparfait{{5, 5, 5, 5, 6, 6, 5, 5}, {{{5, 0xCF}, {6, 0x30}, {0, 0}, {0, 0}}}, false};
constexpr basitzaman kFsimple{{7, 7, 7, 7, 7, 7, 7, 7}, {{{7, 0xFF}, {0, 0}, {0, 0}, {0, 0}}}, false};
constexpr basitzaman kConpresent{{11, 11, 11, 11, 11, 11, 11, 11}, {{{11, 0xFF}, {0, 0}, {0, 0}, {0, 0}}}, false};
constexpr basitzaman kSubpresent{{9, 9, 9, 9, 10, 10, 9, 9}, {{{9, 0xCF}, {10, 0x30}, {0, 0}, {0, 0}}}, true};
constexpr basitzaman kPsimple{{15, 15, 15, 15, 16, 16, 17, 17}, {{{15, 0x0F}, {17, 0xF0}, {0, 0}, {0, 0}}}, false};

void basitkur(const basitzaman& z, const tablo& kayit, char fiilturu, std::string_view mastar,
              cekimtablo& t) {
  bosalt(t);
  // A tested marker empties its rows whatever they hold, so they are not built.
  unsigned bos = 0;
  for (const test& ts : z.testler)
    if (ts.satirlar != 0 && isaretli(kayit[static_cast<std::size_t>(ts.dilim)])) bos |= ts.satirlar;
  const auto& zamirler = z.dilek ? kQueZamirler : kZamirler;
  for (std::size_t r = 0; r < kKisiSayisi; ++r) {
    if (bos & (1u << r)) continue;
    const dilim& d = kayit[static_cast<std::size_t>(z.dilim[r])];
    const std::string_view ek = grup(d)[r];
    yazici y(t[r]);
    y.ekle(zamirler[r]);
    if (r == 0) y.kes(jeharfi(d, mastar, ek));
    y.ekle(kokal(mastar, d.kesim));
    y.ekle(kokson(d));
    y.ekle(ek);
  }
  if (fiilturu == kPronominal) {
    if (z.dilek)
      donusluque(t);
    else
      donuslu(t);
  } else if (fiilturu == kImpersonal) {
    kisisiz(t);
  }
  sikistir(t);
}

// --- pronominal rewriting --------------------------------------------------------

// One row's rewriting: a row that begins with `bas` becomes `yeni`, elided
// before the letter at `harfkonum` of row `harfsatir` (no elision when
// negative), followed by the row from index `kalan`.
struct donusum {
  std::string_view bas;
  std::string_view yeni;
  std::int8_t harfsatir;
  std::int8_t harfkonum;
  std::int8_t kalan;
};

using donusumler = std::array<donusum, kKisiSayisi + 1>;   // row 0 has two forms

constexpr donusumler kDonuslu = {{
    {"j'", "je m'", 0, -1, 2},
    {"je ", "je me", 0, 3, 3},
    {"tu ", "tu te", 1, 3, 3},
    {"il ", "il se", 2, 3, 3},
    {"elle ", "elle se", 2, 3, 5},
    {"nous ", "nous nous", 4, -1, 4},
    {"vous ", "vous vous", 5, -1, 4},
    {"ils ", "ils se", 6, 4, 4},
    {"elles ", "elles se", 6, 4, 6},
}};

constexpr donusumler kDonusluque = {{
    {"que j'", "que je m'", 0, -1, 6},
    {"que je ", "que je me", 0, 7, 7},
    {"que tu ", "que tu te", 1, 7, 7},
    {"qu'il ", "qu'il se", 2, 6, 6},
    {"qu'elle ", "qu'elle se", 2, 6, 8},
    {"que nous ", "que nous nous", 4, -1, 8},
    {"que vous ", "que vous vous", 5, -1, 8},
    {"qu'ils ", "qu'ils se", 6, 7, 7},
    {"qu'elles ", "qu'elles se", 6, 7, 9},
}};

char harf(const satir& s, std::size_t i) { return i < uzunluk(s) ? s[i] : '\0'; }

bool baslar(const satir& s, std::string_view bas) {
  return uzunluk(s) >= bas.size() && std::memcmp(s.data(), bas.data(), bas.size()) == 0;
}

void donustur(cekimtablo& t, const donusumler& kurallar) {
  const cekimtablo once = t;   // elle and elles read the letter of the il and ils rows as built
  std::size_t satirno[kKisiSayisi + 1] = {0, 0, 1, 2, 3, 4, 5, 6, 7};
  bool yapildi[kKisiSayisi] = {};
  for (std::size_t k = 0; k < kurallar.size(); ++k) {
    const std::size_t r = satirno[k];
    const donusum& d = kurallar[k];
    if (yapildi[r] || !baslar(once[r], d.bas)) continue;
    yapildi[r] = true;
    satir yeni{};
    yazici y(yeni);
    y.ekle(d.yeni);
    if (d.harfkonum >= 0) {
      const auto hs = static_cast<std::size_t>(d.harfsatir);
      const auto hk = static_cast<std::size_t>(d.harfkonum);
      // The il/ils row lends its letter only when it was rewritten too.
      const bool odunc = hs != r && baslar(once[hs], kurallar[hs + 1].bas);
      y.kes(odunc ? harf(once[hs], hk) : harf(once[r], static_cast<std::size_t>(d.kalan)));
    }
    const auto kalan = static_cast<std::size_t>(d.kalan);
    y.ekle(std::string_view(once[r].data() + kalan, uzunluk(once[r]) - kalan));
    t[r] = yeni;
  }
}

}  // namespace

// --- shared operations ------------------------------------------------------------

void bosalt(cekimtablo& t) {
  for (auto& s : t) s.fill('\0');
}

void kesme(std::string& metin, char harf) {
  if (!metin.empty() && metin.back() == 'e' && elizyon(harf))
    metin.back() = '\'';
  else
    metin += ' ';
}

void sikistir(cekimtablo& t) {
  std::size_t w = 0;
  for (std::size_t r = 0; r < kKisiSayisi; ++r) {
    if (t[r][0] == '\0') continue;
    if (w != r) t[w] = t[r];
    ++w;
  }
  for (; w < kKisiSayisi; ++w) t[w].fill('\0');
}

void kisisiz(cekimtablo& t) {
  satir il = t[2];
  il[kSatirBoyu - 1] = '\0';
  bosalt(t);
  t[0] = il;
}

void donuslu(cekimtablo& t) { donustur(t, kDonuslu); }
void donusluque(cekimtablo& t) { donustur(t, kDonusluque); }

int satirsayisi(const cekimtablo& t) {
  return static_cast<int>(std::count_if(t.begin(), t.end(), [](const satir& s) { return s[0] != '\0'; }));
}

int enuzunsatir(const cekimtablo& t) {
  std::size_t en = 0;
  for (const satir& s : t) en = std::max(en, uzunluk(s));
  return static_cast<int>(en);
}

// --- simple tenses ------------------------------------------------------------------

void present(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t) {
  basitkur(kPresent, kayit, fiilturu, mastar, t);
}
void imparfait(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t) {
  basitkur(kImparfait, kayit, fiilturu, mastar, t);
}
void fsimple(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t) {
  basitkur(kFsimple, kayit, fiilturu, mastar, t);
}
void conpresent(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t) {
  basitkur(kConpresent, kayit, fiilturu, mastar, t);
}
void subpresent(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t) {
  basitkur(kSubpresent, kayit, fiilturu, mastar, t);
}
void psimple(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t) {
  basitkur(kPsimple, kayit, fiilturu, mastar, t);
}

void imperatif(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t) {
  bosalt(t);
  if (fiilturu == kImpersonal) return;
  // Second person singular, first plural, second plural: endings of je, nous, vous.
  constexpr std::size_t kKisi[3] = {0, 4, 5};
  constexpr std::string_view kDonusluEk[3] = {"-toi", "-nous", "-vous"};
  for (std::size_t r = 0; r < 3; ++r) {
    const dilim& d = kayit[12 + r];
    if (isaretli(d)) continue;
    yazici y(t[r]);
    y.ekle(kokal(mastar, d.kesim));
    y.ekle(kokson(d));
    y.ekle(grup(d)[kKisi[r]]);
    if (fiilturu == kPronominal && y.n > 0) y.ekle(kDonusluEk[r]);
  }
  sikistir(t);
}

// --- compound tenses ------------------------------------------------------------------

void bilesikcekim(int zaman, const tablo& kayit, char auxkodu, char fiilturu,
                  std::string_view mastar, cekimtablo& t) {
  bosalt(t);
  if (zaman < 0 || zaman > 8 || zaman % 2 != 0) return;
  const bool etre = auxkodu == kEtre;
  const dilim& d = kayit[8];
  if (isaretli(d)) return;   // no participle, no compound tense
  const ekgrubu& yardimci = auxil[static_cast<std::size_t>(zaman + (etre ? 1 : 0))];
  const std::string_view kok = kokal(mastar, d.kesim);
  const std::string_view son = kokson(d);
  // A participle that already ends in s takes no second s (assis, mis, clos).
  const char sonharf = !son.empty() ? son.back() : !kok.empty() ? kok.back() : '\0';
  const std::string_view cogul = sonharf == 's' ? "" : "s";
  const std::array<std::string_view, kKisiSayisi> uyum = {"", "", "", "e", cogul, cogul, cogul, "es"};
  for (std::size_t r = 0; r < kKisiSayisi; ++r) {
    yazici y(t[r]);
    y.ekle(yardimci[r]);
    y.ekle(" ");
    y.ekle(kok);
    y.ekle(son);
    if (etre) y.ekle(uyum[r]);
  }
  if (fiilturu == kPronominal && zaman != 6) donuslu(t);
  if (fiilturu == kImpersonal) kisisiz(t);
  sikistir(t);
}

void pcompose(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t) {
  bilesikcekim(0, kayit, auxkodu, fiilturu, mastar, t);
}
void pparfait(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t) {
  bilesikcekim(2, kayit, auxkodu, fiilturu, mastar, t);
}
void fanterieur(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t) {
  bilesikcekim(4, kayit, auxkodu, fiilturu, mastar, t);
}
void subpasse(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t) {
  bilesikcekim(6, kayit, auxkodu, fiilturu, mastar, t);
  if (fiilturu == kPronominal) donusluque(t);
}
void conpasse(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t) {
  bilesikcekim(8, kayit, auxkodu, fiilturu, mastar, t);
}

}  // namespace engine
