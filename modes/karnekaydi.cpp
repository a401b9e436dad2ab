// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/karnekaydi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "platform/machine.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace modes {

using namespace cp437::literals;

namespace {
constexpr int kSatir = 15;

// Why the record cannot be kept, in a box of its own over whatever the
// screen shows (the grid and the palette of a table just done), which comes
// back after the key: the reason, for a damaged record its first bad line,
// and that nothing is recorded.
void karnemesaji(platform::degisim d, int bozuksatir = 0) {
  std::vector<std::string> satirlar{toolkit::dosyamesaji(d, "KARNE.TXT")};
  if (d == platform::degisim::bozuk && bozuksatir > 0)
    satirlar.push_back(std::string("Première Erreur : Ligne "_cp) + std::to_string(bozuksatir) + ".");
  satirlar.emplace_back("Vos Résultats Ne Sont Pas Enregistrés."_cp);
  // The texts stand where ortayayaz centres them; the frame leaves a blank
  // column on each side.
  int sol = 78;
  int sag = 1;
  for (const std::string& m : satirlar) {
    const int x = (platform::screenwidth() - static_cast<int>(m.size()) - 2) / 2;
    sol = std::min(sol, x);
    sag = std::max(sag, x + static_cast<int>(m.size()) - 1);
  }
  const int ust = kSatir - 1;
  const int alt = kSatir + static_cast<int>(satirlar.size());
  const platform::Rect w = platform::screen().window();
  const platform::Rect alan{w.x1 + sol - 3, w.y1 + ust - 1, w.x1 + sag + 1, w.y1 + alt - 1};
  std::vector<platform::Cell> alti(static_cast<std::size_t>(alan.cells()));
  platform::screen().save_rect(alan, alti.data());
  {
    const toolkit::renkkoru koru;
    toolkit::alantemizle(alan.x1, alan.y1, alan.x2, alan.y2);
    toolkit::cerceve(sol - 2, ust, sag + 2, alt);
    platform::textcolor(toolkit::renk::kAcikKirmizi);
    for (std::size_t i = 0; i < satirlar.size(); ++i) toolkit::ortayayaz(satirlar[i], kSatir + static_cast<int>(i));
  }
  toolkit::tusbekle();
  platform::screen().restore_rect(alan, alti.data());
}

}  // namespace

bool karneoku(record::karne& k) {
  int satir = 0;
  const platform::degisim d = record::oku(k, &satir);
  if (d == platform::degisim::degismedi) return true;
  karnemesaji(d, satir);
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
  // Damaged meanwhile (by hand, while the tutor ran): its first bad line.
  int satir = 0;
  if (d == platform::degisim::bozuk) {
    record::karne k;
    record::oku(k, &satir);
  }
  karnemesaji(d, satir);
}

}  // namespace modes
