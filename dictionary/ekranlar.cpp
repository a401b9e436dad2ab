// SPDX-License-Identifier: GPL-3.0-or-later
// The four screens of the menu "Verbes": list, search, add, delete.
#include <cstring>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "dictionary/dosya.h"
#include "dictionary/sozluk.h"
#include "platform/dosya.h"
#include "engine/cp437.h"
#include "platform/machine.h"
#include "toolkit/cumle.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace dictionary {

using namespace cp437::literals;
using platform::cputs;
using platform::gotoxy;

namespace {

constexpr int kBoy = kKayitBoyu;
constexpr std::uint8_t kKutuRengi = toolkit::renk::kSariKirmizi;
constexpr std::uint8_t kFiilRengi = toolkit::renk::kSiyahAcikGri;
constexpr int kSutunBoyu = 9;              // verbs in a column of the list
constexpr int kSayfaBoyu = 3 * kSutunBoyu;

constexpr std::string_view kYokMesaji = "Le Fichier CEKIM.DAT N'Existe Pas Dans La Disquette !";
constexpr std::string_view kDoluMesaji = " Le Dictionnaire Est Plein : 500 Verbes ! ";
static_assert(kEnCokKayit == 500, "the message names the limit");

// An answer box on rows 15 to 17 from column x1 to x2, the text at (x1 + 1, 16)
// in yellow on red; the frame in the attribute `cerceverengi`.
void kutu(int x1, int x2, std::string_view text, std::uint8_t cerceverengi) {
  const toolkit::renkkoru koru(cerceverengi);
  toolkit::cerceve(x1, 15, x2, 17);
  platform::textattr(kKutuRengi);
  gotoxy(x1 + 1, 16);
  cputs(text);
}

// A refusal: its box, the bad sound, the key prompt.
void ret(int x1, int x2, std::string_view text) {
  kutu(x1, x2, text, toolkit::eskirenk());
  toolkit::seskotu();
  toolkit::tusbekle();
}

// The message of a rewrite that wrote nothing.
platform::degisim neden(sonuc s) {
  switch (s) {
    case sonuc::kilityok: return platform::degisim::kilityok;
    case sonuc::saltokunur: return platform::degisim::saltokunur;
    case sonuc::duzenlidegil: return platform::degisim::duzenlidegil;
    default: return platform::degisim::eskisi;
  }
}

// Whether cekim.dat stands but is no regular file (a folder, a FIFO).
bool duzenlidegil() {
  int fd = -1;
  const platform::acilis a = platform::okumakicinac(kDosya, fd);
  if (fd >= 0) platform::dosya.kapat(fd);
  return a == platform::acilis::duzenlidegil;
}

// Told before anything is typed, so that the learner does not type in vain.
void dolu() { ret(19, 62, kDoluMesaji); }

void mesaj(std::string_view text) {
  gotoxy(20, 9);
  cputs(text);
  toolkit::tusbekle();
}

// --- the list --------------------------------------------------------------------

// `adet` records from record `ilk` on, 20 bytes each; records the file no
// longer holds stay empty. The file is open only while it is read.
std::string kayitlarioku(long ilk, int adet) {
  std::string kayitlar(static_cast<std::size_t>(adet) * kBoy, '\0');
  int fd = -1;
  if (platform::okumakicinac(kDosya, fd) != platform::acilis::acildi) return kayitlar;
  std::size_t okunan = 0;
  off_t konum = static_cast<off_t>(ilk) * kBoy;
  while (okunan < kayitlar.size()) {
    const ssize_t r = ::pread(fd, kayitlar.data() + okunan, kayitlar.size() - okunan, konum);
    if (r <= 0) break;
    okunan += static_cast<std::size_t>(r);
    konum += r;
  }
  ::close(fd);
  // A record cut short by the end of the file is not a record.
  std::memset(kayitlar.data() + okunan / kBoy * kBoy, 0, kayitlar.size() - okunan / kBoy * kBoy);
  return kayitlar;
}

// Rows 4 to 23 of the screen; the title bar stays.
void sayfatemizle() { toolkit::alantemizle(2, 4, 79, 23); }

// Column position k: its grid and `adet` verbs of `kayitlar` from `ilk` on.
void sutunciz(int k, const std::string& kayitlar, int ilk, int adet) {
  const int x = 4 + 25 * k;
  toolkit::fiilciz(x, 3, kSutunBoyu, 20);
  const toolkit::renkkoru koru(kFiilRengi);
  for (int j = 0; j < adet; ++j) {
    const char* kayit = kayitlar.data() + static_cast<std::size_t>(ilk + j) * kBoy;
    gotoxy(x, 3 + 2 * j);
    cputs(std::string_view(kayit, strnlen(kayit, kBoy)));
  }
}

}  // namespace

void voir() {
  const int n = verbesayisi();
  const toolkit::renkkoru koru;
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("VOIR LES VERBES FONDAMENTAUX  NOMBRE:" + std::to_string(n));
  int fd = -1;
  const platform::acilis a = platform::okumakicinac(kDosya, fd);
  if (fd >= 0) ::close(fd);
  if (a != platform::acilis::acildi) {
    gotoxy(9, 16);
    cputs(a == platform::acilis::duzenlidegil
              ? toolkit::dosyamesaji(platform::degisim::duzenlidegil, "CEKIM.DAT")
              : kYokMesaji);
    toolkit::tusbekle();
    return;
  }
  const int sayfalar = n / kSayfaBoyu;
  const int kalan = n % kSayfaBoyu;
  long ilk = 0;
  for (int s = 0; s < sayfalar; ++s, ilk += kSayfaBoyu) {
    sayfatemizle();
    const std::string kayitlar = kayitlarioku(ilk, kSayfaBoyu);
    for (int k = 0; k < 3; ++k) sutunciz(k, kayitlar, k * kSutunBoyu, kSutunBoyu);
    if (toolkit::tusbekle() == toolkit::kIptal) return;
  }
  sayfatemizle();
  const std::string kayitlar = kayitlarioku(ilk, kalan);
  const int sutunlar = kalan / kSutunBoyu;
  for (int k = 0; k < sutunlar; ++k) sutunciz(k, kayitlar, k * kSutunBoyu, kSutunBoyu);
  sutunciz(sutunlar, kayitlar, sutunlar * kSutunBoyu, kalan % kSutunBoyu);
  toolkit::tusbekle();
}

void chercher() {
  const toolkit::renkkoru koru;
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("CHERCHER UN VERBE");
  const int n = verbesayisi();
  char fiil[21] = {};
  if (toolkit::verbeal(fiil, 27, 6) == -1) return;
  const bool bulundu = ikiliara(fiil, n) >= 0;
  platform::textattr(kKutuRengi);
  if (bulundu) {
    kutu(23, 52, " Oui, Je Connais Ce Verbe ! ", kKutuRengi);
    toolkit::sesiyi();
  } else {
    kutu(21, 57, " Non, Je Ne Connais Pas Ce Verbe ! ", kKutuRengi);
    toolkit::seskotu();
  }
  toolkit::tusbekle();
}

void ajouter() {
  const int n = verbesayisi();
  const toolkit::renkkoru koru;
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("AJOUTER UN VERBE");
  if (n >= kEnCokKayit) {
    dolu();
    return;
  }
  char fiil[21] = {};
  if (toolkit::verbeal(fiil, 27, 5) == -1) return;
  const std::size_t boy = std::strlen(fiil);
  if (boy == 0) return;  // nothing typed: nothing to add
  if (boy >= static_cast<std::size_t>(kBoy)) {
    // A record holds 19 characters; a verb cut short would be another word.
    ret(21, 62, " Verbe Trop Long : 19 Lettres Au Plus ! "_cp);
    return;
  }
  // Already known? The same probes as the search; the place itself is taken
  // again under the lock, from the file as it then stands.
  if (ikiliara(fiil, n) >= 0) {
    ret(21, 50, " Je Connais Déjà Ce Verbe ! "_cp);
    return;
  }
  const sonuc s = ekle(fiil);
  switch (s) {
    case sonuc::tamam:
      toolkit::sesiyi();
      toolkit::tusbekle();
      break;
    case sonuc::zatenvar:  // added meanwhile by another tutor
      ret(21, 50, " Je Connais Déjà Ce Verbe ! "_cp);
      break;
    case sonuc::dosyayok:
      mesaj(kYokMesaji);
      break;
    case sonuc::diskhatasi:
    case sonuc::kilityok:
    case sonuc::saltokunur:
    case sonuc::duzenlidegil:
      mesaj(toolkit::dosyamesaji(neden(s), "CEKIM.DAT"));
      break;
    case sonuc::dolu:  // filled meanwhile by another tutor
      dolu();
      break;
    case sonuc::bulunamadi:
      break;
  }
}

// Works on a full dictionary too: deleting is the way to make room.
void effacer() {
  const int n = verbesayisi();
  const toolkit::renkkoru koru;
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("EFFACER UN VERBE");
  char fiil[21] = {};
  if (toolkit::verbeal(fiil, 27, 6) == -1) return;
  // A verb the probes do not find is unknown, unless the name holds no
  // file at all to find it in: that is told as adding tells it.
  const sonuc s = ikiliara(fiil, n) >= 0 ? sil(fiil) : duzenlidegil() ? sonuc::duzenlidegil : sonuc::bulunamadi;
  switch (s) {
    case sonuc::tamam:
      toolkit::sesiyi();
      toolkit::tusbekle();
      break;
    case sonuc::bulunamadi:
      ret(21, 52, " Je Ne Connais Pas Ce Verbe ! ");
      break;
    case sonuc::dosyayok:
      platform::clrscr();
      mesaj(kYokMesaji);
      break;
    case sonuc::diskhatasi:
    case sonuc::kilityok:
    case sonuc::saltokunur:
    case sonuc::duzenlidegil:
      platform::clrscr();
      mesaj(toolkit::dosyamesaji(neden(s), "CEKIM.DAT"));
      break;
    case sonuc::dolu:  // a foreign file past the limit is never rewritten
      dolu();
      break;
    case sonuc::zatenvar:
      break;
  }
}

}  // namespace dictionary
