// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/prononcer.h"

#include <string_view>

#include "platform/keys.h"
#include "platform/machine.h"
#include "toolkit/konusma.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace modes {

namespace key = platform::key;

namespace {

using namespace toolkit::renk;
constexpr std::uint8_t kIsaret = 0x10;  // ► in front of the row
// The right end of the tense title bar, clear of the longest title.
constexpr int kCubukBasi = 51;

// The hint, or the reason nothing is heard, right-aligned in the tense bar,
// yellow on its blue.
void cubugayaz(std::string_view metin) {
  const toolkit::renkkoru koru(toolkit::kZamanRengi);
  platform::gotoxy(kCubukBasi, 2);
  for (int x = kCubukBasi; x <= 78; ++x) platform::putch(' ');
  platform::textattr(kSariMavi);
  platform::gotoxy(78 - static_cast<int>(metin.size()), 2);
  platform::cputs(metin);
}

void isaret(const okunacak& s, bool goster) {
  const toolkit::renkkoru koru;
  if (goster) platform::textcolor(kSari);
  toolkit::hucreyaz(s.x, s.y, goster ? kIsaret : ' ');
}

// Speaks the chosen row, or every row in turn; false when a key stopped it.
bool oku(const std::vector<okunacak>& satirlar, int secili) {
  toolkit::tusistemi(true);
  bool duyuldu = true;
  if (secili >= 0) {
    duyuldu = toolkit::soyle(satirlar[static_cast<std::size_t>(secili)].metin);
  } else {
    for (const okunacak& s : satirlar) {
      isaret(s, true);
      duyuldu = toolkit::soyle(s.metin);
      isaret(s, false);
      if (!duyuldu) break;
    }
  }
  toolkit::tusistemi(false);
  return duyuldu;
}

}  // namespace

int prononcerbekle(const std::vector<okunacak>& satirlar, bool secmeli) {
  cubugayaz("Ctrl-P : prononcer");
  const int n = static_cast<int>(satirlar.size());
  int secili = -1;
  bool kesildi = false;  // the key to come stopped the speech
  for (;;) {
    const std::uint16_t tus = toolkit::tusal();
    const bool durdurdu = kesildi;
    kesildi = false;
    if (tus == key::kCtrlP) {
      if (durdurdu) continue;
      const toolkit::konusma k = toolkit::konusmadurumu();
      if (k != toolkit::konusma::hazir) {
        cubugayaz(toolkit::konusmamesaji(k));
        continue;
      }
      kesildi = !oku(satirlar, secili);
      continue;
    }
    if (secmeli && n > 0 && (tus == key::kDown || tus == key::kUp)) {
      if (secili >= 0) isaret(satirlar[static_cast<std::size_t>(secili)], false);
      // -1 (none) and the rows, in a ring.
      const int adim = tus == key::kDown ? 1 : n;
      secili = (secili + 1 + adim) % (n + 1) - 1;
      if (secili >= 0) isaret(satirlar[static_cast<std::size_t>(secili)], true);
      continue;
    }
    return toolkit::tussonucu(tus);
  }
}

}  // namespace modes
