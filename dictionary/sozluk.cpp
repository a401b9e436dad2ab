// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/sozluk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dictionary/dosya.h"
#include "platform/dosya.h"
#include "platform/machine.h"
#include "toolkit/yardimci.h"

namespace dictionary {

using platform::cputs;
using platform::gotoxy;

namespace {

constexpr std::size_t kBoy = kKayitBoyu;
constexpr std::string_view kYokMesaji = "Le Fichier CEKIM.DAT N'Existe Pas Dans La Disquette !";

// The text of a record: up to its terminator, never past the record.
std::string_view kayitmetni(const char* kayit) { return {kayit, strnlen(kayit, kBoy)}; }

// Byte order of the file: unsigned, a prefix before the longer text.
int karsilastir(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  const int c = std::memcmp(a.data(), b.data(), n);
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

void yokmesaji(int x, int y) {
  gotoxy(x, y);
  cputs(kYokMesaji);
  toolkit::tusbekle();
}

// cekim.dat open for reading in `fd`; otherwise the message of a missing
// file or of a name that is not a file (a folder, a FIFO: never waited on).
platform::acilis dosyaac(int& fd) {
  const platform::acilis a = platform::okumakicinac(kDosya, fd);
  if (a == platform::acilis::duzenlidegil) {
    gotoxy(16, 9);
    cputs(toolkit::dosyamesaji(platform::degisim::duzenlidegil, "CEKIM.DAT"));
    toolkit::tusbekle();
  } else if (a != platform::acilis::acildi) {
    yokmesaji(16, 9);
  }
  return a;
}

// Reads `boy` bytes at `konum`; false on a short read or an error.
bool tamoku(int fd, char* hedef, std::size_t boy, off_t konum) {
  while (boy > 0) {
    const ssize_t r = ::pread(fd, hedef, boy, konum);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    hedef += r;
    boy -= static_cast<std::size_t>(r);
    konum += r;
  }
  return true;
}

// --- the rewrite -------------------------------------------------------------

// One record past the limit is enough to refuse a change; a foreign file of
// any size is never taken into memory.
constexpr std::size_t kEnFazlaBayt = (kEnCokKayit + 1) * kBoy;

// Index of `text` in the records or, with `bulundu` false, its sorted place.
std::size_t yeri(const std::string& kayitlar, std::string_view text, bool& bulundu) {
  std::size_t lo = 0;
  std::size_t hi = kayitlar.size() / kBoy;
  bulundu = false;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const int c = karsilastir(text, kayitmetni(kayitlar.data() + mid * kBoy));
    if (c == 0) {
      bulundu = true;
      return mid;
    }
    if (c < 0) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

// Reads the dictionary under the lock and lets `islem` change its whole
// records (trailing bytes short of a record are left out).
template <class Islem>
sonuc yenidenyaz(Islem islem) {
  sonuc s = sonuc::tamam;
  const platform::degisim d = platform::degistir(
      kDosya, kGeciciDosya, kEnFazlaBayt, [&](std::string& kayitlar, const platform::mevcut& m) {
        if (!m.vardi) {
          s = sonuc::dosyayok;
          return platform::karar::birak;
        }
        kayitlar.resize(kayitlar.size() / kBoy * kBoy);
        s = islem(kayitlar);
        return s == sonuc::tamam ? platform::karar::yaz : platform::karar::birak;
      });
  switch (d) {
    case platform::degisim::degismedi:
      return s;
    case platform::degisim::yenisi:
    case platform::degisim::klasoresitlenmedi:
      return sonuc::tamam;
    case platform::degisim::kilityok:
      return sonuc::kilityok;
    case platform::degisim::saltokunur:
      return sonuc::saltokunur;
    case platform::degisim::duzenlidegil:
      return sonuc::duzenlidegil;
    case platform::degisim::eskisi:
    case platform::degisim::okunamaz:
    case platform::degisim::bozuk:
      break;
  }
  return sonuc::diskhatasi;
}

}  // namespace

sonuc ekle(const char* text) {
  const std::string_view t(text);
  if (t.size() >= kBoy) return sonuc::diskhatasi;  // the screens refuse it first
  return yenidenyaz([&](std::string& kayitlar) {
    if (kayitlar.size() / kBoy >= static_cast<std::size_t>(kEnCokKayit)) return sonuc::dolu;
    bool bulundu = false;
    const std::size_t p = yeri(kayitlar, t, bulundu);
    if (bulundu) return sonuc::zatenvar;
    std::string kayit(kBoy, '\0');
    kayit.replace(0, t.size(), t);
    kayitlar.insert(p * kBoy, kayit);
    return sonuc::tamam;
  });
}

sonuc sil(const char* text) {
  const std::string_view t(text);
  return yenidenyaz([&](std::string& kayitlar) {
    if (kayitlar.size() / kBoy > static_cast<std::size_t>(kEnCokKayit)) return sonuc::dolu;
    bool bulundu = false;
    const std::size_t k = yeri(kayitlar, t, bulundu);
    if (!bulundu) return sonuc::bulunamadi;
    kayitlar.erase(k * kBoy, kBoy);
    return sonuc::tamam;
  });
}

// --- access --------------------------------------------------------------------

std::vector<std::string> fiiller() {
  std::string kayitlar;
  bool vardi = false;
  std::vector<std::string> v;
  if (platform::dosyaoku(kDosya, kEnFazlaBayt, kayitlar, vardi) != platform::degisim::degismedi) return v;
  for (std::size_t k = 0; k + kBoy <= kayitlar.size(); k += kBoy) v.emplace_back(kayitmetni(kayitlar.data() + k));
  return v;
}

int verbesayisi() {
  int fd = -1;
  const platform::acilis a = dosyaac(fd);
  // Nothing to read in a name that is not a file; a missing file counts 1.
  if (a == platform::acilis::duzenlidegil) return 0;
  if (a != platform::acilis::acildi) return 1;
  struct stat st {};
  const bool iyi = ::fstat(fd, &st) == 0;
  ::close(fd);
  if (!iyi) return 0;
  const off_t n = st.st_size / static_cast<off_t>(kBoy);
  // A count beyond int only comes from a foreign file; the screens refuse
  // to change a dictionary that large anyway.
  return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n);
}

int oku(int index, char* buffer) {
  int fd = -1;
  if (dosyaac(fd) != platform::acilis::acildi) return 1;
  const int n = verbesayisi();
  char kayit[kBoy];
  if (index < 0 || index >= n ||
      !tamoku(fd, kayit, kBoy, static_cast<off_t>(index) * static_cast<off_t>(kBoy))) {
    // Written at the cursor through the screen, then a line break.
    platform::TextScreen& ekran = platform::screen();
    cputs("hata");
    if (ekran.where_y() < ekran.window().height()) gotoxy(1, ekran.where_y() + 1);
    ::close(fd);
    return -2;
  }
  ::close(fd);
  std::memcpy(buffer, kayit, kBoy);
  return 0;
}

int ikiliara(const char* name, int count) {
  const std::string_view aranan(name);
  char kayit[kBoy] = {};
  int lo = 0;
  int hi = count - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    oku(mid, kayit);
    const int c = karsilastir(aranan, kayitmetni(kayit));
    if (c < 0) hi = mid - 1;
    else if (c > 0) lo = mid + 1;
    else return mid;
  }
  return -2;
}

}  // namespace dictionary
