// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/cumle.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/cp437.h"
#include "engine/fiil.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "toolkit/yardimci.h"

namespace toolkit {

namespace key = platform::key;
using namespace cp437::literals;
using platform::cputs;
using platform::gotoxy;
using platform::putch;

// Ten letters and nine blanks make 19 bytes, so the last letter sits at index 18, which is
// kPaletSonIndis.
static_assert(kPalet.size() == 19);

int klavyeharfi(std::uint16_t tus) {
  const int b = key::cp437_byte_of(tus);
  // A byte of 0xFF is turned into -1, so callers only test for a negative result.
  return b == 0xFF ? -1 : b;
}

void gerial(char* buffer, int k) {
  const int n = static_cast<int>(std::strlen(buffer));
  if (k < 0 || k >= n) return;
  // Moves the n-k-1 bytes after k one place left and blanks the last cell, so the length stays n;
  // for example "abc " with k=1 becomes "ac  ".
  std::memmove(buffer + k, buffer + k + 1, static_cast<std::size_t>(n - k - 1));
  buffer[n - 1] = ' ';
}

void sagakaydir(char* buffer, int k) {
  const int n = static_cast<int>(std::strlen(buffer));
  if (k < 0 || k >= n) return;
  // Moves bytes k to n-2 one place right, so the byte at n-1 is overwritten and lost; the caller
  // then writes its character at k.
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

void sagkirp(char* buffer, int length) {
  int son = length - 1;
  while (son >= 0 && buffer[son] == ' ') --son;
  // If the field is all blanks, son ends at -1 and buffer[0] becomes the terminator, leaving an
  // empty string; buffer must hold length+1 bytes.
  buffer[son + 1] = '\0';
}

bool harfekle(alan& a, char ch) {
  if (harfvarmi(a.buffer + a.p)) {
    // An insert shifts the last byte out, so it is refused unless that byte is a blank.
    if (a.buffer[a.length - 1] != ' ') return false;  // full up to its last cell
    sagakaydir(a.buffer, a.p);
    a.buffer[a.p] = ch;
    // Every character from the cursor on has moved, so the rest of the line is redrawn.
    cumleyaz(a.y, a.buffer, a.x + a.p, a.p);
  } else {
    gotoxy(a.x + a.p, a.y);
    putch(static_cast<std::uint8_t>(ch));
    a.buffer[a.p] = ch;
  }
  ++a.p;
  ++a.n;
  return true;
}

void harfsil(alan& a) {
  // The cursor stays where it is; only the text after it moves left.
  gerial(a.buffer, a.p);
  cumleyaz(a.y, a.buffer, a.x + a.p, a.p);
  --a.n;
}

int paletharfi(std::uint16_t tus, std::string_view palet, int m) {
  if (tus != key::kF2) return klavyeharfi(tus);
  const auto k = static_cast<std::size_t>(m);
  // A marker index outside the palette gives -1, just like a key that brings no letter.
  return m >= 0 && k < palet.size() ? static_cast<unsigned char>(palet[k]) : -1;
}

void isaretoynat(std::uint16_t tus, int x, int y, int& m) {
  // Letters sit at even indices, so the marker steps by 2 and wraps: F1 at 0 goes to 18, and F3 at
  // 18 goes to 0; any key other than F1 moves it right.
  const int yeni = tus == key::kF1 ? (m == 0 ? kPaletSonIndis : m - 2) : (m == kPaletSonIndis ? 0 : m + 2);
  cursor(0);
  // The old marker cell is blanked before m changes, so only one marker is ever shown.
  hucreyaz(x + m, y, ' ');
  m = yeni;
  hucreyaz(x + m, y, cizgi::kIsaret);
}

namespace {

// The accent palette under a field at (x, y): letters on row y+3 in white on
// red, the marker under letter 0, the key legends, all in a double frame.
void paletciz(int x, int y) {
  {
    // The guard ends before the frame is drawn, so the frame and legends are drawn in the caller's
    // colour.
    const renkkoru koru(kPaletRengi);
    gotoxy(x, y + 3);
    putch(' ');
    cputs(kPalet);
  }
  cerceve(x - 1, y + 2, x + 20, y + 7);
  // The marker starts under letter 0, at the same x+1, y+4 that cumleal passes to isaretoynat
  // while a.m is 0.
  hucreyaz(x + 1, y + 4, cizgi::kIsaret);
  gotoxy(x + 9, y + 5);
  cputs("F2");
  gotoxy(x + 2, y + 6);
  cputs("F1");
  gotoxy(x + 17, y + 6);
  cputs("F3");
}

}  // namespace

int cumleal(int palette, char* buffer, int x, int y, int length) {
  alan a{buffer, x, y, length};
  std::memset(buffer, ' ', static_cast<std::size_t>(length));
  // Writes the terminator at index length, so buffer must hold length+1 bytes.
  buffer[length] = '\0';
  gotoxy(x, y);
  cputs(buffer);
  if (palette != 0) paletciz(x, y);

  for (;;) {
    gotoxy(x + a.p, y);
    cursor(1);
    const std::uint16_t tus = tusoku();
    // The low byte is read as signed, so bytes 128 to 255 are negative and fail the printable
    // test; they can only come in through paletharfi.
    const auto ch = static_cast<signed char>(tus & 0xFF);
    if (ch >= 32 && ch <= 126 && a.n < length) {
      harfekle(a, static_cast<char>(ch));
    } else if (tus == key::kDel && harfvarmi(buffer + a.p)) {
      harfsil(a);
    } else if (tus == key::kBackspace && a.p > 0) {
      --a.p;
      harfsil(a);
    } else if (const int harf = paletharfi(tus, kPalet, a.m); harf >= 0 && palette != 0 && a.n < length) {
      cursor(0);
      harfekle(a, static_cast<char>(harf));
    } else if (tus == key::kEsc) {
      return -1;
    } else if (tus == key::kEnter) {
      sagkirp(buffer, length);
      return 1;
    } else if ((tus == key::kF1 || tus == key::kF3) && palette != 0) {
      isaretoynat(tus, x + 1, y + 4, a.m);
    } else if (tus == key::kLeft && a.p > 0) {
      --a.p;
    } else if (tus == key::kRight && a.p < a.n) {
      ++a.p;
    }
  }
}

int verbeal(char* buffer, int x, int y, engine::hazirfiil& fiil) {
  gotoxy(x + 1, y - 2);
  cputs("Écrivez Le Verbe"_cp);
  cerceve(x - 1, y - 1, x + 20, y + 1);
  // A field of 20 cells needs the 21-byte buffer the header asks for.
  if (cumleal(1, buffer, x, y, 20) == -1) return -1;
  fiil = engine::fiilhazirla(buffer);
  // The infinitive alone is at most as long as the text typed.
  std::memcpy(buffer, fiil.mastar.c_str(), fiil.mastar.size() + 1);
  return fiil.fiilturu;
}

int verbeal(char* buffer, int x, int y) {
  engine::hazirfiil fiil;
  // The prepared verb is thrown away; only the buffer and the kind reach the caller.
  return verbeal(buffer, x, y, fiil);
}

}  // namespace toolkit
