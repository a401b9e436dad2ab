// SPDX-License-Identifier: GPL-3.0-or-later
// The tense builders and the row operations they share. Rows are fixed
// arrays; every write goes through `yazici`, which stops at the row's last
// byte, so a long infinitive cuts its forms short instead of overrunning.
#include <algorithm>
#include <cstring>

#include "engine/engine.h"
#include "engine/kabulveri.h"
#include "engine/veriler.h"

namespace engine {
namespace {

using satir = std::array<char, kSatirBoyu>;

// The agreements of kUyumlar as indices into a participle's four endings:
// "" masculine, "e" feminine, "s" masculine plural, "es" feminine plural.
constexpr auto kUyumSiniflari = [] {
  std::array<std::array<std::uint8_t, kKisiSayisi>, kUyumSayisi> t{};
  for (std::size_t u = 0; u < t.size(); ++u)
    for (std::size_t r = 0; r < kKisiSayisi; ++r) {
      const std::string_view e = kUyumlar[u][r];
      t[u][r] = e == "" ? 0 : e == "e" ? 1 : e == "s" ? 2 : e == "es" ? 3 : throw "unknown agreement";
    }
  return t;
}();

constexpr std::array<bool, 256> kElizyon = [] {
  std::array<bool, 256> t{};
  for (char c : "aeiouhàâäåáéèêëîïìíôöòóûùúü"_cp) t[static_cast<unsigned char>(c)] = true;
  return t;
}();

constexpr bool elizyon(char harf) { return kElizyon[static_cast<unsigned char>(harf)]; }

// Forms are a few letters long: inline loops and fixed-size copies beat a
// library call per piece, and the builders make a dozen pieces per row.
std::size_t uzunluk(const satir& s) {
  const void* son = std::memchr(s.data(), '\0', kSatirBoyu);
  return son ? static_cast<std::size_t>(static_cast<const char*>(son) - s.data()) : kSatirBoyu;
}

std::size_t metinboyu(const char* s) {
  std::size_t n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

// Copies k bytes with fixed-size moves that overlap; reads nothing past s + k.
// Pieces of a row are at most a row long (64 bytes).
inline void kopyala(char* d, const char* s, std::size_t k) {
  static_assert(kSatirBoyu <= 64, "kopyala moves at most four 16-byte pieces");
  if (k > 16) {
    std::memcpy(d, s, 16);
    if (k > 32) std::memcpy(d + 16, s + 16, 16);
    if (k > 48) std::memcpy(d + 32, s + 32, 16);
    std::memcpy(d + k - 16, s + k - 16, 16);
  } else if (k >= 8) {
    if (k > 8) {
      std::memcpy(d, s, 8);
      std::memcpy(d + k - 8, s + k - 8, 8);
    } else {
      std::memcpy(d, s, 8);
    }
  } else if (k >= 4) {
    std::memcpy(d, s, 4);
    std::memcpy(d + k - 4, s + k - 4, 4);
  } else if (k >= 2) {
    std::memcpy(d, s, 2);
    std::memcpy(d + k - 2, s + k - 2, 2);
  } else if (k == 1) {
    d[0] = s[0];
  }
}

// Appends to a row, keeping it zero-terminated and inside its bytes.
struct yazici {
  char* p;
  std::size_t n = 0;

  explicit yazici(satir& s) : p(s.data()) { p[0] = '\0'; }
  // Goes on after the row's first `bas` bytes.
  yazici(satir& s, std::size_t bas) : p(s.data()), n(bas) {}

  void ekle(std::string_view s) {
    const std::size_t k = std::min(s.size(), kSatirBoyu - 1 - n);
    kopyala(p + n, s.data(), k);
    n += k;
    p[n] = '\0';
  }
  // Before "en" and "y" the reflexive pronoun always elides: m'en, t'y.
  void kesparcacik() {
    if (n > 0 && p[n - 1] == 'e')
      p[n - 1] = '\'';
    else if (n > 0 && p[n - 1] != '\'')
      ekle(" ");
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

std::string_view kokson(const dilim& d) {
  return d.kokson ? std::string_view(d.kokson, metinboyu(d.kokson)) : std::string_view();
}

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

void kisilerisec(cekimtablo& t, char fiilturu, const fiilozellik& o);
void tamlayanekle(cekimtablo& t, std::string_view tamlayan);

void basitkur(const basitzaman& z, const tablo& kayit, char fiilturu, std::string_view mastar,
              cekimtablo& t, const fiilozellik& o) {
  bosalt(t);
  // A tested marker empties its rows whatever they hold, so they are not built.
  unsigned bos = 0;
  for (const test& ts : z.testler)
    if (ts.satirlar != 0 && isaretli(kayit[static_cast<std::size_t>(ts.dilim)])) bos |= ts.satirlar;
  const auto& zamirler = z.dilek ? kQueZamirler : kZamirler;
  const bool aspire = haspire(mastar);
  for (std::size_t r = 0; r < kKisiSayisi; ++r) {
    if (bos & (1u << r)) continue;
    const dilim& d = kayit[static_cast<std::size_t>(z.dilim[r])];
    const std::string_view ek = grup(d)[r];
    yazici y(t[r]);
    y.ekle(zamirler[r]);
    if (r == 0) {
      const char h = jeharfi(d, mastar, ek);
      y.kes(aspire && h == 'h' ? '\0' : h);
    }
    y.ekle(kokal(mastar, d.kesim));
    y.ekle(kokson(d));
    y.ekle(ek);
  }
  if (fiilturu == kPronominal) {
    if (z.dilek)
      donusluque(t, aspire, o.parcacik);
    else
      donuslu(t, aspire, o.parcacik);
  }
  kisilerisec(t, fiilturu, o);
  tamlayanekle(t, o.tamlayan);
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

// The prefixes hold no zero byte and are shorter than a row, so a shorter row
// differs at its terminator at the latest.
bool baslar(const satir& s, std::string_view bas) {
  for (std::size_t i = 0; i < bas.size(); ++i)
    if (s[i] != bas[i]) return false;
  return true;
}

// The rule of row r: row 0 has two, the elided "j'" first.
const donusum* kuralbul(const satir& s, std::size_t r, const donusumler& kurallar) {
  if (r == 0) {
    if (baslar(s, kurallar[0].bas)) return &kurallar[0];
    return baslar(s, kurallar[1].bas) ? &kurallar[1] : nullptr;
  }
  return baslar(s, kurallar[r + 1].bas) ? &kurallar[r + 1] : nullptr;
}

// `aspire`: the verb's h is aspiré, so the reflexive pronoun keeps its e.
// `parcacik`: "en" or "y" between the reflexive pronoun and the verb.
void donustur(cekimtablo& t, const donusumler& kurallar, bool aspire, std::string_view parcacik) {
  // elle and elles take the letter of the il and ils rows as they were built.
  char odunc[kKisiSayisi] = {};
  bool oduncvar[kKisiSayisi] = {};
  for (const std::size_t hs : {std::size_t{2}, std::size_t{6}}) {
    if (const donusum* d = kuralbul(t[hs], hs, kurallar)) {
      odunc[hs] = harf(t[hs], static_cast<std::size_t>(d->harfkonum));
      oduncvar[hs] = true;
    }
  }
  for (std::size_t r = 0; r < kKisiSayisi; ++r) {
    if (t[r][0] == '\0') continue;
    const donusum* d = kuralbul(t[r], r, kurallar);
    if (d == nullptr) continue;
    satir yeni;
    yazici y(yeni);
    y.ekle(d->yeni);
    const auto kalan = static_cast<std::size_t>(d->kalan);
    const std::size_t boy = uzunluk(t[r]);
    if (!parcacik.empty()) {
      // je m'en vais, nous nous en allons, j'aime -> je m'en aime.
      y.kesparcacik();
      y.ekle(parcacik);
      if (kalan >= boy || t[r][kalan] != ' ') y.ekle(" ");
    } else if (d->harfkonum >= 0) {
      const auto hs = static_cast<std::size_t>(d->harfsatir);
      const char h = hs != r && oduncvar[hs] ? odunc[hs] : kalan < boy ? t[r][kalan] : '\0';
      y.kes(aspire && h == 'h' ? '\0' : h);
    }
    y.ekle(std::string_view(t[r].data() + kalan, boy - kalan));
    // The row only grows, so the zero bytes after the old text stay zero.
    kopyala(t[r].data(), yeni.data(), y.n + 1);
  }
}

// The persons the verb has; kind 'i' alone (callers without a prepared verb)
// means the il row.
void kisilerisec(cekimtablo& t, char fiilturu, const fiilozellik& o) {
  kisiler k = o.kisi;
  if (k == kisiler::hepsi && fiilturu == kImpersonal) k = kisiler::il;
  if (k == kisiler::il) {
    kisisiz(t);
  } else if (k == kisiler::ucuncu) {
    ucuncukisiler(t);
  } else if (k == kisiler::cogul) {
    for (std::size_t r = 0; r < 4; ++r) t[r].fill('\0');
  }
}

void tamlayanekle(cekimtablo& t, std::string_view tamlayan) {
  if (tamlayan.empty()) return;
  for (satir& s : t) {
    if (s[0] == '\0') continue;
    yazici y(s, uzunluk(s));
    y.ekle(" ");
    y.ekle(tamlayan);
  }
}

}  // namespace

// --- shared operations ------------------------------------------------------------

void bosalt(cekimtablo& t) {
  for (auto& s : t) s.fill('\0');
  for (std::size_t r = 0; r < kKisiSayisi; ++r) t.kisi[r] = static_cast<std::int8_t>(r);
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
    if (w != r) {
      t[w] = t[r];
      t.kisi[w] = t.kisi[r];
    }
    ++w;
  }
  for (; w < kKisiSayisi; ++w) {
    t[w].fill('\0');
    t.kisi[w] = -1;
  }
}

void kisisiz(cekimtablo& t) {
  satir il = t[2];
  il[kSatirBoyu - 1] = '\0';
  const std::int8_t kisi = t.kisi[2];
  bosalt(t);
  t[0] = il;
  t.kisi[0] = kisi;
  sikistir(t);
}

void donuslu(cekimtablo& t, bool aspire, std::string_view parcacik) {
  donustur(t, kDonuslu, aspire, parcacik);
}
void donusluque(cekimtablo& t, bool aspire, std::string_view parcacik) {
  donustur(t, kDonusluque, aspire, parcacik);
}

void ucuncukisiler(cekimtablo& t) {
  for (std::size_t r = 0; r < kKisiSayisi; ++r)
    if (r != 2 && r != 3 && r != 6 && r != 7) t[r].fill('\0');
}

bool haspire(std::string_view mastar) {
  return !mastar.empty() && mastar[0] == 'h' &&
         std::find(haspireler.begin(), haspireler.end(), mastar) != haspireler.end();
}

int satirsayisi(const cekimtablo& t) {
  return static_cast<int>(std::count_if(t.begin(), t.end(), [](const satir& s) { return s[0] != '\0'; }));
}

int enuzunsatir(const cekimtablo& t) {
  std::size_t en = 0;
  for (const satir& s : t) en = std::max(en, uzunluk(s));
  return static_cast<int>(en);
}

// --- simple tenses ------------------------------------------------------------------

void present(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
             const fiilozellik& o) {
  basitkur(kPresent, kayit, fiilturu, mastar, t, o);
}
void imparfait(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
               const fiilozellik& o) {
  basitkur(kImparfait, kayit, fiilturu, mastar, t, o);
}
void fsimple(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
             const fiilozellik& o) {
  basitkur(kFsimple, kayit, fiilturu, mastar, t, o);
}
void conpresent(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
                const fiilozellik& o) {
  basitkur(kConpresent, kayit, fiilturu, mastar, t, o);
}
void subpresent(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
                const fiilozellik& o) {
  basitkur(kSubpresent, kayit, fiilturu, mastar, t, o);
}
void psimple(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
             const fiilozellik& o) {
  basitkur(kPsimple, kayit, fiilturu, mastar, t, o);
}

void imperatif(const tablo& kayit, char fiilturu, std::string_view mastar, cekimtablo& t,
               const fiilozellik& o) {
  bosalt(t);
  // An impersonal verb, or one of the third persons alone, has no impératif;
  // a reciprocal one has its plural rows.
  if (fiilturu == kImpersonal || (o.kisi != kisiler::hepsi && o.kisi != kisiler::cogul)) return;
  // Second person singular, first plural, second plural: endings of je, nous, vous.
  constexpr std::size_t kKisi[3] = {0, 4, 5};
  constexpr std::string_view kDonusluEk[3] = {"-toi", "-nous", "-vous"};
  // With "en" or "y" the pronoun of the singular elides: va-t'en, prends-t'y.
  constexpr std::string_view kParcacikliEk[3] = {"-t'", "-nous-", "-vous-"};
  t.kisi = {1, 4, 5, -1, -1, -1, -1, -1};
  for (std::size_t r = o.kisi == kisiler::cogul ? 1 : 0; r < 3; ++r) {
    const dilim& d = kayit[12 + r];
    if (isaretli(d)) continue;
    yazici y(t[r]);
    y.ekle(kokal(mastar, d.kesim));
    y.ekle(kokson(d));
    y.ekle(grup(d)[kKisi[r]]);
    if (fiilturu != kPronominal || y.n == 0) continue;
    if (o.parcacik.empty()) {
      y.ekle(kDonusluEk[r]);
    } else {
      y.ekle(kParcacikliEk[r]);
      y.ekle(o.parcacik);
    }
  }
  tamlayanekle(t, o.tamlayan);
  sikistir(t);
}

// --- compound tenses ------------------------------------------------------------------

void bilesikcekim(int zaman, const tablo& kayit, char auxkodu, char fiilturu,
                  std::string_view mastar, cekimtablo& t, const fiilozellik& o, int uyum) {
  bosalt(t);
  // The auxiliary's tense: the pair of `auxil` rows of each compound tense.
  const int cift = zaman == 5 ? 0 : zaman == 6 ? 1 : zaman == 7 ? 2 : zaman == 10 ? 3 : zaman == 12 ? 4 : -1;
  if (cift < 0) return;
  const bool donuslufiil = fiilturu == kPronominal;
  if (donuslufiil && o.bilesiksiz) return;
  const bool etre = auxkodu == kEtre;
  const dilim& d = kayit[8];
  if (isaretli(d)) return;   // no participle, no compound tense
  const ekgrubu& yardimci = auxil[static_cast<std::size_t>(2 * cift + (etre ? 1 : 0))];
  const std::string_view kok = kokal(mastar, d.kesim);
  const std::string_view eril = kokson(d);
  // The participle's four endings, joined once: masculine, feminine (the
  // masculine + e, or its own stem-end: dû, due; absous, absoute), masculine
  // plural (a masculine in s stays: assis, absous; any other is the feminine
  // without its e, + s: allés, mus) and feminine plural.
  std::array<satir, 3> uyumlu;
  std::array<std::string_view, 4> sonlar = {eril, eril, eril, eril};
  // With être the participle agrees, unless the reflexive pronoun is no
  // direct object (elles se sont parlé).
  if (etre && !(donuslufiil && o.uyumsuz)) {
    const std::string_view disil = d.disil ? std::string_view(d.disil, metinboyu(d.disil)) : eril;
    const char sonharf = !eril.empty() ? eril.back() : !kok.empty() ? kok.back() : '\0';
    yazici kadin(uyumlu[0]);
    kadin.ekle(disil);
    if (!d.disil) kadin.ekle("e");
    sonlar[1] = std::string_view(uyumlu[0].data(), kadin.n);
    yazici erkekler(uyumlu[1]);
    if (sonharf == 's') {
      erkekler.ekle(eril);
    } else {
      erkekler.ekle(sonlar[1].substr(0, sonlar[1].size() - 1));
      erkekler.ekle("s");
    }
    sonlar[2] = std::string_view(uyumlu[1].data(), erkekler.n);
    yazici kadinlar(uyumlu[2]);
    kadinlar.ekle(sonlar[1]);
    kadinlar.ekle("s");
    sonlar[3] = std::string_view(uyumlu[2].data(), kadinlar.n);
  }
  // The ending of each row in the agreement asked for (kUyumlar: 0 is the
  // one the tables show: elle feminine, nous, vous, ils masculine plural).
  const auto& kSon = kUyumSiniflari[static_cast<std::size_t>(uyum >= 0 && uyum < kUyumSayisi ? uyum : 0)];
  for (std::size_t r = 0; r < kKisiSayisi; ++r) {
    yazici y(t[r]);
    y.ekle(yardimci[r]);
    y.ekle(" ");
    y.ekle(kok);
    y.ekle(sonlar[kSon[r]]);
  }
  // The subjonctif passé has subjunctive pronouns: rewritten with donusluque.
  if (donuslufiil) {
    if (zaman == 10)
      donusluque(t, false, o.parcacik);
    else
      donuslu(t, false, o.parcacik);
  }
  kisilerisec(t, fiilturu, o);
  tamlayanekle(t, o.tamlayan);
  sikistir(t);
}

void pcompose(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t,
              const fiilozellik& o) {
  bilesikcekim(5, kayit, auxkodu, fiilturu, mastar, t, o);
}
void pparfait(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t,
              const fiilozellik& o) {
  bilesikcekim(6, kayit, auxkodu, fiilturu, mastar, t, o);
}
void fanterieur(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t,
                const fiilozellik& o) {
  bilesikcekim(7, kayit, auxkodu, fiilturu, mastar, t, o);
}
void subpasse(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t,
              const fiilozellik& o) {
  bilesikcekim(10, kayit, auxkodu, fiilturu, mastar, t, o);
}
void conpasse(const tablo& kayit, char auxkodu, char fiilturu, std::string_view mastar, cekimtablo& t,
              const fiilozellik& o) {
  bilesikcekim(12, kayit, auxkodu, fiilturu, mastar, t, o);
}

std::string katilim(const tablo& kayit, std::string_view mastar) {
  const dilim& d = kayit[8];
  if (isaretli(d)) return {};
  std::string p(kokal(mastar, d.kesim));
  p += kokson(d);
  return p;
}

std::string_view satireki(const tablo& kayit, int zaman, int kisi) {
  if (kisi < 0 || kisi >= kKisiSayisi) return {};
  const auto k = static_cast<std::size_t>(kisi);
  if (zaman == 3) {
    // The imperative's persons tu, nous, vous take the endings of je, nous, vous.
    const int slot = kisi == 1 ? 12 : kisi == 4 ? 13 : kisi == 5 ? 14 : -1;
    if (slot < 0) return {};
    return grup(kayit[static_cast<std::size_t>(slot)])[kisi == 1 ? 0 : k];
  }
  const basitzaman* z = zaman == 1 ? &kPresent : zaman == 2 ? &kImparfait : zaman == 4 ? &kFsimple
                      : zaman == 8 ? &kPsimple : zaman == 9 ? &kSubpresent : zaman == 11 ? &kConpresent : nullptr;
  if (z == nullptr) return {};
  return grup(kayit[static_cast<std::size_t>(z->dilim[k])])[k];
}

}  // namespace engine
