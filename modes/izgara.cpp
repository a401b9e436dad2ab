// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/izgara.h"

#include <algorithm>
#include <cstring>

#include "modes/ortak.h"
#include "modes/sayfa.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "toolkit/cumle.h"
#include "toolkit/yardimci.h"

namespace modes {

namespace key = platform::key;
using platform::cputs;
using platform::gotoxy;
using platform::putch;

namespace {

constexpr int kSatirBoyu = engine::kSatirBoyu;
constexpr int kPaletGenisligi = 19;

// The palette box: letters on its second row, the marker under é on the
// third, the key legends on the fourth and fifth.
void paletkutusu(int px, int py) {
  {
    const toolkit::renkkoru koru(toolkit::kPaletRengi);
    gotoxy(px, py);
    cputs(toolkit::kPalet);
  }
  toolkit::cerceve(px - 1, py - 1, px + 19, py + 4);
  toolkit::hucreyaz(px, py + 1, toolkit::cizgi::kIsaret);
  gotoxy(px + 9, py + 2);
  cputs("F2");
  gotoxy(px + 1, py + 3);
  cputs("F1");
  gotoxy(px + 16, py + 3);
  cputs("F3");
}

bool bosluk(char c) { return c == ' ' || c == '\0'; }

// A refused character: the bad sound, and a flash of the field that is seen
// with the sound off.
void reddet(int x0, int y, int w) {
  toolkit::alanisikla(x0, y, w);
  toolkit::seskotu();
}

}  // namespace

void bos(cevaptablo& answers) {
  for (auto& row : answers) {
    row.fill(' ');
    row[0] = '\0';
    row[kSatirBoyu - 1] = '\0';
  }
}

int engenisalan(int x) { return std::min(78 - 25 - x, kSatirBoyu - 1); }

izgara kabulizgarasi(const engine::kabultablo& kabul, int x, int y) {
  return izgara{engine::kabulsatirsayisi(kabul),
                std::min(engine::kabulgenisligi(kabul) + kAlanPayi, engenisalan(x)), x, y};
}

int tumfilal(std::string_view title, const izgara& g, cevaptablo& answers, unsigned sorulan) {
  toolkit::alantemizle(2, 6, 78, 23);
  verbeyaz(title);
  if (g.n == 0) return 1;
  if (tumfilal1(g, answers, sorulan) == -1) return -1;
  // Each answer becomes the typed text alone.
  for (int i = 0; i < g.n; ++i)
    toolkit::sagkirp(answers[static_cast<std::size_t>(i)].data(), std::clamp(g.w, 0, engenisalan(g.x)));
  return 1;
}

int tumfilal(std::string_view title, const engine::cekimtablo& expected, cevaptablo& answers,
             int x, int y) {
  return tumfilal(title, izgara{engine::satirsayisi(expected), engine::enuzunsatir(expected), x, y}, answers);
}

paletyeri izgaraciz(const izgara& g, cevaptablo& answers) {
  // A field and its terminator never reach past a row.
  const int n = std::clamp(g.n, 0, engine::kKisiSayisi);
  const int w = std::clamp(g.w, 0, engenisalan(g.x));
  const int px = g.x + w + 6;
  // Under the last row; but a short table's box that reaches the column where
  // the line under "C'est Faux !" ("Vous avez fait 8 fautes") starts stands
  // below that line instead.
  constexpr int kFautesBasi = kSayfa.altsag - 22;
  const int py = g.y + n - 1 <= kSayfa.alty && px + 19 >= kFautesBasi ? kSayfa.alty + 2 : g.y + n;
  const paletyeri p{px, py};
  if (n == 0 || w == 0) return p;
  paletkutusu(p.px, p.py);
  // Each row a field of w cells: what it holds, then blanks.
  for (int i = 0; i < n; ++i) {
    char* row = answers[static_cast<std::size_t>(i)].data();
    const int k = static_cast<int>(::strnlen(row, static_cast<std::size_t>(w)));
    std::memset(row + k, ' ', static_cast<std::size_t>(w - k));
    row[w] = '\0';
  }
  toolkit::fiilciz(g.x, g.y, n, w);
  for (int i = 0; i < n; ++i) {
    gotoxy(g.x, g.y + 2 * i);
    cputs(answers[static_cast<std::size_t>(i)].data());
  }
  return p;
}

int tumfilal1(const izgara& g, cevaptablo& answers, unsigned sorulan) {
  const int n = std::clamp(g.n, 0, engine::kKisiSayisi);
  const int w = std::clamp(g.w, 0, engenisalan(g.x));
  if (n == 0 || w == 0) return 1;
  const auto [px, py] = izgaraciz(g, answers);

  const auto soruluyor = [&](int r) { return (sorulan & (1u << r)) != 0; };
  const auto sonraki = [&](int r) {
    for (int k = r + 1; k < n; ++k)
      if (soruluyor(k)) return k;
    return -1;
  };
  int r = soruluyor(0) ? 0 : sonraki(0);
  if (r < 0) return 1;
  for (;;) {
    switch (cumlealtum(answers[static_cast<std::size_t>(r)].data(), toolkit::kPalet, px, py + 1, g.x,
                       g.y + 2 * r, w)) {
      case 1:
        r = sonraki(r);
        if (r < 0) return 1;
        break;
      case 2:
        r = r == n - 1 ? 0 : r + 1;
        break;
      case 3:
        r = r == 0 ? n - 1 : r - 1;
        break;
      default:
        return -1;
    }
  }
}

int cumlealtum(char* row, std::string_view palet, int px, int my, int x0, int y, int w,
               std::initializer_list<std::uint16_t> ozel) {
  // Every row starts with the marker under é.
  toolkit::cursor(0);
  gotoxy(px, my);
  for (int k = 0; k < kPaletGenisligi; ++k) putch(' ');
  gotoxy(px, my);
  putch(toolkit::cizgi::kIsaret);

  toolkit::alan s{row, x0, y, w};
  // Back in a row typed earlier, the cursor stands after its text; index 0
  // is not looked at.
  int k = w - 1;
  while (k >= 1 && bosluk(row[k])) --k;
  if (k >= 1) s.p = s.n = k + 1;

  for (;;) {
    toolkit::cursor(1);
    gotoxy(x0 + s.p, y);
    const std::uint16_t tus = toolkit::tusoku();
    const auto ch = static_cast<signed char>(tus & 0xFF);
    if (const auto o = std::find(ozel.begin(), ozel.end(), tus); o != ozel.end()) {
      toolkit::cursor(0);
      return kOzelTus + static_cast<int>(o - ozel.begin());
    }
    if (ch >= 32 && ch <= 126) {
      // A full row keeps what it holds: nothing spills into the next one.
      if (s.n >= w || !toolkit::harfekle(s, static_cast<char>(ch))) reddet(x0, y, w);
    } else if (tus == key::kDel && toolkit::harfvarmi(row + s.p)) {
      toolkit::harfsil(s);
    } else if (tus == key::kBackspace && s.p > 0) {
      --s.p;
      toolkit::harfsil(s);
    } else if (tus == key::kF1 || tus == key::kF3) {
      toolkit::isaretoynat(tus, px, my, s.m);
    } else if (const int harf = toolkit::paletharfi(tus, palet, s.m); harf >= 0) {
      // F2, or a letter typed straight from the keyboard, which goes in as
      // F2 puts it.
      toolkit::cursor(0);
      if (s.p > s.n || s.n >= w || !toolkit::harfekle(s, static_cast<char>(harf))) reddet(x0, y, w);
    } else if (tus == key::kLeft && s.p > 0) {
      --s.p;
    } else if (tus == key::kRight && s.p < s.n) {
      ++s.p;
    } else if (tus == key::kEnter) {
      return 1;
    } else if (tus == key::kDown) {
      return 2;
    } else if (tus == key::kUp) {
      return 3;
    } else if (tus == key::kEsc) {
      return -1;
    }
  }
}

}  // namespace modes
