// The exercises: one verb, each selected tense typed until it is right.
#include "modes/exercice.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/cp437.h"
#include "engine/fiil.h"
#include "engine/zamanlar.h"
#include "modes/alistirma.h"
#include "modes/modlar.h"
#include "modes/ortak.h"
#include "platform/machine.h"
#include "toolkit/yardimci.h"

namespace modes {

using namespace cp437::literals;
using platform::cputs;
using platform::gotoxy;

namespace {
constexpr int kAcikYesil = 10;
constexpr int kAcikKirmizi = 12;

// Two light-green lines under the verb box and its meaning, the second
// ending at the box's right edge, so that a longer text does not run off the
// row.
void mesaj(std::string_view ust, std::string_view alt) {
  const std::uint8_t renk = toolkit::eskirenk();
  platform::textcolor(kAcikYesil);
  gotoxy(60, 7);
  cputs(ust);
  gotoxy(79 - static_cast<int>(alt.size()), 8);
  cputs(alt);
  platform::textattr(renk);
}
}  // namespace

int cekimyazex(std::string_view title, const engine::cekimtablo& expected, int x, int y,
               const hatalar& faults) {
  const auto f = std::count_if(faults.begin(), faults.begin() + 8, [](std::int16_t k) { return k != -1; });
  mesaj("C'est Faux !", "Vous avez fait " + std::to_string(f) + (f > 1 ? " fautes" : " faute"));
  toolkit::seskotu();
  toolkit::tusbekle();  // Esc too only goes on to the correction

  // The correction page: the grid, the palette, the messages and the gloss
  // line go; the title bars stay.
  platform::window(2, 5, 78, 23);
  platform::clrscr();
  toolkit::ekranyeni();
  mesaj("Maintenant", "Écrivez-le correctement !"_cp);
  const std::uint8_t renk = toolkit::eskirenk();
  const int n = engine::satirsayisi(expected);
  const int w = engine::enuzunsatir(expected);
  if (n == 0) return 1;
  verbeyaz(title);
  toolkit::fiilciz(x, y, n, w);
  for (int i = 0; i < n; ++i) {
    const std::string_view satir = expected[static_cast<std::size_t>(i)].data();
    const int k = faults[static_cast<std::size_t>(i)];
    gotoxy(x, y + 2 * i);
    if (k >= 0 && static_cast<std::size_t>(k) < satir.size()) {
      cputs(satir.substr(0, static_cast<std::size_t>(k)));
      platform::textcolor(kAcikKirmizi);
      cputs(satir.substr(static_cast<std::size_t>(k)));
      platform::textattr(renk);
    } else {
      cputs(satir);
    }
  }
  return toolkit::tusbekle();
}

void exercices() {
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("EXERCICES DE CONJUGAISON");
  engine::hazirfiil fiil;
  if (!fiilal(fiil)) return;
  for (int t = 1; t <= engine::kZamanSayisi; ++t)
    if (zamangerekli(t, fiil.fiilturu) && alistir(fiil, t) == Alistirma::Iptal) return;
}

}  // namespace modes
