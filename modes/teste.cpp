// SPDX-License-Identifier: GPL-3.0-or-later
// The scored test (Ctrl-T). Scores are counted in long integers: with all
// twelve tenses a test of 45 verbs already passes 32767, and the results must
// still read right. Only the champions file keeps 16 bits.
#include "modes/sayfa.h"
#include "modes/teste.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "champions/sampiyon.h"
#include "dictionary/sozluk.h"
#include "engine/cp437.h"
#include "engine/zamanlar.h"
#include "engine/kabul.h"
#include "modes/duzeltme.h"
#include "modes/izgara.h"
#include "modes/karnekaydi.h"
#include "modes/modlar.h"
#include "modes/ortak.h"
#include "platform/machine.h"
#include "toolkit/anahtar.h"
#include "toolkit/cumle.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace modes {

using namespace cp437::literals;
using platform::cputs;
using platform::gotoxy;

namespace {

constexpr std::uint8_t kPuanRengi = toolkit::renk::kSariKahverengi;
constexpr std::uint8_t kSayiRengi = toolkit::renk::kAcikYesilCamgobegi;
constexpr std::uint8_t kSonucRengi = toolkit::renk::kBeyazMor;

void yaz(int x, int y, const std::string& s) {
  gotoxy(x, y);
  cputs(s);
}

// The number of verbs: the leading digits of the field, blanks and a sign
// before them allowed; 0 when there are none.
long verbsayisi(const char* alan) { return std::strtol(alan, nullptr, 10); }

// Asks how many verbs, again and again until the answer is 1 or more; -1 on Esc.
long sayial() {
  {
    const toolkit::renkkoru koru;
    platform::textcolor(toolkit::renk::kAcikKirmizi);
    gotoxy(25, 4);
    cputs("Combien de Verbes Voulez-vous ?");
  }
  toolkit::cerceve(34, 5, 38, 7);
  char alan[4];
  for (;;) {
    if (toolkit::cumleal(0, alan, 35, 6, 3) == -1) return -1;
    const long v = verbsayisi(alan);
    if (v >= 1) return v;
  }
}

void sonuclar(int s, long v, long enyuksek, long puan) {
  toolkit::alantemizle(2, 4, 79, 23);
  const toolkit::renkkoru koru(kSayiRengi);
  yaz(9, 2, " Le Nombre de Temps Est: " + std::to_string(s) + " ");
  yaz(40, 2, " Le Nombre de Verbes Est: " + std::to_string(v) + " ");
  platform::textattr(kSonucRengi);
  std::string enfazla = std::string(" Les Points Maximums Étaient: "_cp) + std::to_string(enyuksek) + " ";
  std::string alinan = " Vous Avez Eu: " + std::to_string(puan) + "  points  " +
                       std::to_string(bindegoster(puan, enyuksek)) + " / 1000 ";
  int x1 = 3;
  int x2 = 38;
  // Scores of five digits and more no longer fit these columns: the two texts
  // are then packed from the left edge, so that neither covers the other nor
  // runs off the row.
  const auto boy = [](const std::string& m) { return static_cast<int>(m.size()); };
  if (x1 + boy(enfazla) > x2 || x2 + boy(alinan) - 1 > 78) {
    if (boy(enfazla) + boy(alinan) > 78) enfazla.erase(0, 1);
    if (boy(enfazla) + boy(alinan) > 78) alinan.pop_back();
    x1 = 1;
    x2 = 1 + boy(enfazla);
  }
  yaz(x1, 3, enfazla);
  yaz(x2, 3, alinan);
}

// The bytes of a name the champions table keeps.
constexpr int kAdBoyu = 19;

// The name prompt and the entry; false on Esc.
bool sampiyonkaydet(long puan, long enyuksek) {
  toolkit::cerceve(25, 9, 46, 11);
  gotoxy(23, 8);
  cputs("Écrivez Votre Prénom et Nom"_cp);
  // The champions table keeps 19 characters of a name: no more are taken.
  char ad[kAdBoyu + 1];
  if (toolkit::cumleal(1, ad, 26, 10, kAdBoyu) == -1) return false;
  champions::sampiyonayaz(ad, puan, static_cast<int>(bindekes(puan, enyuksek)));
  return true;
}

}  // namespace

int fiilcekilisi::cek(char* verb) {
  verb[0] = '\0';
  const int n = dictionary::verbesayisi();
  // An empty dictionary has no entry to read: the empty text then is no verb.
  if (n < 1) return toolkit::kOlagan;
  if (kalan_.empty() || std::any_of(kalan_.begin(), kalan_.end(), [&](int k) { return k >= n; })) {
    kalan_.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) kalan_[static_cast<std::size_t>(k)] = k;
  }
  // One of the records left; 30 bits of the generator for a file of more
  // than 32768 records, worked out in 64 bits.
  const auto kac = static_cast<std::int64_t>(kalan_.size());
  const std::int64_t r = kac > 32768 ? (std::int64_t{sonraki()} << 15) | sonraki() : sonraki();
  const auto secilen = static_cast<std::size_t>(kac * r / (kac > 32768 ? (std::int64_t{1} << 30) : 32768));
  const int indis = kalan_[secilen];
  kalan_[secilen] = kalan_.back();
  kalan_.pop_back();
  char kayit[dictionary::kKayitBoyu] = {};
  if (dictionary::oku(indis, kayit) != 0) return -1;
  // A damaged record may lack its terminator: at most 19 bytes are taken.
  const std::size_t boy = strnlen(kayit, dictionary::kKayitBoyu - 1);
  std::memcpy(verb, kayit, boy);
  verb[boy] = '\0';
  return engine::fiilhazirla(verb).fiilturu;
}

void puanyaz(long score) {
  const toolkit::renkkoru koru(kPuanRengi);
  toolkit::ortayayaz("Vos Points Sont: " + std::to_string(score), 3);
}

void verbesirasi(long k, long n) {
  const toolkit::renkkoru koru(kPuanRengi);
  gotoxy(3, 3);
  cputs(" Verbe " + std::to_string(k) + " / " + std::to_string(n) + " ");
}

long puanekle(long score, int wrong, int t) {
  if (wrong != 0)
    toolkit::seskotu();
  else
    toolkit::sesiyi();
  return score + static_cast<long>(zamanpuan[static_cast<std::size_t>(t)]) * (zamansatiri(t) - wrong);
}

// Worked out on the integers, so that a rating never comes out one short of
// its true value as a floating-point quotient can.
long bindegoster(long score, long highest) {
  return highest > 0 ? (score * 2000 + highest) / (2 * highest) : 0;
}
long bindekes(long score, long highest) { return highest > 0 ? score * 1000 / highest : 0; }

void teste() {
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("TEST DE CONJUGAISON");
  int s = 0;
  for (int t = 1; t <= engine::kZamanSayisi; ++t)
    if (toolkit::zamansecili(t)) ++s;
  if (s == 0) return;

  karnekaydi karne;
  const long v = sayial();
  if (v == -1) return;
  long puan = v * 13 + s * 12;
  long enyuksek = puan;

  cevaptablo cevap;
  engine::kabultablo kabul;
  std::vector<testhatasi> hatalar;
  fiilcekilisi cekilis(static_cast<std::uint32_t>(platform::seconds()));
  for (long k = 0; k < v; ++k) {
    char kayit[dictionary::kKayitBoyu];
    if (cekilis.cek(kayit) == -1) return;
    const engine::hazirfiil fiil = engine::fiilhazirla(kayit);
    if (fiil.model == -1) {
      fransizdegil();
      return;
    }
    for (int t = 1; t <= engine::kZamanSayisi; ++t) {
      if (!zamangerekli(t, fiil)) continue;
      toolkit::zamanyaz(zamanlar(t).baslik);
      verbeyaz(fiil.baslik);
      puanyaz(puan);
      verbesirasi(k + 1, v);
      engine::kabulkur(t, fiil, kabul);
      enyuksek += static_cast<long>(zamanpuan[static_cast<std::size_t>(t)]) * zamansatiri(t);
      bos(cevap);
      const izgara g = kabulizgarasi(kabul, kSayfa.izgarax, kSayfa.izgaray);
      if (tumfilal(fiil.baslik, g, cevap) == -1) return;
      const engine::denetim d = engine::denetle(fiil, t, kabul, cevap);
      hatalariekle(hatalar, fiil.baslik, t, kabul, d);
      puan = puanekle(puan, d.yanlis, t);
      karne.kaydet(fiil.baslik, t, d.yanlis == 0);
    }
  }

  testgozden(hatalar);
  sonuclar(s, v, enyuksek, puan);
  if (champions::sampiyonmu(puan) == 1 && !sampiyonkaydet(puan, enyuksek)) return;
  champions::sampiyonlar(18, 5);
}

}  // namespace modes
