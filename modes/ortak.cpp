// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/ortak.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "dictionary/anlamlar.h"
#include "engine/cp437.h"
#include "dictionary/sozluk.h"
#include "engine/zamanlar.h"
#include "modes/prononcer.h"
#include "platform/keys.h"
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
constexpr std::uint8_t kTurkceRengi = toolkit::renk::kKirmiziAcikGri;
constexpr std::uint8_t kFiilRengi = toolkit::renk::kSariCamgobegi;
constexpr std::uint8_t kOneriRengi = toolkit::renk::kSariMavi;

constexpr std::string_view kTurkceler[12] = {
    " seviyorum, severim ",      " seviyordum, severdim ",         " sev, sevelim, sevin ",
    " sevecegim ",               " sevdim ",                       " sevmistim ",
    " sevmis olacagim ",         " sevdim (yazi dili) ",           " seveyim, sevmem gerek ",
    " sevmis olayim, sevmis olmam gerek ", " severdim (kosul) ",    " sevmis olurdum "};
}  // namespace

const zaman& zamanlar(int t) {
  static const std::array<zaman, 12> liste = [] {
    std::array<zaman, 12> l{};
    for (int k = 1; k <= 12; ++k)
      l[static_cast<std::size_t>(k - 1)] = {k, engine::zamanbasligi(k), kTurkceler[k - 1]};
    return l;
  }();
  return liste.at(static_cast<std::size_t>(t - 1));
}

bool zamangerekli(int t, const engine::hazirfiil& fiil) {
  return toolkit::zamansecili(t) && engine::zamanvar(fiil, t);
}

void turkce(std::string_view gloss) {
  gotoxy(10, 3);
  for (int k = 0; k < 59; ++k) platform::putch(' ');
  const toolkit::renkkoru koru(kTurkceRengi);
  toolkit::ortayayaz(gloss, 3);
}

void verbekutusu(std::string_view title) {
  const toolkit::renkkoru koru(kFiilRengi);
  toolkit::cursor(0);
  gotoxy(59, 3);
  cputs("       VERBE        ");
  gotoxy(59, 4);
  cputs("--------------------");
  gotoxy(59, 5);
  cputs("                    ");
  gotoxy(59 + (20 - static_cast<int>(title.size())) / 2, 5);
  cputs(title);
}

void verbeyaz(std::string_view title) {
  verbekutusu(title);
  // The meaning on the row under the box, in its colours, as part of it; a
  // verb without one leaves the row as it is.
  const std::string_view anlam = dictionary::anlam(title);
  if (anlam.empty()) return;
  const toolkit::renkkoru koru(kFiilRengi);
  gotoxy(59, 6);
  cputs("                    ");
  gotoxy(59 + (dictionary::kAnlamBoyu - static_cast<int>(anlam.size())) / 2, 6);
  cputs(anlam);
}

int cekimyaz(std::string_view title, const engine::cekimtablo& table, int x, int y, std::string_view notu) {
  toolkit::alantemizle(2, 6, 78, 23);
  const int n = engine::satirsayisi(table);
  const int w = engine::enuzunsatir(table);
  if (n == 0) return 1;
  verbeyaz(title);
  toolkit::fiilciz(x, y, n, w);
  std::vector<okunacak> satirlar;
  for (int i = 0; i < n; ++i) {
    gotoxy(x, y + 2 * i);
    cputs(table[static_cast<std::size_t>(i)].data());
    // The marker two columns left of the grid's frame.
    satirlar.push_back({table[static_cast<std::size_t>(i)].data(), x - 3, y + 2 * i});
  }
  // Flush right, clear of the grid (the verbs that have a note have short
  // forms; a note that would touch the grid is left out).
  const int notx = 79 - static_cast<int>(notu.size());
  if (!notu.empty() && notx >= x + w + 3) {
    gotoxy(notx, y + 2 * (n - 1));
    cputs(notu);
  }
  return prononcerbekle(satirlar, true);
}

namespace {
void uyar(std::string_view mesaj) {
  gotoxy(18, 15);
  cputs(mesaj);
  toolkit::seskotu();
  toolkit::tusbekle();
}
}  // namespace

void fransizdegil() { uyar("Ce ne peut pas être un verbe français !"_cp); }

void cekimsiz() { uyar("Ce verbe ne s'emploie qu'à l'infinitif !"_cp); }

std::string oneri(std::string_view mastar) {
  const std::string aranan = cp437::base_letters(mastar);
  std::string bulunan;
  for (std::string f : dictionary::fiiller()) {
    if (f.starts_with("s'")) f.erase(0, 2);
    else if (f.starts_with("se ")) f.erase(0, 3);
    if (f == mastar) return {};   // the word is a verb of the dictionary
    if (bulunan.empty() && cp437::base_letters(f) == aranan) bulunan = f;
  }
  return bulunan;
}

namespace {

// Offers " Vouliez-vous dire : <verb> ? " on row 15 and reads one key at the
// key prompt: Enter takes the verb, which then stands in the entry field; Esc
// leaves; any other key declines. Returns the key.
std::uint16_t teklifet(std::string_view oneri, engine::hazirfiil& fiil, std::string_view yazilacak) {
  const std::string soru = " Vouliez-vous dire : " + std::string(oneri) + " ? ";
  const int x = (78 - static_cast<int>(soru.size())) / 2 + 1;
  {
    const toolkit::renkkoru koru(kOneriRengi);
    gotoxy(x, 15);
    cputs(soru);
  }
  const std::uint16_t tus = toolkit::tusal();
  gotoxy(x, 15);
  for (std::size_t k = 0; k < soru.size(); ++k) platform::putch(' ');
  if (tus == platform::key::kEnter) {
    fiil = engine::fiilhazirla(yazilacak);
    const std::string metin = fiil.baslik.substr(0, 20);
    gotoxy(27, 5);
    cputs(metin);
    for (std::size_t k = metin.size(); k < 20; ++k) platform::putch(' ');
  }
  return tus;
}

}  // namespace

bool fiilal(engine::hazirfiil& fiil) {
  char tampon[21];
  if (toolkit::verbeal(tampon, 27, 5, fiil) == -1) return false;
  // A word without a model, or typed without its accents, may be a verb of
  // the dictionary whose accents the learner could not type: offer it.
  const bool aksanli = std::any_of(fiil.mastar.begin(), fiil.mastar.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 128; });
  if (fiil.model == -1 || !aksanli) {
    if (const std::string o = oneri(fiil.mastar); !o.empty()) {
      // The suggestion keeps the pronoun and the particle typed, and names
      // the whole verb: se réveiller.
      std::string yazilan;
      if (fiil.fiilturu == engine::kPronominal) yazilan = "se ";
      if (!fiil.parcacik.empty()) yazilan += fiil.parcacik + " ";
      yazilan += o;
      if (teklifet(engine::fiilhazirla(yazilan).baslik, fiil, yazilan) == platform::key::kEsc) return false;
    }
  }
  // A verb that exists only with "se", typed without it: offer the
  // pronominal verb (s'évanouir for évanouir).
  if (fiil.yalnizdonuslu) {
    const std::string donuslu = fiil.baslik;
    if (teklifet(donuslu, fiil, donuslu) == platform::key::kEsc) return false;
  }
  if (fiil.model == -1) {
    fransizdegil();
    return false;
  }
  if (!engine::cekimvar(fiil)) {
    cekimsiz();
    return false;
  }
  return true;
}

}  // namespace modes
