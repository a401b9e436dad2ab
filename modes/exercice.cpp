// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises: one verb, each selected tense typed until it is right.
#include "modes/exercice.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/cp437.h"
#include "engine/fiil.h"
#include "engine/zamanlar.h"
#include "modes/alistirma.h"
#include "modes/karnekaydi.h"
#include "modes/duzeltme.h"
#include "modes/modlar.h"
#include "modes/ortak.h"
#include "modes/sayfa.h"
#include "platform/machine.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace modes {

using namespace cp437::literals;
using platform::cputs;
using platform::gotoxy;

namespace {

// Two light-green lines under the verb box and its meaning, the second
// ending at the box's right edge, so that a longer text does not run off the
// row.
void mesaj(std::string_view ust, std::string_view alt) {
  const toolkit::renkkoru koru;
  platform::textcolor(toolkit::renk::kAcikYesil);
  gotoxy(kSayfa.mesajx, kSayfa.mesajy);
  cputs(ust);
  gotoxy(kSayfa.altsag + 1 - static_cast<int>(alt.size()), kSayfa.alty);
  cputs(alt);
}
}  // namespace

int cekimyazex(std::string_view title, const engine::kabultablo& kabul, const engine::denetim& d) {
  mesaj("C'est Faux !", "Vous avez fait " + std::to_string(d.yanlis) + (d.yanlis > 1 ? " fautes" : " faute"));
  toolkit::seskotu();
  toolkit::tusbekle();  // Esc too only goes on to the correction

  // The correction page: the grid, the palette, the messages and the gloss
  // line go; the title bars stay.
  toolkit::alantemizle(2, 5, 79, 23);
  // Its rows reach as far right as the widest table needs: no meaning there.
  verbekutusu(title);
  return duzeltmesayfasi(kabul, d);
}

void exercices() {
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("EXERCICES DE CONJUGAISON");
  karnekaydi karne;
  engine::hazirfiil fiil;
  if (!fiilal(fiil)) return;
  for (int t = 1; t <= engine::kZamanSayisi; ++t) {
    if (!zamangerekli(t, fiil)) continue;
    const Alistirma a = alistir(fiil, t);
    if (a == Alistirma::Iptal) return;
    karne.kaydet(fiil.baslik, t, a == Alistirma::IlkteDogru);
    if (a == Alistirma::YanlisIptal) return;
  }
}

}  // namespace modes
