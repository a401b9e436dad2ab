// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fiil.h"

#include <algorithm>
#include <utility>

#include "engine/cp437.h"
#include "engine/kabul.h"
#include "engine/veriler.h"
#include "engine/zamanlar.h"

namespace engine {
namespace {

// A letter of the code page's lower case: a to z and the accented letters.
bool harfmi(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return true;
  return b >= 129 && b <= 165 && (b < 155 || b > 159) && cp437::to_lower(c) == c;
}

// One word of letters, hyphens only between letters (entre-nuire), and the
// apostrophe of the old spellings in entr' before a vowel (s'entr'aimer,
// entr'apercevoir).
bool kelimemi(std::string_view s) {
  if (s.empty() || s.front() == '-' || s.back() == '-') return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\'' && i == 4 && s.starts_with("entr") && i + 1 < s.size() && harfmi(s[i + 1])) continue;
    if (s[i] == '-' ? s[i - 1] == '-' : !harfmi(s[i])) return false;
  }
  return true;
}

const donuslukayit* donuslubul(std::string_view yazilan) {
  const auto it = std::find_if(donusluler.begin(), donusluler.end(),
                               [&](const donuslukayit& k) { return k.yazilan == yazilan; });
  return it == donusluler.end() ? nullptr : &*it;
}

bool isaretmi(const dilim& d, char isaret) {
  return d.kokson && d.kokson[0] == isaret && d.kokson[1] == '\0';
}

}  // namespace

hazirfiil fiilhazirla(std::string_view yazilan) {
  hazirfiil f{{}, kNormal, {}, -1, kAvoir, tablobul(-1), {}, {}, {}};
  // Blanks at the ends taken off, runs of blanks made one, all in lower case.
  std::string metin = duzelt(yazilan);
  for (char& c : metin) c = cp437::to_lower(c);
  std::string_view kalan = metin;
  if (kalan.starts_with("s'")) {
    f.fiilturu = kPronominal;
    kalan.remove_prefix(2);
  } else if (kalan.starts_with("se ")) {
    f.fiilturu = kPronominal;
    kalan.remove_prefix(3);
  }
  const donuslukayit* ozel = nullptr;
  if (f.fiilturu == kPronominal) {
    ozel = donuslubul(kalan);
    for (const std::string_view p : {std::string_view("en "), std::string_view("y ")}) {
      if (kalan.starts_with(p)) {
        f.parcacik = p.substr(0, p.size() - 1);
        kalan.remove_prefix(p.size());
        break;
      }
    }
    // With en or y the verb keeps what it is without them: s'y plaire stays
    // invariable like se plaire. Not where the sentence decides (se faire),
    // since the particle does (s'y faire agrees).
    if (!ozel && !f.parcacik.empty()) {
      if (const donuslukayit* yalin = donuslubul(kalan); yalin && !(yalin->isaret & kIkiUyum)) ozel = yalin;
    }
    // A word after the verb only where the list knows the phrase.
    if (const auto bosluk = kalan.find(' '); ozel && bosluk != std::string_view::npos) {
      f.tamlayan = kalan.substr(bosluk + 1);
      kalan = kalan.substr(0, bosluk);
    }
  }
  f.mastar = kalan;

  // The title: "se" elided before the particle or the verb, as French writes it.
  if (f.fiilturu == kPronominal) {
    f.baslik = "se";
    const char ilk = !f.parcacik.empty() ? f.parcacik[0] : f.mastar.empty() ? '\0' : f.mastar[0];
    if (f.parcacik == "y")
      f.baslik = "s'";
    else
      kesme(f.baslik, haspire(f.mastar) ? '\0' : ilk);
    if (!f.parcacik.empty()) f.baslik += f.parcacik + " ";
    f.baslik += f.mastar;
    if (!f.tamlayan.empty()) f.baslik += " " + f.tamlayan;
  } else {
    f.baslik = metin;
  }

  if (!kelimemi(f.mastar)) return f;
  if (f.fiilturu == kNormal &&
      std::find(yalnizdonusluler.begin(), yalnizdonusluler.end(), f.mastar) != yalnizdonusluler.end()) {
    f.yalnizdonuslu = true;
    f.baslik = fiilhazirla("se " + f.mastar).baslik;
    return f;
  }
  f.model = ozel && ozel->model >= 0 ? ozel->model : numbul(f.mastar);
  if (f.model < 0) return f;
  f.kayit = tablobul(f.model);
  f.auxkodu = f.fiilturu == kPronominal ? kEtre : auxilbul(f.mastar);
  if (f.fiilturu != kPronominal && !yardimcinotu(f).empty()) f.obiryardimci = f.auxkodu == kEtre ? kAvoir : kEtre;
  // An impersonal model keeps the il row; one that builds an ils row in the
  // présent has the third persons (il sied, ils siéent).
  if (isaretmi(f.kayit[0], '#')) {
    if (f.fiilturu == kNormal) f.fiilturu = kImpersonal;
    const dilim& ils = f.kayit[4];
    f.ozellik.kisi = isaretmi(ils, '#') || isaretmi(ils, '*') ? kisiler::il : kisiler::ucuncu;
  }
  if (f.fiilturu == kNormal && std::find(ucunculer.begin(), ucunculer.end(), f.mastar) != ucunculer.end())
    f.ozellik.kisi = kisiler::ucuncu;
  // A reciprocal verb has only plural persons: s'entre-nuire, s'entr'aimer,
  // s'entraider.
  if (f.fiilturu == kPronominal &&
      (f.mastar.starts_with("entre-") || f.mastar.starts_with("entr'") || (ozel && (ozel->isaret & kKarsilikli))))
    f.ozellik.kisi = kisiler::cogul;
  if (ozel) {
    if (ozel->isaret & kKisisizDonuslu) f.ozellik.kisi = kisiler::il;
    f.ozellik.uyumsuz = (ozel->isaret & kUyumsuz) != 0;
    f.ozellik.ikiuyum = (ozel->isaret & kIkiUyum) != 0;
    f.ozellik.bilesiksiz = (ozel->isaret & kBilesiksiz) != 0;
  }
  return f;
}

std::string_view yardimcinotu(const hazirfiil& f) {
  if (f.fiilturu == kPronominal) return {};
  const auto it = std::find_if(ikiyardimcilar.begin(), ikiyardimcilar.end(),
                               [&](const ikiyardimcili& i) { return i.mastar == f.mastar; });
  return it == ikiyardimcilar.end() ? std::string_view() : it->aciklama;
}

bool zamanvar(const hazirfiil& f, int t) {
  // The builders know every gap (an impersonal verb's impératif, gésir's
  // participle, choir's subjonctif, se mourir's compound tenses): a tense
  // exists when it has a form.
  if (t < 1 || t > kZamanSayisi || f.model < 0) return false;
  cekimtablo tab;
  zamankur(t, f, tab);
  return tab[0][0] != '\0';
}

bool cekimvar(const hazirfiil& f) {
  for (int t = 1; t <= kZamanSayisi; ++t)
    if (zamanvar(f, t)) return true;
  return false;
}

fiilozellik ozellikler(const hazirfiil& f) {
  // Views of this verb's own strings, taken when a tense is built: a copied
  // verb must not keep views into the one it was copied from.
  fiilozellik o = f.ozellik;
  o.parcacik = f.parcacik;
  o.tamlayan = f.tamlayan;
  return o;
}

void zamankur(int t, const hazirfiil& f, cekimtablo& cikti) {
  zamankur(t, f.kayit, f.auxkodu, f.fiilturu, f.mastar, cikti, ozellikler(f));
}

}  // namespace engine
