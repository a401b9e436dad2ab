// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/karnekaydi.h"

#include "engine/cp437.h"
#include "platform/machine.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace modes {

using namespace cp437::literals;

namespace {
constexpr int kSatir = 15;

void satirsil(int y) {
  platform::gotoxy(1, y);
  for (int i = 0; i < 78; ++i) platform::putch(' ');
}

void karnemesaji(platform::degisim d) {
  {
    const toolkit::renkkoru koru;
    platform::textcolor(toolkit::renk::kAcikKirmizi);
    toolkit::ortayayaz(toolkit::dosyamesaji(d, "KARNE.TXT"), kSatir);
    toolkit::ortayayaz("Vos Résultats Ne Sont Pas Enregistrés."_cp, kSatir + 1);
  }
  toolkit::tusbekle();
  satirsil(kSatir);
  satirsil(kSatir + 1);
}
}  // namespace

bool karneoku(record::karne& k) {
  const platform::degisim d = record::oku(k);
  if (d == platform::degisim::degismedi) return true;
  karnemesaji(d);
  return false;
}

karnekaydi::karnekaydi() {
  record::karne k;
  acik_ = karneoku(k);
}

void karnekaydi::kaydet(std::string_view fiil, int t, bool ilktedogru) {
  songun_ = record::bugun();
  if (!acik_) return;
  const platform::degisim d = record::kaydet(fiil, t, ilktedogru, *songun_);
  if (platform::yapildi(d)) return;
  acik_ = false;
  karnemesaji(d);
}

}  // namespace modes
