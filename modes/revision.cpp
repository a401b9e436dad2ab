// SPDX-License-Identifier: GPL-3.0-or-later
// The review: the verbs and tenses that the learner's record says are due,
// most overdue and weakest first, each drilled like an exercise and recorded.
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "engine/fiil.h"
#include "modes/alistirma.h"
#include "modes/karnekaydi.h"
#include "modes/modlar.h"
#include "platform/machine.h"
#include "record/karne.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace modes {

using namespace cp437::literals;

namespace {

// With nothing due, the weakest pairs are offered, this many.
constexpr std::size_t kZayifSayisi = 10;
constexpr std::uint8_t kSayiRengi = toolkit::renk::kAcikYesilCamgobegi;

std::string areviser(std::size_t n) { return std::to_string(n) + std::string(" à réviser"_cp); }

void baslik(std::size_t kalan, bool vade) {
  toolkit::islevyaz(vade ? std::string("RÉVISION  :  "_cp) + areviser(kalan) : std::string("RÉVISION"_cp));
}

// A line of the first screen or of the summary, centred.
void satir(std::string_view s, int y, std::uint8_t renk) {
  const toolkit::renkkoru koru(renk);
  toolkit::ortayayaz(s, y);
}

}  // namespace

void revision() {
  toolkit::ekranyeni();
  platform::clrscr();
  toolkit::islevyaz("RÉVISION"_cp);
  record::karne k;
  if (!karneoku(k)) return;
  const int bugun = record::bugun();
  std::vector<record::satir> liste = record::vadesigelenler(k, bugun);
  const bool vade = !liste.empty();
  if (!vade) liste = record::enzayiflar(k, kZayifSayisi);

  // The first screen: what is due, and that the menus' tense choice does
  // not limit the review.
  const std::uint8_t renk = toolkit::eskirenk();
  if (liste.empty()) {
    satir("Rien à Réviser : Faites D'abord Des Exercices Ou Un Test."_cp, 8, renk);
    toolkit::tusbekle();
    return;
  }
  baslik(liste.size(), vade);
  if (vade) {
    satir(" " + areviser(liste.size()) + " ", 7, kSayiRengi);
  } else {
    satir(" Rien à Réviser Aujourd'hui ! "_cp, 7, kSayiRengi);
    satir("Voici Vos Points Les Plus Faibles : " + std::to_string(liste.size()) + ".", 9, renk);
  }
  satir("Les Temps Dus Sont Révisés, Quels Que Soient Les Temps Choisis."_cp, 11, renk);
  satir("Une Touche Pour Commencer, Esc Pour Revenir.", 13, renk);
  if (toolkit::tusbekle() == toolkit::kIptal) return;

  karnekaydi karne;
  std::size_t yapilan = 0;
  std::size_t ilkte = 0;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const record::satir r = liste[i];
    const engine::hazirfiil fiil = engine::fiilhazirla(r.fiil);
    platform::clrscr();
    baslik(liste.size() - i, vade);
    const Alistirma a = alistir(fiil, r.zaman);
    if (a == Alistirma::Iptal) break;
    ++yapilan;
    if (a == Alistirma::IlkteDogru) ++ilkte;
    karne.kaydet(fiil.baslik, r.zaman, a == Alistirma::IlkteDogru);
    if (a == Alistirma::YanlisIptal) break;
    // Got wrong in this review: it comes back once the others are done.
    if (a == Alistirma::SonraDogru) liste.push_back(r);
  }

  // The summary.
  platform::clrscr();
  toolkit::islevyaz("RÉVISION"_cp);
  satir(" " + std::to_string(yapilan) + std::string(yapilan > 1 ? " Temps Révisés "_cp : " Temps Révisé "_cp), 7, kSayiRengi);
  satir("Justes Du Premier Coup : " + std::to_string(ilkte), 9, renk);
  record::karne sonra;
  if (record::oku(sonra) == platform::degisim::degismedi) {
    // Counted on the day of the last table: after midnight, what fell due
    // then counts too.
    const std::size_t kalan = record::vadesigelenler(sonra, karne.songun().value_or(bugun)).size();
    satir(kalan == 0 ? std::string("Plus Rien à Réviser Aujourd'hui."_cp)
                     : "Encore " + areviser(kalan) + " Aujourd'hui.",
          11, renk);
  }
  toolkit::tusbekle();
}

}  // namespace modes
