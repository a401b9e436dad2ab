// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's progress, from his record: each tense's share right at the
// first try as a bar with the number and the verbs practised; the tables of
// the last fourteen days as a column chart; the pairs due today.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/cp437.h"
#include "engine/engine.h"
#include "engine/zamanlar.h"
#include "modes/karnekaydi.h"
#include "modes/modlar.h"
#include "platform/machine.h"
#include "record/karne.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace modes {

using namespace cp437::literals;
using platform::cputs;
using platform::gotoxy;
using platform::putch;

namespace {

// Where everything stands, in work-area positions.
struct yerlesim {
  int adx = 3;            // tense names
  int cubukx = 24;        // the bars
  int cubukboy = 20;      // cells of a full bar
  int yuzdex = 46;        // the share in per cent
  int fiilx = 53;         // verbs practised
  int basliky = 3;        // the headings
  int ilky = 4;           // the first tense's row
  int grafikx = 24;       // the first day's column
  int grafikust = 17;     // the chart's top row
  int grafikyukseklik = 4;
  int gunara = 3;         // one day every three columns
  int gunsayisi = 14;
  int vadesag = 78;       // the pairs due today end at the work area's edge
};
constexpr yerlesim kYer{};
// The chart and the dates under it stay inside the work area (78 columns,
// 21 rows), clear of the labels on its left.
static_assert(kYer.grafikx + (kYer.gunsayisi - 1) * kYer.gunara + 1 <= kYer.vadesag);
static_assert(kYer.grafikust + kYer.grafikyukseklik <= 21);
static_assert(kYer.adx + 20 < kYer.grafikx, "the longest label, \"Au plus : 1073741824\", ends before the chart");

constexpr std::uint8_t kDolu = 219;    // █
constexpr std::uint8_t kYarim = 220;   // ▄
constexpr std::uint8_t kBos = 176;     // ░

void yaz(int x, int y, std::string_view s) {
  gotoxy(x, y);
  cputs(s);
}

void tekrarla(std::uint8_t ch, int n) {
  for (int i = 0; i < n; ++i) putch(ch);
}

// Sums of counts up to 2^30 each: in 64 bits.
struct zamanozeti {
  std::int64_t soruldu = 0;
  std::int64_t ilkte = 0;
  int fiil = 0;
};

void zamanlar(const record::karne& k) {
  std::array<zamanozeti, engine::kZamanSayisi + 1> oz{};
  for (const record::satir& s : k.satirlar) {
    zamanozeti& z = oz[static_cast<std::size_t>(s.zaman)];
    z.soruldu += s.soruldu;
    z.ilkte += s.ilkte;
    ++z.fiil;
  }
  yaz(kYer.adx, kYer.basliky, "Temps");
  yaz(kYer.cubukx, kYer.basliky, "Justes du premier coup");
  yaz(kYer.fiilx, kYer.basliky, "Verbes");
  for (int t = 1; t <= engine::kZamanSayisi; ++t) {
    const zamanozeti& z = oz[static_cast<std::size_t>(t)];
    const int y = kYer.ilky + t - 1;
    yaz(kYer.adx, y, engine::zamanbasligi(t));
    const int dolu =
        z.soruldu > 0 ? static_cast<int>((z.ilkte * kYer.cubukboy * 2 + z.soruldu) / (2 * z.soruldu)) : 0;
    gotoxy(kYer.cubukx, y);
    {
      const toolkit::renkkoru koru;
      platform::textcolor(toolkit::renk::kAcikYesil);
      tekrarla(kDolu, dolu);
      platform::textcolor(toolkit::renk::kKoyuGri);
      tekrarla(kBos, kYer.cubukboy - dolu);
    }
    const std::string yuzde =
        z.soruldu > 0 ? std::to_string((z.ilkte * 200 + z.soruldu) / (2 * z.soruldu)) + "%" : "-";
    yaz(kYer.yuzdex + 4 - static_cast<int>(yuzde.size()), y, yuzde);
    const std::string fiil = std::to_string(z.fiil);
    yaz(kYer.fiilx + 6 - static_cast<int>(fiil.size()), y, fiil);
  }
}

// Tables per day, the last days ending today: a column of half cells per
// day, the highest day filling the chart, the day of the month under each.
void gunler(const record::karne& k, int bugun) {
  std::array<std::int64_t, static_cast<std::size_t>(kYer.gunsayisi)> adet{};
  for (const record::gunluk& g : k.gunler) {
    const int i = g.gun - (bugun - kYer.gunsayisi + 1);
    if (i >= 0 && i < kYer.gunsayisi) adet[static_cast<std::size_t>(i)] = g.tablo;
  }
  const std::int64_t enfazla = *std::max_element(adet.begin(), adet.end());
  const int alt = kYer.grafikust + kYer.grafikyukseklik - 1;
  yaz(kYer.adx, kYer.grafikust, "Tableaux par jour");
  yaz(kYer.adx, kYer.grafikust + 1, "(" + std::to_string(kYer.gunsayisi) + " derniers jours)");
  yaz(kYer.adx, kYer.grafikust + 2, "Au plus : " + std::to_string(enfazla));
  for (int i = 0; i < kYer.gunsayisi; ++i) {
    const int x = kYer.grafikx + i * kYer.gunara;
    const std::int64_t n = adet[static_cast<std::size_t>(i)];
    // Half cells, at least one for a day with any table.
    const int yarim = enfazla > 0 && n > 0
                          ? std::max(1, static_cast<int>((n * kYer.grafikyukseklik * 2 + enfazla - 1) / enfazla))
                          : 0;
    {
      const toolkit::renkkoru koru;
      platform::textcolor(toolkit::renk::kAcikCamgobegi);
      for (int h = 0; h < yarim; h += 2) {
        gotoxy(x, alt - h / 2);
        tekrarla(h + 1 < yarim ? kDolu : kYarim, 2);
      }
    }
    yaz(x, alt + 1, record::tarih(bugun - kYer.gunsayisi + 1 + i).substr(8, 2));
  }
}

}  // namespace

void progres() {
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("PROGRES");
  record::karne k;
  if (!karneoku(k)) return;
  const int bugun = record::bugun();
  zamanlar(k);
  gunler(k, bugun);
  const std::string vade = std::to_string(record::vadesigelenler(k, bugun).size()) + std::string(" à réviser"_cp);
  yaz(kYer.vadesag + 1 - static_cast<int>(vade.size()), kYer.grafikust + 1, vade);
  const std::string_view gun = "aujourd'hui";
  yaz(kYer.vadesag + 1 - static_cast<int>(gun.size()), kYer.grafikust + 2, gun);
  toolkit::tusbekle();
}

}  // namespace modes
