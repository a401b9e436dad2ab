// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/karne.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <unordered_set>
#include <cstdio>
#include <ctime>

#include "engine/cp437.h"
#include "engine/fiil.h"
#include "platform/dosya.h"
#include "platform/machine.h"

namespace record {

namespace {

// A record far beyond what years of practice make is not one of ours.
constexpr std::size_t kEnFazlaBayt = 4 * 1024 * 1024;
constexpr std::size_t kEnUzunFiil = 40;

// Days from 1970-01-01 of a civil date, and back (the proleptic Gregorian
// calendar).
constexpr int gunsayisi(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

static_assert(gunsayisi(1970, 1, 1) == kIlkGun && gunsayisi(9999, 12, 31) == kSonGun);

void tarihi(int z, int& y, int& m, int& d) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = yoe + era * 400 + (m <= 2);
}

bool sayi(std::string_view s, int& n, int enaz, int encok) {
  if (s.empty()) return false;
  const auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), n);
  return hata == std::errc{} && son == s.data() + s.size() && n >= enaz && n <= encok;
}

// "2026-12-13": exactly so, a real date.
bool tarihoku(std::string_view s, int& g) {
  int y = 0, m = 0, d = 0;
  if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !sayi(s.substr(0, 4), y, 1970, 9999) ||
      !sayi(s.substr(5, 2), m, 1, 12) || !sayi(s.substr(8, 2), d, 1, 31))
    return false;
  g = gunsayisi(y, m, d);
  return tarih(g) == s;
}

// The words of a line, split at runs of tabs and blanks, so that a record
// mended in an editor that turned its tabs into blanks reads the same. A
// line of more words than any record line has is no record line.
struct kelimeler {
  static constexpr std::size_t kEnFazla = 16;
  std::array<std::string_view, kEnFazla> k;
  std::size_t n = 0;
  bool fazla = false;

  explicit kelimeler(std::string_view satir) {
    constexpr std::string_view kBosluk = " \t";
    for (std::size_t i = satir.find_first_not_of(kBosluk); i != std::string_view::npos;
         i = satir.find_first_not_of(kBosluk, i)) {
      const std::size_t son = std::min(satir.find_first_of(kBosluk, i), satir.size());
      if (n == kEnFazla) {
        fazla = true;
        return;
      }
      k[n++] = satir.substr(i, son - i);
      i = son;
    }
  }
  std::string_view operator[](std::size_t i) const { return k[i]; }
};

double oran(const satir& s) { return s.soruldu > 0 ? static_cast<double>(s.ilkte) / s.soruldu : 0.0; }

bool dahazayif(const satir& a, const satir& b) {
  if (oran(a) != oran(b)) return oran(a) < oran(b);
  if (a.kutu != b.kutu) return a.kutu < b.kutu;
  return a.vade < b.vade;
}

}  // namespace

int gun(std::int64_t saniye) {
  const auto t = static_cast<std::time_t>(saniye);
  std::tm yerel{};
  if (::localtime_r(&t, &yerel) == nullptr) return static_cast<int>(saniye / 86400);
  return gunsayisi(yerel.tm_year + 1900, yerel.tm_mon + 1, yerel.tm_mday);
}

std::string tarih(int g) {
  int y = 0, m = 0, d = 0;
  tarihi(g, y, m, d);
  char s[40];  // room for any int, though days stay within four-digit years
  std::snprintf(s, sizeof s, "%04d-%02d-%02d", y, m, d);
  return s;
}

int bugun() { return gun(platform::seconds()); }

void isle(satir& s, bool ilktedogru, int bugun, bool yeni) {
  // A clock set before 1970 or beyond 9999 counts as the nearest day the
  // record can hold.
  bugun = std::clamp(bugun, kIlkGun, kSonGun);
  // Its last table was today, and wrong: still due today.
  const bool bugunyanlis = !yeni && s.songun == bugun && s.vade <= bugun;
  if (s.soruldu < kEnCokSayi) ++s.soruldu;
  s.songun = bugun;
  if (!ilktedogru) {
    s.kutu = 1;
    s.vade = bugun;
    return;
  }
  if (s.ilkte < s.soruldu) ++s.ilkte;
  if (yeni || bugunyanlis) {
    // Right after a mistake the same day is known no better than a pair
    // right at its first try: box 1, back tomorrow.
    s.kutu = 1;
  } else if (bugun >= s.vade) {
    s.kutu = std::min(s.kutu + 1, kKutuSayisi);
  } else {
    return;  // not due yet: practising it early does not hurry it on
  }
  s.vade = std::min(bugun + kAralik[static_cast<std::size_t>(s.kutu)], kSonGun);
}

void ekle(karne& k, std::string_view fiil, int zaman, bool ilktedogru, int bugun) {
  auto it = std::find_if(k.satirlar.begin(), k.satirlar.end(),
                         [&](const satir& s) { return s.fiil == fiil && s.zaman == zaman; });
  const bool yeni = it == k.satirlar.end();
  if (yeni) {
    k.satirlar.push_back({std::string(fiil), zaman});
    it = k.satirlar.end() - 1;
  }
  isle(*it, ilktedogru, bugun, yeni);
  bugun = std::clamp(bugun, kIlkGun, kSonGun);
  // Days stay in order, even if the clock was set back.
  auto g = std::find_if(k.gunler.begin(), k.gunler.end(), [&](const gunluk& x) { return x.gun >= bugun; });
  if (g == k.gunler.end() || g->gun != bugun) g = k.gunler.insert(g, {bugun, 0});
  if (g->tablo < kEnCokSayi) ++g->tablo;
  std::erase_if(k.gunler, [&](const gunluk& x) { return x.gun <= bugun - kGunSayisi; });
}

std::string metin(const karne& k) {
  std::string m(kBaslik);
  m += '\n';
  for (const satir& s : k.satirlar)
    m += "fiil\t" + cp437::to_utf8(s.fiil) + '\t' + std::to_string(s.zaman) + '\t' +
         std::to_string(s.soruldu) + '\t' + std::to_string(s.ilkte) + '\t' + tarih(s.songun) + '\t' +
         std::to_string(s.kutu) + '\t' + tarih(s.vade) + '\n';
  for (const gunluk& g : k.gunler) m += "gun\t" + tarih(g.gun) + '\t' + std::to_string(g.tablo) + '\n';
  return m;
}

bool coz(std::string_view m, karne& k, int* bozuksatir) {
  k = {};
  int no = 0;
  const auto bozuk = [&] {
    if (bozuksatir != nullptr) *bozuksatir = no;
    return false;
  };
  // The byte-order mark an editor may put first is no part of the text.
  if (m.starts_with("\xEF\xBB\xBF")) m.remove_prefix(3);
  if (m.empty()) return true;  // nothing was ever recorded
  // The pairs read so far, "verb<TAB>tense": each may come once.
  std::unordered_set<std::string> okunan;
  while (!m.empty()) {
    ++no;
    // The last line may lack its newline, as an editor may save it.
    const std::size_t son = std::min(m.find('\n'), m.size());
    std::string_view satir = m.substr(0, son);
    m.remove_prefix(std::min(son + 1, m.size()));
    if (satir.ends_with('\r')) satir.remove_suffix(1);
    const kelimeler a(satir);
    if (a.fazla) return bozuk();
    if (no == 1) {
      const kelimeler baslik(kBaslik);
      if (a.n != baslik.n || !std::equal(a.k.begin(), a.k.begin() + static_cast<std::ptrdiff_t>(a.n), baslik.k.begin()))
        return bozuk();
      continue;
    }
    if (a.n == 0) continue;
    if (a[0] == "fiil" && a.n >= 8) {
      // The verb is every word between the kind and the six numbers and
      // days; its words stand one blank apart ("se rendre compte").
      std::string fiil(a[1]);
      for (std::size_t i = 2; i + 6 < a.n; ++i) (fiil += ' ') += a[i];
      const std::size_t d = a.n - 6;
      record::satir s;
      const cp437::Decoded f = cp437::from_utf8(fiil);
      if (f.status != cp437::DecodeStatus::ok || f.text.size() > kEnUzunFiil) return bozuk();
      s.fiil = f.text;
      if (!sayi(a[d], s.zaman, 1, 12) || !sayi(a[d + 1], s.soruldu, 1, kEnCokSayi) ||
          !sayi(a[d + 2], s.ilkte, 0, s.soruldu) || !tarihoku(a[d + 3], s.songun) ||
          !sayi(a[d + 4], s.kutu, 1, kKutuSayisi) || !tarihoku(a[d + 5], s.vade))
        return bozuk();
      if (!okunan.insert(s.fiil + '\t' + std::to_string(s.zaman)).second) return bozuk();
      k.satirlar.push_back(std::move(s));
    } else if (a[0] == "gun" && a.n == 3) {
      gunluk g{};
      if (!tarihoku(a[1], g.gun) || !sayi(a[2], g.tablo, 0, kEnCokSayi)) return bozuk();
      if (!k.gunler.empty() && k.gunler.back().gun >= g.gun) return bozuk();
      k.gunler.push_back(g);
    } else {
      return bozuk();
    }
  }
  return true;
}

bool sorulabilir(const satir& s) {
  const engine::hazirfiil f = engine::fiilhazirla(s.fiil);
  return f.model >= 0 && engine::zamanvar(f, s.zaman);
}

std::vector<satir> vadesigelenler(const karne& k, int bugun) {
  std::vector<satir> v;
  for (const satir& s : k.satirlar)
    if (s.vade <= bugun && sorulabilir(s)) v.push_back(s);
  std::stable_sort(v.begin(), v.end(), [](const satir& a, const satir& b) {
    if (a.vade != b.vade) return a.vade < b.vade;
    return dahazayif(a, b);
  });
  return v;
}

std::vector<satir> enzayiflar(const karne& k, std::size_t adet) {
  std::vector<satir> v;
  std::copy_if(k.satirlar.begin(), k.satirlar.end(), std::back_inserter(v), sorulabilir);
  std::stable_sort(v.begin(), v.end(), dahazayif);
  if (v.size() > adet) v.resize(adet);
  return v;
}

platform::degisim oku(karne& k, int* bozuksatir) {
  k = {};
  if (bozuksatir != nullptr) *bozuksatir = 0;
  std::string m;
  bool vardi = false;
  const platform::degisim d = platform::dosyaoku(kDosya, kEnFazlaBayt + 1, m, vardi);
  if (d != platform::degisim::degismedi) return d;
  return m.size() <= kEnFazlaBayt && coz(m, k, bozuksatir) ? d : platform::degisim::bozuk;
}

platform::degisim kaydet(std::string_view fiil, int zaman, bool ilktedogru, int bugun) {
  return platform::degistir(kDosya, kGecici, kEnFazlaBayt + 1, [&](std::string& icerik, const platform::mevcut& m) {
    karne k;
    if (static_cast<std::size_t>(m.boy) > kEnFazlaBayt || !coz(icerik, k)) return platform::karar::bozuk;
    ekle(k, fiil, zaman, ilktedogru, bugun);
    icerik = metin(k);
    return platform::karar::yaz;
  });
}

}  // namespace record
