// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/duzeltme.h"

#include <algorithm>

#include "engine/zamanlar.h"
#include "platform/machine.h"
#include "toolkit/yardimci.h"

namespace modes {

using platform::cputs;
using platform::gotoxy;

namespace {

constexpr int kAcikYesil = 10;
constexpr int kAcikKirmizi = 12;
constexpr int kSari = 14;
constexpr int kAcikCamgobegi = 11;
constexpr int kSagSinir = 77;   // the last column a line may use

// `metin` at (x, y) cut at the right edge, from index `fark` in colour `renk`.
void isaretliyaz(int x, int y, std::string_view metin, int fark, int renk) {
  const std::uint8_t eski = toolkit::eskirenk();
  const auto sigan = static_cast<std::size_t>(std::max(0, kSagSinir - x + 1));
  metin = metin.substr(0, std::min(metin.size(), sigan));
  const auto k = static_cast<std::size_t>(std::clamp(fark, 0, static_cast<int>(metin.size())));
  gotoxy(x, y);
  cputs(metin.substr(0, fark < 0 ? metin.size() : k));
  if (fark >= 0) {
    platform::textcolor(renk);
    cputs(metin.substr(k));
  }
  platform::textattr(eski);
}

void renkliyaz(int x, int y, std::string_view metin, int renk) { isaretliyaz(x, y, metin, 0, renk); }

// A wrong row: typed (wrong part in light red; a blank row shows "-"), "->",
// the right form (from the first difference in light green), the reason below.
void yanlissatir(int x, int y, int w, std::string_view yazilan, std::string_view dogru, int fark,
                 std::string_view neden) {
  if (yazilan.empty())
    isaretliyaz(x, y, "-", 0, kAcikKirmizi);
  else
    isaretliyaz(x, y, yazilan, fark, kAcikKirmizi);
  gotoxy(x + w + 1, y);
  cputs("->");
  isaretliyaz(x + w + 4, y, dogru, fark, kAcikYesil);
  renkliyaz(x + 2, y + 1, neden, kSari);
}

}  // namespace

std::vector<okunacak> duzeltmesayfasi(const engine::kabultablo& kabul, const engine::denetim& d) {
  constexpr int x = 3;
  constexpr int y = 6;
  const int w = std::max(engine::kabulgenisligi(kabul), 5);
  std::vector<okunacak> dogrular;
  for (int i = 0; i < d.n; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    const engine::satirsonucu& s = d.satir[ui];
    if (s.fark < 0) {
      gotoxy(x, y + 2 * i);
      cputs(s.yazilan);
      continue;
    }
    yanlissatir(x, y + 2 * i, w, s.yazilan, kabul[ui][s.yakin], s.fark, s.aciklama);
    dogrular.push_back({std::string(kabul[ui][s.yakin]), x - 2, y + 2 * i});
  }
  return dogrular;
}

void hatalariekle(std::vector<testhatasi>& liste, std::string_view fiil, int t, const engine::kabultablo& kabul,
                  const engine::denetim& d) {
  for (int i = 0; i < d.n; ++i) {
    const engine::satirsonucu& s = d.satir[static_cast<std::size_t>(i)];
    if (s.fark < 0) continue;
    liste.push_back({std::string(fiil), t, s.yazilan, std::string(kabul[static_cast<std::size_t>(i)][s.yakin]),
                     s.fark, s.aciklama});
  }
}

void testgozden(const std::vector<testhatasi>& liste) {
  constexpr int kSayfada = 6;
  const auto sayfa = static_cast<int>((liste.size() + kSayfada - 1) / kSayfada);
  for (int p = 0; p < sayfa; ++p) {
    platform::window(2, 4, 79, 23);
    platform::clrscr();
    toolkit::ekranyeni();
    toolkit::zamanyaz("VOS FAUTES " + std::to_string(p + 1) + " / " + std::to_string(sayfa));
    for (int k = 0; k < kSayfada; ++k) {
      const auto i = static_cast<std::size_t>(p * kSayfada + k);
      if (i >= liste.size()) break;
      const testhatasi& h = liste[i];
      const int y = 3 + 3 * k;
      renkliyaz(2, y, h.fiil + " - " + engine::zamanbasligi(h.zaman), kAcikCamgobegi);
      const int w = std::max({static_cast<int>(h.yazilan.size()), static_cast<int>(h.dogru.size()), 5});
      yanlissatir(4, y + 1, w, h.yazilan, h.dogru, h.fark, h.neden);
    }
    if (toolkit::tusbekle() == toolkit::kIptal) return;
  }
}

}  // namespace modes
