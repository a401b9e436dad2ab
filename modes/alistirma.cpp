// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/alistirma.h"

#include <cstring>

#include "engine/kabul.h"
#include "modes/exercice.h"
#include "modes/izgara.h"
#include "modes/ortak.h"
#include "modes/sayfa.h"
#include "platform/machine.h"
#include "toolkit/anahtar.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace modes {

void bravo() {
  // Only used with sound off, so the message still stays on screen for a second.
  constexpr unsigned kSessizSure = 1000;   // ms
  {
    // The inner block ends koru before the sound or the wait, so the colour change covers only the
    // message.
    const toolkit::renkkoru koru;
    platform::textcolor(toolkit::renk::kAcikYesil);
    platform::gotoxy(kSayfa.mesajx, kSayfa.mesajy);
    platform::cputs("Bravo !");
  }
  if (toolkit::sesacik())
    toolkit::sesiyi();
  else
    platform::delay(kSessizSure);
}

Alistirma alistir(const engine::hazirfiil& fiil, int t) {
  engine::kabultablo kabul;
  engine::kabulkur(t, fiil, kabul);
  const izgara g = kabulizgarasi(kabul, kSayfa.izgarax, kSayfa.izgaray);
  cevaptablo cevap;
  bos(cevap);
  // The first try asks every row; later tries ask only the wrong ones, one bit per row.
  unsigned sorulan = kTumSatirlar;
  const zaman& z = zamanlar(t);
  // ilk is true only on the first pass. It separates IlkteDogru from SonraDogru and Iptal from
  // YanlisIptal.
  for (bool ilk = true;; ilk = false) {
    toolkit::zamanyaz(z.baslik);
    turkce(z.turkce);
    if (tumfilal(fiil.baslik, g, cevap, sorulan) == -1)
      return ilk ? Alistirma::Iptal : Alistirma::YanlisIptal;
    const engine::denetim d = engine::denetle(fiil, t, kabul, cevap);
    if (d.yanlis == 0) {
      bravo();
      return ilk ? Alistirma::IlkteDogru : Alistirma::SonraDogru;
    }
    if (cekimyazex(fiil.baslik, kabul, d) == toolkit::kIptal) return Alistirma::YanlisIptal;
    // Again, asking only the wrong rows: the right ones stay as typed.
    sorulan = 0;
    for (int i = 0; i < d.n; ++i) {
      // A negative fark marks a right row, which keeps its typed text and is not asked again.
      if (d.satir[static_cast<std::size_t>(i)].fark < 0) continue;
      // For example, wrong rows 1 and 4 give sorulan = 0b10010.
      sorulan |= 1u << i;
      auto& row = cevap[static_cast<std::size_t>(i)];
      // The row becomes spaces with a terminator first and last, so it reads as empty and the grid
      // shows it blank.
      row.fill(' ');
      row[0] = '\0';
      row[engine::kSatirBoyu - 1] = '\0';
    }
  }
}

}  // namespace modes
