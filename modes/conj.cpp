// SPDX-License-Identifier: GPL-3.0-or-later
// The conjugation screen: one verb, one page per selected tense.
#include "engine/zamanlar.h"
#include "modes/modlar.h"
#include "modes/ortak.h"
#include "platform/machine.h"
#include "toolkit/yardimci.h"

namespace modes {

void conjugaison() {
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("CONJUGUER UN VERBE");
  engine::hazirfiil fiil;
  if (!fiilal(fiil)) return;
  engine::cekimtablo tablo;
  for (int t : engine::kEkranSirasi) {
    if (!zamangerekli(t, fiil)) continue;
    const zaman& z = zamanlar(t);
    toolkit::zamanyaz(z.baslik);
    turkce(z.turkce);
    engine::zamankur(t, fiil, tablo);
    // A verb that takes both auxiliaries says when it takes the other one.
    const std::string_view notu = engine::yardimcili(t) ? engine::yardimcinotu(fiil) : std::string_view();
    if (cekimyaz(fiil.baslik, tablo, 5, 6, notu) == toolkit::kIptal) return;
  }
}

}  // namespace modes
