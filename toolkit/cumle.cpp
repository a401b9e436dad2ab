#include "toolkit/cumle.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/fiil.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "toolkit/yardimci.h"

namespace toolkit {

namespace key = platform::key;
using platform::cputs;
using platform::gotoxy;
using platform::putch;

static_assert(kPalet.size() == 19);

int klavyeharfi(std::uint16_t tus) {
  const int b = key::cp437_byte_of(tus);
  return b == 0xFF ? -1 : b;
}

void gerial(char* buffer, int k) {
  const int n = static_cast<int>(std::strlen(buffer));
  if (k < 0 || k >= n) return;
  std::memmove(buffer + k, buffer + k + 1, static_cast<std::size_t>(n - k - 1));
  buffer[n - 1] = ' ';
}

void sagakaydir(char* buffer, int k) {
  const int n = static_cast<int>(std::strlen(buffer));
  if (k < 0 || k >= n) return;
  std::memmove(buffer + k + 1, buffer + k, static_cast<std::size_t>(n - k - 1));
}

int harfvarmi(const char* p) {
  for (; *p != '\0'; ++p)
    if (*p != ' ') return 1;
  return 0;
}

void cumleyaz(int y, const char* buffer, int x, int k) {
  gotoxy(x, y);
  cputs(buffer + k);
}

namespace {

// The accent palette under a field at (x, y): letters on row y+3 in white on
// red, the marker under letter 0, the key legends, all in a double frame.
void paletciz(int x, int y, std::uint8_t renk) {
  platform::textattr(kPaletRengi);
  gotoxy(x, y + 3);
  putch(' ');
  cputs(kPalet);
  platform::textattr(renk);
  cerceve(x - 1, y + 2, x + 20, y + 7);
  gotoxy(x + 1, y + 4);
  putch(cizgi::kIsaret);
  gotoxy(x + 9, y + 5);
  cputs("F2");
  gotoxy(x + 2, y + 6);
  cputs("F1");
  gotoxy(x + 17, y + 6);
  cputs("F3");
}

struct alan {
  char* buffer;
  int x, y, length;
  int p = 0;  // cursor index
  int n = 0;  // entered count
  int m = 0;  // palette marker index

  void ekle(char ch) {
    if (harfvarmi(buffer + p)) {
      if (buffer[length - 1] != ' ') return;  // full up to its last cell
      sagakaydir(buffer, p);
      buffer[p] = ch;
      cumleyaz(y, buffer, x + p, p);
    } else {
      gotoxy(x + p, y);
      putch(static_cast<std::uint8_t>(ch));
      buffer[p] = ch;
    }
    ++p;
    ++n;
  }

  void isaretkoy(int yeni) {
    cursor(0);
    gotoxy(x + 1 + m, y + 4);
    putch(' ');
    m = yeni;
    gotoxy(x + 1 + m, y + 4);
    putch(cizgi::kIsaret);
    cursor(1);
  }
};

}  // namespace

int cumleal(int palette, char* buffer, int x, int y, int length) {
  const std::uint8_t renk = eskirenk();
  alan a{buffer, x, y, length};
  std::memset(buffer, ' ', static_cast<std::size_t>(length));
  buffer[length] = '\0';
  gotoxy(x, y);
  cputs(buffer);
  if (palette != 0) paletciz(x, y, renk);

  for (;;) {
    gotoxy(x + a.p, y);
    cursor(1);
    const std::uint16_t tus = tusoku();
    const auto ch = static_cast<signed char>(tus & 0xFF);
    if (ch >= 32 && ch <= 126 && a.n < length) {
      a.ekle(static_cast<char>(ch));
    } else if (tus == key::kDel && harfvarmi(buffer + a.p)) {
      gerial(buffer, a.p);
      cumleyaz(y, buffer, x + a.p, a.p);
      --a.n;
    } else if (tus == key::kBackspace && a.p > 0) {
      --a.p;
      gerial(buffer, a.p);
      cumleyaz(y, buffer, x + a.p, a.p);
      --a.n;
    } else if (tus == key::kF2 && palette != 0 && a.n < length) {
      cursor(0);
      a.ekle(kPalet[static_cast<std::size_t>(a.m)]);
    } else if (const int harf = klavyeharfi(tus); harf >= 0 && palette != 0 && a.n < length) {
      cursor(0);
      a.ekle(static_cast<char>(harf));
    } else if (tus == key::kEsc) {
      return -1;
    } else if (tus == key::kEnter) {
      int son = length - 1;
      while (son >= 0 && buffer[son] == ' ') --son;
      buffer[son + 1] = '\0';
      return 1;
    } else if (tus == key::kF1 && palette != 0) {
      a.isaretkoy(a.m == 0 ? kPaletSonIndis : a.m - 2);
    } else if (tus == key::kF3 && palette != 0) {
      a.isaretkoy(a.m == kPaletSonIndis ? 0 : a.m + 2);
    } else if (tus == key::kLeft && a.p > 0) {
      --a.p;
    } else if (tus == key::kRight && a.p < a.n) {
      ++a.p;
    }
  }
}

int verbeal(char* buffer, int x, int y) {
  gotoxy(x + 1, y - 2);
  cputs("Ecrivez Le Verbe");
  cerceve(x - 1, y - 1, x + 20, y + 1);
  if (cumleal(1, buffer, x, y, 20) == -1) return -1;
  std::string metin(buffer);
  const char tur = engine::fiilturubul(metin);
  std::memcpy(buffer, metin.c_str(), metin.size() + 1);
  return tur;
}

}  // namespace toolkit
