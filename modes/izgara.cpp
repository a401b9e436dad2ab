#include "modes/izgara.h"

#include <algorithm>
#include <cstring>

#include "modes/ortak.h"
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
  const std::uint8_t renk = toolkit::eskirenk();
  platform::textattr(toolkit::kPaletRengi);
  gotoxy(px, py);
  cputs(toolkit::kPalet);
  platform::textattr(renk);
  toolkit::cerceve(px - 1, py - 1, px + 19, py + 4);
  gotoxy(px, py + 1);
  putch(toolkit::cizgi::kIsaret);
  gotoxy(px + 9, py + 2);
  cputs("F2");
  gotoxy(px + 1, py + 3);
  cputs("F1");
  gotoxy(px + 16, py + 3);
  cputs("F3");
}

bool bosluk(char c) { return c == ' ' || c == '\0'; }

// One answer row being edited: a field of w cells at (x0, y).
struct satir {
  char* row;
  int x0, y, w;
  int p = 0;  // cursor index
  int q = 0;  // entered count

  // Adds ch at the cursor as the line editor does; false when the field is
  // full up to its last cell and ch was refused.
  bool ekle(char ch) {
    if (toolkit::harfvarmi(row + p)) {
      if (row[w - 1] != ' ') return false;
      toolkit::sagakaydir(row, p);
      row[p] = ch;
      toolkit::cumleyaz(y, row, x0 + p, p);
    } else {
      gotoxy(x0 + p, y);
      putch(static_cast<std::uint8_t>(ch));
      row[p] = ch;
    }
    ++p;
    ++q;
    return true;
  }
};

}  // namespace

void bos(cevaptablo& answers, hatalar& faults) {
  for (auto& row : answers) {
    row.fill(' ');
    row[0] = '\0';
    row[kSatirBoyu - 1] = '\0';
  }
  faults.fill(-1);
  faults[8] = 0;
}

int tumfilal(std::string_view title, const engine::cekimtablo& expected, cevaptablo& answers,
             int x, int y) {
  platform::window(2, 6, 78, 23);
  platform::clrscr();
  toolkit::ekranyeni();
  const izgara g{engine::satirsayisi(expected), engine::enuzunsatir(expected), x, y};
  verbeyaz(title);
  if (g.n == 0) return 1;
  if (tumfilal1(g, answers) == -1) return -1;
  // Each answer becomes the typed text alone.
  for (int i = 0; i < g.n; ++i) {
    char* row = answers[static_cast<std::size_t>(i)].data();
    int son = std::min(g.w, kSatirBoyu - 1) - 1;
    while (son >= 0 && row[son] == ' ') --son;
    row[son + 1] = '\0';
  }
  return 1;
}

int tumfilal1(const izgara& g, cevaptablo& answers) {
  // A field and its terminator never reach past a row.
  const int n = std::clamp(g.n, 0, engine::kKisiSayisi);
  const int w = std::clamp(g.w, 0, kSatirBoyu - 1);
  if (n == 0 || w == 0) return 1;
  const int px = g.x + w + 6;
  const int py = g.y + n;
  paletkutusu(px, py);
  for (int i = 0; i < n; ++i) answers[static_cast<std::size_t>(i)][static_cast<std::size_t>(w)] = '\0';
  toolkit::fiilciz(g.x, g.y, n, w);

  int r = 0;
  for (;;) {
    switch (cumlealtum(answers[static_cast<std::size_t>(r)].data(), toolkit::kPalet, px, py + 1, g.x,
                       g.y + 2 * r, w)) {
      case 1:
        if (r == n - 1) return 1;
        ++r;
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

int cumlealtum(char* row, std::string_view palet, int px, int my, int x0, int y, int w) {
  // Every row starts with the marker under é.
  toolkit::cursor(0);
  gotoxy(px, my);
  for (int k = 0; k < kPaletGenisligi; ++k) putch(' ');
  gotoxy(px, my);
  putch(toolkit::cizgi::kIsaret);
  int m = 0;
  auto isaretkoy = [&](int yeni) {
    toolkit::cursor(0);
    gotoxy(px + m, my);
    putch(' ');
    m = yeni;
    gotoxy(px + m, my);
    putch(toolkit::cizgi::kIsaret);
  };

  satir s{row, x0, y, w};
  // Back in a row typed earlier, the cursor stands after its text; index 0
  // is not looked at.
  int k = w - 1;
  while (k >= 1 && bosluk(row[k])) --k;
  if (k >= 1) s.p = s.q = k + 1;

  for (;;) {
    toolkit::cursor(1);
    gotoxy(x0 + s.p, y);
    const std::uint16_t tus = toolkit::tusoku();
    const auto ch = static_cast<signed char>(tus & 0xFF);
    if (ch >= 32 && ch <= 126 && s.q < w) {
      if (s.ekle(static_cast<char>(ch)) && s.q >= w) return 1;
    } else if (tus == key::kDel && toolkit::harfvarmi(row + s.p)) {
      toolkit::gerial(row, s.p);
      toolkit::cumleyaz(y, row, x0 + s.p, s.p);
      --s.q;
    } else if (tus == key::kBackspace && s.p > 0) {
      --s.p;
      toolkit::gerial(row, s.p);
      toolkit::cumleyaz(y, row, x0 + s.p, s.p);
      --s.q;
    } else if (tus == key::kF1) {
      isaretkoy(m == 0 ? toolkit::kPaletSonIndis : m - 2);
    } else if (tus == key::kF3) {
      isaretkoy(m == toolkit::kPaletSonIndis ? 0 : m + 2);
    } else if (tus == key::kF2 && s.p <= s.q && s.q < w) {
      if (static_cast<std::size_t>(m) < palet.size()) {
        toolkit::cursor(0);
        s.ekle(palet[static_cast<std::size_t>(m)]);
      }
    } else if (const int harf = toolkit::klavyeharfi(tus); harf >= 0 && s.p <= s.q && s.q < w) {
      // A letter typed straight from the keyboard goes in as F2 puts it.
      toolkit::cursor(0);
      s.ekle(static_cast<char>(harf));
    } else if (tus == key::kLeft && s.p > 0) {
      --s.p;
    } else if (tus == key::kRight && s.p < s.q) {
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

void karsilastir(const engine::cekimtablo& expected, const cevaptablo& answers, hatalar& faults) {
  const int n = engine::satirsayisi(expected);
  for (int i = 0; i < n; ++i) {
    const auto& e = expected[static_cast<std::size_t>(i)];
    const auto& a = answers[static_cast<std::size_t>(i)];
    const std::size_t len = ::strnlen(e.data(), e.size());
    for (std::size_t k = 0; k < len; ++k) {
      if (e[k] != a[k]) {
        faults[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(k);
        break;
      }
    }
  }
  faults[8] = static_cast<std::int16_t>(
      faults[8] + std::count_if(faults.begin(), faults.begin() + 8, [](std::int16_t f) { return f != -1; }));
}

}  // namespace modes
