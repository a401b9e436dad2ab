// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/duzeltme.h"

#include <algorithm>
#include <array>

#include "engine/zamanlar.h"
#include "modes/prononcer.h"
#include "platform/machine.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace modes {

using platform::cputs;
using platform::gotoxy;

namespace {

using namespace toolkit::renk;
constexpr int kSagSinir = 77;   // the last column a line may use
constexpr int kOk = 3;          // "-> " before a right form

int boy(std::string_view s) { return static_cast<int>(s.size()); }

// `metin` at (x, y) cut at the right edge, from index `fark` in colour `renk`.
void isaretliyaz(int x, int y, std::string_view metin, int fark, int renk) {
  const toolkit::renkkoru koru;
  const auto sigan = static_cast<std::size_t>(std::max(0, kSagSinir - x + 1));
  metin = metin.substr(0, std::min(metin.size(), sigan));
  const auto k = static_cast<std::size_t>(std::clamp(fark, 0, static_cast<int>(metin.size())));
  gotoxy(x, y);
  cputs(metin.substr(0, fark < 0 ? metin.size() : k));
  if (fark >= 0) {
    platform::textcolor(renk);
    cputs(metin.substr(k));
  }
}

void renkliyaz(int x, int y, std::string_view metin, int renk) { isaretliyaz(x, y, metin, 0, renk); }

// Whether the right form, after the arrow at column okx, ends by the right edge.
bool yaninasigar(int okx, std::string_view dogru) { return okx + kOk + boy(dogru) - 1 <= kSagSinir; }

// A reason cut at blanks into lines that end by the right edge from column x.
std::vector<std::string_view> nedensatirlari(std::string_view neden, int x) {
  const auto genislik = static_cast<std::size_t>(std::max(1, kSagSinir - x + 1));
  std::vector<std::string_view> r;
  while (neden.size() > genislik) {
    std::size_t k = neden.rfind(' ', genislik);
    if (k == std::string_view::npos || k == 0) k = genislik;
    r.push_back(neden.substr(0, k));
    neden.remove_prefix(k);
    while (!neden.empty() && neden.front() == ' ') neden.remove_prefix(1);
  }
  r.push_back(neden);
  return r;
}

// A wrong row: typed (wrong part in light red; a blank row shows "-"), "->",
// the right form (from the first difference in light green), the reason
// below, on as many lines as it needs. The right form stands after the arrow
// at column okx, or, `altta`, on a line of its own under the typed row,
// letter under letter.
void yanlissatir(int x, int y, int okx, bool altta, std::string_view yazilan, std::string_view dogru, int fark,
                 std::string_view neden) {
  const int yx = altta ? x + kOk : x;
  if (yazilan.empty())
    isaretliyaz(yx, y, "-", 0, kAcikKirmizi);
  else
    isaretliyaz(yx, y, yazilan, fark, kAcikKirmizi);
  if (altta) {
    okx = x;
    ++y;
  }
  gotoxy(okx, y);
  cputs("->");
  isaretliyaz(okx + kOk, y, dogru, fark, kAcikYesil);
  for (const std::string_view s : nedensatirlari(neden, x + 2)) renkliyaz(x + 2, ++y, s, kSari);
}

// The lines yanlissatir takes.
int yanlisboyu(int x, bool altta, std::string_view neden) {
  return (altta ? 2 : 1) + static_cast<int>(nedensatirlari(neden, x + 2).size());
}

// Splits blocks of the given heights into pages of `sigan` lines, a block
// never cut; the page of each block.
std::vector<int> sayfala(const std::vector<int>& boylar, int sigan) {
  std::vector<int> sayfa(boylar.size());
  int p = 0;
  int dolu = 0;
  for (std::size_t i = 0; i < boylar.size(); ++i) {
    if (dolu > 0 && dolu + boylar[i] > sigan) {
      ++p;
      dolu = 0;
    }
    sayfa[i] = p;
    dolu += boylar[i];
  }
  return sayfa;
}

}  // namespace

int duzeltmesayfasi(const engine::kabultablo& kabul, const engine::denetim& d) {
  constexpr int x = 3;
  constexpr int kIlk = 6;    // work-area rows of the rows
  constexpr int kSon = 21;
  constexpr int kSigan = kSon - kIlk + 1;
  // The arrows line up after the widest form or typed row.
  int w = std::max(engine::kabulgenisligi(kabul), 5);
  for (int i = 0; i < d.n; ++i) w = std::max(w, boy(d.satir[static_cast<std::size_t>(i)].yazilan));
  const int okx = x + w + 1;
  const auto dogrusu = [&](int i) {
    const auto ui = static_cast<std::size_t>(i);
    return kabul[ui][d.satir[ui].yakin];
  };
  // The right forms beside the typed rows when every one fits there, else
  // each under its typed row: one layout for the page.
  bool altta = false;
  for (int i = 0; i < d.n; ++i)
    if (d.satir[static_cast<std::size_t>(i)].fark >= 0 && !yaninasigar(okx, dogrusu(i))) altta = true;
  // Each row two lines, as the grid had them, while they fit; else a right
  // row takes one, and pages follow when even that is too much.
  std::vector<int> boylar;
  int toplam = 0;
  for (int i = 0; i < d.n; ++i) {
    const engine::satirsonucu& s = d.satir[static_cast<std::size_t>(i)];
    boylar.push_back(s.fark >= 0 ? yanlisboyu(x, altta, s.aciklama) : 2);
    toplam += boylar.back();
  }
  if (toplam > kSigan)
    for (int i = 0; i < d.n; ++i)
      if (d.satir[static_cast<std::size_t>(i)].fark < 0) boylar[static_cast<std::size_t>(i)] = 1;
  const std::vector<int> sayfa = sayfala(boylar, kSigan);

  int y = kIlk;
  // The right forms of the page's wrong rows, to be heard on Ctrl-P, each
  // marked left of its line.
  std::vector<okunacak> dogrular;
  for (int i = 0; i < d.n; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    if (i > 0 && sayfa[ui] != sayfa[ui - 1]) {
      // The next page: the rows go, the title bars and the verb box stay.
      if (const int tus = prononcerbekle(dogrular, false); tus == toolkit::kIptal) return tus;
      toolkit::alantemizle(2, 2 + kIlk, 79, 2 + kSon);
      dogrular.clear();
      y = kIlk;
    }
    const engine::satirsonucu& s = d.satir[ui];
    if (s.fark < 0) {
      gotoxy(x, y);
      cputs(s.yazilan);
    } else {
      yanlissatir(x, y, okx, altta, s.yazilan, dogrusu(i), s.fark, s.aciklama);
      dogrular.push_back({std::string(dogrusu(i)), x - 2, altta ? y + 1 : y});
    }
    y += boylar[ui];
  }
  return prononcerbekle(dogrular, false);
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
  constexpr int x = 4;
  constexpr int kIlk = 3;   // work-area rows of the mistakes
  constexpr int kSon = 21;
  const auto okx = [&](const testhatasi& h) {
    return x + std::max({boy(h.yazilan), boy(h.dogru), 5}) + 1;
  };
  // Each mistake: its verb and tense, then its rows; a page holds as many
  // whole mistakes as fit.
  std::vector<int> boylar;
  for (const testhatasi& h : liste) boylar.push_back(1 + yanlisboyu(x, !yaninasigar(okx(h), h.dogru), h.neden));
  const std::vector<int> sayfa = sayfala(boylar, kSon - kIlk + 1);
  const int sayfalar = liste.empty() ? 0 : sayfa.back() + 1;
  std::size_t i = 0;
  for (int p = 0; p < sayfalar; ++p) {
    toolkit::alantemizle(2, 4, 79, 23);
    toolkit::zamanyaz("VOS FAUTES " + std::to_string(p + 1) + " / " + std::to_string(sayfalar));
    // The page's right forms, heard on Ctrl-P as on the correction page.
    std::vector<okunacak> dogrular;
    for (int y = kIlk; i < liste.size() && sayfa[i] == p; ++i) {
      const testhatasi& h = liste[i];
      const bool altta = !yaninasigar(okx(h), h.dogru);
      renkliyaz(2, y, h.fiil + " - " + engine::zamanbasligi(h.zaman), kAcikCamgobegi);
      yanlissatir(x, y + 1, okx(h), altta, h.yazilan, h.dogru, h.fark, h.neden);
      dogrular.push_back({h.dogru, x - 2, altta ? y + 2 : y + 1});
      y += boylar[i];
    }
    if (prononcerbekle(dogrular, false) == toolkit::kIptal) return;
  }
}

}  // namespace modes
