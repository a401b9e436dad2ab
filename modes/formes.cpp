// SPDX-License-Identifier: GPL-3.0-or-later
// The quick drill: one form at a time, in random order, drawn from the
// selected tenses and the dictionary and weighted towards the learner's
// record. Each answer is marked at once as the exercises mark a row; a wrong
// one is corrected on the correction page's drawing and comes back later.
#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dictionary/sozluk.h"
#include "engine/cp437.h"
#include "engine/fiil.h"
#include "engine/kabul.h"
#include "engine/zamanlar.h"
#include "modes/alistirma.h"
#include "modes/duzeltme.h"
#include "modes/izgara.h"
#include "modes/karnekaydi.h"
#include "modes/modlar.h"
#include "modes/ortak.h"
#include "modes/sorular.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "record/karne.h"
#include "record/reglages.h"
#include "toolkit/anahtar.h"
#include "toolkit/konusma.h"
#include "toolkit/cumle.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace modes {

using namespace cp437::literals;
namespace key = platform::key;
namespace renk = toolkit::renk;
using platform::cputs;
using platform::gotoxy;

namespace {

constexpr std::uint8_t kSayiRengi = renk::kAcikYesilCamgobegi;
constexpr std::uint8_t kKisiRengi = renk::kSariKirmizi;
constexpr std::uint8_t kTusAdi = renk::oznitelik(renk::kSari, renk::kSiyah);

// The page of one prompt (work-area positions): the person on row 6, the
// field below it, the keys under the palette box.
constexpr int kKisiY = 6;
constexpr int kAlanX = 5;
constexpr int kAlanY = 9;
constexpr int kTuslarY = 17;
constexpr int kMesajY = 10;   // on the correction page, under the corrected row
// Wrong forms the summary lists; the others are counted.
constexpr std::size_t kListede = 10;

// The keys of a prompt, in the order cumlealtum reports them.
constexpr std::uint16_t kIpucuTusu = key::kF4;
constexpr std::uint16_t kCevapTusu = key::kF5;
constexpr std::uint16_t kGecTusu = key::kF6;
constexpr std::uint16_t kDikteTusu = key::kF7;   // dictation: on / off, then hear again

// Right, wrong (or revealed), skipped; left with Esc before any marking, or
// after a wrong answer, which still counts.
enum class Sonuc { Dogru, Yanlis, Gecildi, Cikis, YanlisCikis };

void ortala(std::string_view s, int y, std::uint8_t renk) {
  const toolkit::renkkoru koru(renk);
  toolkit::ortayayaz(s, y);
}

void renkliyaz(int x, int y, std::string_view s, std::uint8_t renk) {
  const toolkit::renkkoru koru(renk);
  gotoxy(x, y);
  cputs(s);
}

// "F4 Indice   F5 Réponse ...": each key's name in yellow, then its use.
void tuslariyaz(int y, std::initializer_list<std::pair<std::string_view, std::string_view>> tuslar) {
  int boy = 0;
  for (const auto& [ad, is] : tuslar) boy += static_cast<int>(ad.size() + 1 + is.size() + 3);
  int x = (78 - (boy - 3)) / 2 + 1;
  const std::uint8_t yazi = toolkit::eskirenk();
  for (const auto& [ad, is] : tuslar) {
    renkliyaz(x, y, ad, kTusAdi);
    x += static_cast<int>(ad.size()) + 1;
    renkliyaz(x, y, is, yazi);
    x += static_cast<int>(is.size()) + 3;
  }
}

std::string sure(std::int64_t saniye) {
  if (saniye < 60) return std::to_string(saniye) + " s";
  const std::int64_t s = saniye % 60;
  return std::to_string(saniye / 60) + " min " + (s < 10 ? "0" : "") + std::to_string(s) + " s";
}

void baslik(std::size_t sira, std::size_t toplam) {
  toolkit::islevyaz("FORMES  :  " + std::to_string(sira) + " / " + std::to_string(toplam));
}

// A wrong or revealed answer: the row as typed against the right form and
// the reason, as the correction page draws them, alone on the page.
int duzelt(const soru& s, const engine::kabultablo& kabul, const engine::satirsonucu& sonuc, bool gosterildi) {
  toolkit::alantemizle(2, 5, 79, 23);
  verbekutusu(s.fiil);
  {
    const toolkit::renkkoru koru;
    platform::textcolor(renk::kAcikYesil);
    gotoxy(3, kMesajY);
    cputs(gosterildi ? "Voici La Réponse."_cp : "C'est Faux !");
    gotoxy(3, kMesajY + 1);
    cputs("Cette Forme Reviendra Plus Tard.");
  }
  // The prompt's row alone.
  engine::kabultablo tek{};
  tek[0] = kabul[static_cast<std::size_t>(s.satir)];
  engine::denetim d;
  d.n = 1;
  d.yanlis = sonuc.fark < 0 ? 0 : 1;
  d.satir[0] = sonuc;
  return duzeltmesayfasi(tek, d);
}

struct soruyeri {
  std::size_t sira;
  std::size_t toplam;
};


// Asks one prompt until it is answered, revealed or skipped; `ipucualdi`
// becomes true when a hint was taken, `ipuclari` counts them, and `dogru`
// receives the form asked. In dictation the form is heard, not its person.
Sonuc sor(const soru& s, soruyeri yer, bool dikte, bool& ipucualdi, int& ipuclari, std::string& dogru) {
  const engine::hazirfiil fiil = engine::fiilhazirla(s.fiil);
  engine::kabultablo kabul;
  engine::kabulkur(s.zaman, fiil, kabul);
  const int n = engine::kabulsatirsayisi(kabul);
  if (s.satir >= n) return Sonuc::Gecildi;   // the engine no longer builds that row
  const auto satir = static_cast<std::size_t>(s.satir);
  dogru = kabul[satir][0];

  platform::clrscr();
  baslik(yer.sira, yer.toplam);
  const zaman& z = zamanlar(s.zaman);
  toolkit::zamanyaz(z.baslik);
  turkce(z.turkce);
  verbeyaz(fiil.baslik);
  gotoxy(kAlanX - 1, kKisiY);
  if (dikte) {
    cputs("Dictée :"_cp);
    renkliyaz(kAlanX + 10, kKisiY, std::string(" Écoutez Et Écrivez "_cp), kKisiRengi);
    tuslariyaz(kTuslarY, {{"F7", "Réécouter"_cp}, {"F4", "Indice"}, {"F5", "Réponse"_cp}, {"F6", "Passer"}, {"Esc", "Fin"}});
  } else {
    cputs("Personne :");
    renkliyaz(kAlanX + 10, kKisiY, " " + kisiadi(s.zaman, kabul, s.satir) + " ", kKisiRengi);
    tuslariyaz(kTuslarY, {{"F4", "Indice"}, {"F5", "Réponse"_cp}, {"F6", "Passer"}, {"Esc", "Fin"}});
  }

  // The field is as wide as a row of the answer grid of the tense.
  cevaptablo cevap;
  bos(cevap);
  izgara g = kabulizgarasi(kabul, kAlanX, kAlanY);
  g.n = 1;
  const paletyeri p = izgaraciz(g, cevap);
  char* alan = cevap[0].data();
  // Heard while the learner listens; his first key stops it.
  if (dikte) toolkit::baslat(dogru);
  for (;;) {
    const int r = cumlealtum(alan, toolkit::kPalet, p.px, p.py + 1, g.x, g.y, g.w,
                             {kIpucuTusu, kCevapTusu, kGecTusu, kDikteTusu});
    if (r == -1) return Sonuc::Cikis;
    if (r == kOzelTus + 3) {
      if (dikte) toolkit::baslat(dogru);
      continue;
    }
    if (r == kOzelTus + 2) return Sonuc::Gecildi;
    if (r == kOzelTus) {
      const std::string ipucu = modes::ipucu(kabul[satir], std::string_view(alan, static_cast<std::size_t>(g.w)));
      std::memset(alan, ' ', static_cast<std::size_t>(g.w));
      std::memcpy(alan, ipucu.data(), std::min(ipucu.size(), static_cast<std::size_t>(g.w)));
      gotoxy(g.x, g.y);
      cputs(std::string_view(alan, static_cast<std::size_t>(g.w)));
      ipucualdi = true;
      ++ipuclari;
      continue;
    }
    if (r != 1 && r != kOzelTus + 1) continue;   // Up and Down: one row only

    // Marked as the exercises mark a row: the other rows of the table stand
    // right, so that the reason is the one the correction page would give.
    toolkit::sagkirp(alan, g.w);
    cevaptablo tablo;
    bos(tablo);
    for (int i = 0; i < n; ++i) {
      const std::string_view f = i == s.satir ? std::string_view(alan) : kabul[static_cast<std::size_t>(i)][0];
      std::memcpy(tablo[static_cast<std::size_t>(i)].data(), f.data(), std::min<std::size_t>(f.size(), engine::kSatirBoyu - 1));
      tablo[static_cast<std::size_t>(i)][std::min<std::size_t>(f.size(), engine::kSatirBoyu - 1)] = '\0';
    }
    const engine::denetim d = engine::denetle(fiil, s.zaman, kabul, tablo);
    engine::satirsonucu sonuc = d.satir[satir];
    // The answer asked for after a right beginning (tu as r): nothing typed
    // is wrong, so the reason is the right form, not a stem or an ending.
    if (r != 1 && sonuc.fark >= 0 && kabul[satir][sonuc.yakin].starts_with(sonuc.yazilan))
      sonuc.neden = engine::nedenbul(fiil, s.zaman, kabul, s.satir, sonuc.yakin, "", sonuc.aciklama);
    // Heard, "ils parlent" is "il parle": in dictation either is right.
    if (r == 1 && (sonuc.fark < 0 || (dikte && aynisesli(kabul, s.satir, alan)))) {
      bravo();
      return Sonuc::Dogru;
    }
    if (r == 1) toolkit::seskotu();
    return duzelt(s, kabul, sonuc, r != 1) == toolkit::kIptal ? Sonuc::YanlisCikis : Sonuc::Yanlis;
  }
}

// The first screen: what a round is and its keys, and where speech can be
// had, F7 for the dictation; false on Esc.
bool acilis(std::size_t adet, bool& dikte) {
  const std::uint8_t renk = toolkit::eskirenk();
  const bool konusur = toolkit::konusmadurumu() == toolkit::konusma::hazir;
  if (!konusur) dikte = false;
  ortala(" " + std::to_string(adet) + (adet > 1 ? " Formes, Une Par Une " : " Forme "), 6, kSayiRengi);
  ortala("Tapez Chaque Forme Avec Son Pronom : nous parlons, que je sois.", 8, renk);
  ortala("Une Forme Fausse Est Corrigée, Puis Revient Plus Tard."_cp, 10, renk);
  tuslariyaz(12, {{"F4", "La Lettre Suivante"}, {"F5", "La Réponse"_cp}, {"F6", "Passer"}, {"Esc", "Fin"}});
  ortala("Une Touche Pour Commencer, Esc Pour Revenir.", 18, renk);
  for (;;) {
    if (konusur) {
      gotoxy(1, 14);
      for (int k = 0; k < 78; ++k) platform::putch(' ');
      tuslariyaz(14, {{"F7", dikte ? "Dictée : Oui, La Forme Est Entendue Et Non Lue"_cp
                                   : "Dictée : Non"_cp}});
    }
    const std::uint16_t tus = toolkit::tusal();
    if (konusur && tus == kDikteTusu) {
      dikte = !dikte;
      continue;
    }
    return toolkit::tussonucu(tus) != toolkit::kIptal;
  }
}

// A form not right at the first try, for the summary.
struct kacan {
  std::string dogru;   // the right form
  std::string nerede;  // verb and tense
};

void ozet(std::size_t sorulan, std::size_t ilkte, int ipuclari, std::size_t gecilen, std::int64_t saniye,
          const std::vector<kacan>& kacanlar) {
  platform::clrscr();
  toolkit::islevyaz("FORMES");
  const std::uint8_t renk = toolkit::eskirenk();
  ortala(" " + std::to_string(ilkte) + " / " + std::to_string(sorulan) + " Justes Du Premier Coup ", 4, kSayiRengi);
  std::string satir = "Indices : " + std::to_string(ipuclari) + "     Temps : " + sure(saniye);
  if (gecilen > 0) satir += std::string("     Passées : "_cp) + std::to_string(gecilen);
  ortala(satir, 6, renk);
  if (kacanlar.empty()) return;
  renkliyaz(3, 8, "Formes Manquées :"_cp, renk::oznitelik(renk::kAcikCamgobegi, renk::kSiyah));
  for (std::size_t i = 0; i < kacanlar.size() && i < kListede; ++i) {
    const int y = 9 + static_cast<int>(i);
    renkliyaz(5, y, kacanlar[i].dogru.substr(0, 38), renk::oznitelik(renk::kAcikYesil, renk::kSiyah));
    gotoxy(44, y);
    cputs(kacanlar[i].nerede.substr(0, 34));
  }
  if (kacanlar.size() > kListede) {
    gotoxy(5, 9 + static_cast<int>(kListede));
    cputs("... et " + std::to_string(kacanlar.size() - kListede) + " autres");
  }
}

}  // namespace

void formes() {
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("FORMES");
  const std::uint8_t renk = toolkit::eskirenk();
  std::array<bool, 12> secili{};
  bool herhangi = false;
  for (int t = 1; t <= 12; ++t) herhangi |= secili[static_cast<std::size_t>(t - 1)] = toolkit::zamansecili(t);
  if (!herhangi) {
    ortala("Aucun Temps N'Est Choisi.", 8, renk);
    ortala("Choisissez-En Avec F1 ... F10, Shift-F1, Shift-F2, Ou Tous Avec Shift-F3.", 10, renk);
    toolkit::tusbekle();
    return;
  }

  karnekaydi karne;   // tells once if the record cannot be kept
  record::karne kayit;
  if (record::oku(kayit) != platform::degisim::degismedi) kayit = {};
  const int bugun = record::bugun();
  std::mt19937 rastgele(static_cast<std::uint32_t>(platform::seconds()));
  const std::vector<soru> sorular = sorucek(kayit, dictionary::fiiller(), secili, bugun, rastgele);
  if (sorular.empty()) {
    ortala("Pas De Verbe A Demander : Le Dictionnaire Est Vide.", 8, renk);
    toolkit::tusbekle();
    return;
  }
  bool dikte = record::reglagesoku().dictee;
  if (!acilis(sorular.size(), dikte)) return;

  tur sira(sorular);
  std::set<std::tuple<std::string, int, int>> sorulanlar;   // prompts met once
  std::size_t adim = 0;       // prompts met, returns and skips included
  std::size_t ilkte = 0;
  std::size_t gecilen = 0;
  int ipuclari = 0;
  std::vector<kacan> kacanlar;
  const std::int64_t bas = platform::seconds();
  while (!sira.bitti()) {
    const soru s = sira.simdiki();
    bool ipucualdi = false;
    std::string form;
    const Sonuc sonuc = sor(s, {adim + 1, adim + sira.kalan()}, dikte, ipucualdi, ipuclari, form);
    if (sonuc == Sonuc::Cikis) break;
    ++adim;
    if (sonuc == Sonuc::Gecildi) {
      ++gecilen;
      sira.gec();
      continue;
    }
    // Only its first answer counts, in the summary and in the record.
    const bool ilk = sorulanlar.insert({s.fiil, s.zaman, s.satir}).second;
    const bool dogru = sonuc == Sonuc::Dogru;
    if (ilk) {
      if (dogru && !ipucualdi) ++ilkte;
      karne.kaydet(s.fiil, s.zaman, dogru && !ipucualdi);
      if (!dogru || ipucualdi) kacanlar.push_back({form, s.fiil + ", " + engine::zamanbasligi(s.zaman)});
    }
    if (sonuc == Sonuc::YanlisCikis) break;
    if (dogru) {
      sira.gec();
    } else {
      sira.geriat();
    }
  }
  if (adim == 0) return;
  ozet(sorulanlar.size(), ilkte, ipuclari, gecilen, platform::seconds() - bas, kacanlar);
  toolkit::tusbekle();
}

}  // namespace modes
