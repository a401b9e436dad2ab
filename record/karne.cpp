// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/karne.h"

#include <algorithm>
#include <charconv>
#include <iterator>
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

std::vector<std::string_view> alanlar(std::string_view satir) {
  std::vector<std::string_view> a;
  for (std::size_t i = 0;;) {
    const std::size_t t = satir.find('\t', i);
    a.push_back(satir.substr(i, t == std::string_view::npos ? t : t - i));
    if (t == std::string_view::npos) return a;
    i = t + 1;
  }
}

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

bool coz(std::string_view m, karne& k) {
  k = {};
  if (m.empty()) return true;  // nothing was ever recorded
  bool ilk = true;
  while (!m.empty()) {
    const std::size_t son = m.find('\n');
    if (son == std::string_view::npos) return false;  // cut short
    std::string_view satir = m.substr(0, son);
    m.remove_prefix(son + 1);
    if (satir.ends_with('\r')) satir.remove_suffix(1);
    if (ilk) {
      if (satir != kBaslik) return false;
      ilk = false;
      continue;
    }
    if (satir.empty()) continue;
    const auto a = alanlar(satir);
    if (a[0] == "fiil" && a.size() == 8) {
      record::satir s;
      const cp437::Decoded f = cp437::from_utf8(a[1]);
      if (f.status != cp437::DecodeStatus::ok || f.text.empty() || f.text.size() > kEnUzunFiil) return false;
      s.fiil = f.text;
      if (!sayi(a[2], s.zaman, 1, 12) || !sayi(a[3], s.soruldu, 1, kEnCokSayi) ||
          !sayi(a[4], s.ilkte, 0, s.soruldu) || !tarihoku(a[5], s.songun) || !sayi(a[6], s.kutu, 1, kKutuSayisi) ||
          !tarihoku(a[7], s.vade))
        return false;
      for (const record::satir& o : k.satirlar)
        if (o.fiil == s.fiil && o.zaman == s.zaman) return false;
      k.satirlar.push_back(std::move(s));
    } else if (a[0] == "gun" && a.size() == 3) {
      gunluk g{};
      if (!tarihoku(a[1], g.gun) || !sayi(a[2], g.tablo, 0, kEnCokSayi)) return false;
      if (!k.gunler.empty() && k.gunler.back().gun >= g.gun) return false;
      k.gunler.push_back(g);
    } else {
      return false;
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

platform::degisim oku(karne& k) {
  k = {};
  std::string m;
  bool vardi = false;
  const platform::degisim d = platform::dosyaoku(kDosya, kEnFazlaBayt + 1, m, vardi);
  if (d != platform::degisim::degismedi) return d;
  return m.size() <= kEnFazlaBayt && coz(m, k) ? d : platform::degisim::bozuk;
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
