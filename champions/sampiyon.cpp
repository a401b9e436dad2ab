// SPDX-License-Identifier: GPL-3.0-or-later
#include "champions/sampiyon.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "engine/cp437.h"
#include "platform/dosya.h"
#include "platform/machine.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace champions {

using namespace cp437::literals;
using platform::cputs;
using platform::gotoxy;

namespace {

// The new table is written here first and renamed over champs.dat only once
// it is wholly on the disk: a crash or a full disk leaves the old table.
constexpr const char* kGecici = "champs.tmp";

constexpr std::uint8_t kBaslikRengi = toolkit::renk::kSariKirmizi;
constexpr std::uint8_t kSatirRengi = toolkit::renk::kBeyazKirmizi;
constexpr std::uint8_t kUstAyrac = 194;  // ┬
constexpr std::uint8_t kArti = 197;      // ┼
constexpr std::uint8_t kAltAyrac = 193;  // ┴

void adkoy(sampiyon& s, std::string_view ad) {
  s.ad.fill('\0');
  std::memcpy(s.ad.data(), ad.data(), std::min(ad.size(), s.ad.size() - 1));
}

// The message of a file that cannot be read or written; returns the key's
// result. A table cut short is the disk's error to the user.
int diskhatasi(platform::degisim d) {
  platform::clrscr();
  gotoxy(20, 9);
  cputs(toolkit::dosyamesaji(d == platform::degisim::bozuk ? platform::degisim::eskisi : d, "CHAMPS.DAT"));
  return toolkit::tusbekle();
}

bool basarisiz(platform::degisim d) { return d != platform::degisim::degismedi && !platform::yapildi(d); }

std::string bayt(const sampiyontablo& t) {
  const auto b = kodla(t);
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// The table from the file's bytes; false when they are fewer than a table.
bool tablocoz(const std::string& icerik, sampiyontablo& t) {
  if (icerik.size() < static_cast<std::size_t>(kDosyaBoyu)) return false;
  std::array<std::uint8_t, kDosyaBoyu> b{};
  std::memcpy(b.data(), icerik.data(), b.size());
  t = coz(b);
  return true;
}

// Reads the table; only a file that is not there gets the defaults, under
// the lock (one that exists but cannot be read is the user's and stays as it
// is). On a table that cannot be read whole, tells it and returns false with
// the key's result in `tus`.
bool tabloyuoku(sampiyontablo& t, int& tus) {
  std::string okunan;
  bool vardi = false;
  platform::degisim d = platform::dosyaoku(kDosya, kDosyaBoyu, okunan, vardi);
  if (d == platform::degisim::degismedi && !vardi) {
    d = platform::degistir(kDosya, kGecici, kDosyaBoyu, [&](std::string& icerik, const platform::mevcut& m) {
      if (!m.vardi) icerik = bayt(varsayilan());  // else made meanwhile by another tutor
      okunan = icerik;
      return m.vardi ? platform::karar::birak : platform::karar::yaz;
    });
  }
  if (!basarisiz(d) && tablocoz(okunan, t)) return true;
  tus = diskhatasi(basarisiz(d) ? d : platform::degisim::bozuk);
  return false;
}

// Writes the table that `degisiklik` makes of the stored one (of the
// defaults when there is none); a stored table that cannot be read whole
// is left alone. A failure is told on screen.
void tabloyuyaz(const std::function<bool(sampiyontablo&)>& degisiklik) {
  const platform::degisim d = platform::degistir(
      kDosya, kGecici, kDosyaBoyu, [&](std::string& icerik, const platform::mevcut& m) {
        sampiyontablo t = varsayilan();
        if (m.vardi && !tablocoz(icerik, t)) return platform::karar::bozuk;
        if (!degisiklik(t)) return platform::karar::birak;
        icerik = bayt(t);
        return platform::karar::yaz;
      });
  if (basarisiz(d)) diskhatasi(d);
}

void yaz(int x, int y, std::string_view s) {
  gotoxy(x, y);
  cputs(s);
}

void tabloyuciz(const sampiyontablo& t, int x, int y) {
  toolkit::alantemizle(2, 6, 79, 23);
  toolkit::fiilciz(x, y, 8, 34);
  // Two column lines split every cell but the title into name, score, rating.
  for (int sutun : {x + 21, x + 28}) {
    toolkit::hucreyaz(sutun, y + 1, kUstAyrac);
    for (int k = 0; k <= 6; ++k) toolkit::hucreyaz(sutun, y + 2 + 2 * k, toolkit::cizgi::kDikey);
    for (int k = 0; k <= 5; ++k) toolkit::hucreyaz(sutun, y + 3 + 2 * k, kArti);
    toolkit::hucreyaz(sutun, y + 15, kAltAyrac);
  }
  const toolkit::renkkoru koru(kBaslikRengi);
  yaz(x + 9, y, "LES CHAMPIONS");
  yaz(x, y + 2, "Noms et Prénoms"_cp);
  yaz(x + 22, y + 2, "Points");
  yaz(x + 29, y + 2, "/1000");
  platform::textattr(kSatirRengi);
  for (int i = 0; i < kSampiyonSayisi; ++i) {
    const sampiyon& s = t[static_cast<std::size_t>(i)];
    const int satir = y + 4 + 2 * i;
    yaz(x, satir, std::string_view(s.ad.data(), strnlen(s.ad.data(), s.ad.size())));
    yaz(x + 22, satir, std::to_string(s.puan));
    yaz(x + 29, satir, std::to_string(s.binde));
  }
}

}  // namespace

sampiyontablo varsayilan() {
  sampiyontablo t{};
  for (int i = 0; i < kSampiyonSayisi; ++i) {
    sampiyon& s = t[static_cast<std::size_t>(i)];
    adkoy(s, "XXX YYYYY");
    s.puan = static_cast<std::int16_t>(500 - 50 * i);
    s.binde = static_cast<std::int16_t>(400 - 6 * i);
  }
  adkoy(t[0], "LE MAITRE");
  t[0].puan = 1000;
  t[0].binde = 1000;
  return t;
}

std::array<std::uint8_t, kDosyaBoyu> kodla(const sampiyontablo& t) {
  std::array<std::uint8_t, kDosyaBoyu> b{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    std::uint8_t* r = b.data() + i * kKayitBoyu;
    std::memcpy(r, t[i].ad.data(), t[i].ad.size());
    const auto puan = static_cast<std::uint16_t>(t[i].puan);
    const auto binde = static_cast<std::uint16_t>(t[i].binde);
    r[20] = static_cast<std::uint8_t>(puan & 0xFF);
    r[21] = static_cast<std::uint8_t>(puan >> 8);
    r[22] = static_cast<std::uint8_t>(binde & 0xFF);
    r[23] = static_cast<std::uint8_t>(binde >> 8);
  }
  return b;
}

sampiyontablo coz(const std::array<std::uint8_t, kDosyaBoyu>& b) {
  sampiyontablo t{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    const std::uint8_t* r = b.data() + i * kKayitBoyu;
    std::memcpy(t[i].ad.data(), r, t[i].ad.size());
    t[i].puan = static_cast<std::int16_t>(static_cast<std::uint16_t>(r[20] | r[21] << 8));
    t[i].binde = static_cast<std::int16_t>(static_cast<std::uint16_t>(r[22] | r[23] << 8));
  }
  return t;
}

std::int16_t kirp(long score) {
  if (score > 32767) return 32767;
  if (score < -32768) return -32768;
  return static_cast<std::int16_t>(score);
}

int sampiyonmu(long score) {
  sampiyontablo t;
  int tus = 0;
  if (!tabloyuoku(t, tus)) return 0;
  // Compared as stored: a score past 16 bits ranks as the 32767 it is kept as.
  const std::int16_t puan = kirp(score);
  for (const sampiyon& s : t)
    if (s.puan < puan) return 1;
  return 0;
}

void sampiyonayaz(const char* name, long score, int rating) {
  tabloyuyaz([&](sampiyontablo& t) {
    const std::int16_t puan = kirp(score);
    int i = 0;
    while (i < kSampiyonSayisi && t[static_cast<std::size_t>(i)].puan >= puan) ++i;
    if (i == kSampiyonSayisi) return false;
    for (int j = kSampiyonSayisi - 1; j > i; --j)
      t[static_cast<std::size_t>(j)] = t[static_cast<std::size_t>(j - 1)];
    sampiyon& yeni = t[static_cast<std::size_t>(i)];
    adkoy(yeni, std::string_view(name, strnlen(name, yeni.ad.size() - 1)));
    yeni.puan = puan;
    yeni.binde = kirp(rating);
    return true;
  });
}

void sampiyonsifirla() {
  // The defaults go over whatever is stored, a damaged table included.
  const platform::degisim d = platform::degistir(
      kDosya, kGecici, 0, [](std::string& icerik, const platform::mevcut&) {
        icerik = bayt(varsayilan());
        return platform::karar::yaz;
      });
  if (!platform::yapildi(d)) diskhatasi(d);
}

int sampiyonlar(int x, int y) {
  for (;;) {
    sampiyontablo t;
    int tus = 0;
    if (!tabloyuoku(t, tus)) return tus;
    tabloyuciz(t, x, y);
    tus = toolkit::tusbekle();
    if (tus != toolkit::kSil) return tus;
    sampiyonsifirla();
  }
}

void gagnants() {
  toolkit::ekranyeni();
  sampiyonlar(18, 5);
}

}  // namespace champions
