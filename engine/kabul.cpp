// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kabul.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/kabulveri.h"
#include "engine/modelsatiri.h"
#include "engine/zamanlar.h"

namespace engine {
namespace {

using satirbyt = std::array<char, kSatirBoyu>;

static_assert(kNedenMetinleri.size() == kNedenSayisi);

// The records of kIkinciModeller written in notation, parsed by the compiler.
constexpr auto kIkinciHam = [] {
  std::array<hamsatir, kIkinciModeller.size()> h{};
  for (std::size_t i = 0; i < h.size(); ++i)
    if (kIkinciModeller[i].ikinci < 0) h[i] = satircoz(kIkinciModeller[i].satir);
  return h;
}();
static_assert(std::all_of(kIkinciHam.begin(), kIkinciHam.end(), [](const hamsatir& h) { return h.hata == nullptr; }),
              "a second model's line is malformed (see satircoz)");

tablo ikincikayit(std::size_t i) {
  if (kIkinciModeller[i].ikinci >= 0) return tablobul(kIkinciModeller[i].ikinci);
  return kayityap(kIkinciHam[i]);
}

void ekle(kabulsatiri& k, std::string_view bicim) {
  if (bicim.empty() || k.sayi >= kKabulSayisi) return;
  for (int i = 0; i < k.sayi; ++i)
    if (k[i] == bicim) return;
  satirbyt& s = k.bicim[static_cast<std::size_t>(k.sayi++)];
  const std::size_t n = std::min(bicim.size(), s.size() - 1);
  std::memcpy(s.data(), bicim.data(), n);
  s[n] = '\0';
}

// Adds the rows of `t` beside the forms already there, when it has as many
// rows (so that its rows stand for the same persons).
void yanina(kabultablo& k, const cekimtablo& t) {
  if (satirsayisi(t) != kabulsatirsayisi(k)) return;
  for (std::size_t r = 0; r < kKisiSayisi; ++r)
    if (k[r].sayi > 0) ekle(k[r], t[r].data());
}

// Compound tense t of the verb with the auxiliary and the agreement asked for.
void bilesik(int t, const tablo& kayit, char auxkodu, const hazirfiil& fiil, int uyum, cekimtablo& out) {
  bilesikcekim(t, kayit, auxkodu, fiil.fiilturu, fiil.mastar, out, ozellikler(fiil), uyum);
}

bool sonekli(std::string_view mastar, std::string_view sonek) { return mastar.ends_with(sonek); }

}  // namespace

int kabulsatirsayisi(const kabultablo& k) {
  return static_cast<int>(std::count_if(k.begin(), k.end(), [](const kabulsatiri& s) { return s.sayi > 0; }));
}

int kabulgenisligi(const kabultablo& k) {
  std::size_t en = 0;
  for (const kabulsatiri& s : k)
    for (int i = 0; i < s.sayi; ++i) en = std::max(en, s[i].size());
  return static_cast<int>(en);
}

void kabulkur(int t, const hazirfiil& fiil, kabultablo& out) {
  out = {};
  cekimtablo tab;
  zamankur(t, fiil, tab);
  for (std::size_t r = 0; r < kKisiSayisi; ++r) ekle(out[r], tab[r].data());
  if (fiil.model < 0 || kabulsatirsayisi(out) == 0) return;

  if (yardimcili(t) && fiil.auxkodu == kEtre) {
    for (int u = 1; u < kUyumSayisi; ++u) {
      bilesik(t, fiil.kayit, fiil.auxkodu, fiil, u, tab);
      yanina(out, tab);
    }
    if (fiil.ozellik.ikiuyum) {
      hazirfiil obur = fiil;
      obur.ozellik.uyumsuz = !fiil.ozellik.uyumsuz;
      for (int u = 0; u < kUyumSayisi; ++u) {
        bilesik(t, obur.kayit, obur.auxkodu, obur, u, tab);
        yanina(out, tab);
      }
    }
  }
  if (yardimcili(t) && fiil.obiryardimci != 0) {
    // The other auxiliary, with every agreement it leaves open.
    for (int u = 0; u < (fiil.obiryardimci == kEtre ? kUyumSayisi : 1); ++u) {
      bilesik(t, fiil.kayit, fiil.obiryardimci, fiil, u, tab);
      yanina(out, tab);
    }
  }
  for (std::size_t i = 0; i < kIkinciModeller.size(); ++i) {
    const ikincimodel& m = kIkinciModeller[i];
    if (m.model != fiil.model || sonekli(fiil.mastar, m.sonek) == m.haric) continue;
    zamankur(t, ikincikayit(i), fiil.auxkodu, fiil.fiilturu, fiil.mastar, tab, ozellikler(fiil));
    yanina(out, tab);
  }
  for (const yazim& y : kYazimlar) {
    if (y.model != fiil.model || (y.zamanlar & (1u << t)) == 0) continue;
    for (kabulsatiri& s : out) {
      for (int i = 0, n = s.sayi; i < n; ++i) {
        std::string b(s[i]);
        const std::size_t k = y.son ? b.rfind(y.eski) : b.find(y.eski);
        if (k == std::string::npos) continue;
        b.replace(k, y.eski.size(), y.yeni);
        ekle(s, b);
      }
    }
  }
}

// --- marking ------------------------------------------------------------------------

namespace {

std::size_t ortak(std::string_view a, std::string_view b) {
  std::size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  return k;
}

// A row cut into words, an elided pronoun ("j'", "qu'") a word of its own.
std::vector<std::string> kelimeler(std::string_view s) {
  std::vector<std::string> w;
  std::string cur;
  for (char c : s) {
    if (c == ' ') {
      if (!cur.empty()) w.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += c;
      if (c == '\'') {
        w.push_back(std::move(cur));
        cur.clear();
      }
    }
  }
  if (!cur.empty()) w.push_back(std::move(cur));
  return w;
}

std::string birlestir(const std::vector<std::string>& w, std::size_t from, std::size_t to) {
  std::string r;
  for (std::size_t i = from; i < to && i < w.size(); ++i) {
    if (!r.empty() && r.back() != '\'') r += ' ';
    r += w[i];
  }
  return r;
}

// The full pronoun an elided one stands for.
std::string_view tam(std::string_view w) {
  if (w == "j'") return "je";
  if (w == "m'") return "me";
  if (w == "t'") return "te";
  if (w == "s'") return "se";
  if (w == "qu'") return "que";
  return w;
}

bool zamirmi(std::string_view w) {
  constexpr std::string_view kZamirler[] = {"je", "tu", "il", "elle", "nous", "vous", "ils", "elles",
                                            "que", "me", "te", "se"};
  return std::find(std::begin(kZamirler), std::end(kZamirler), tam(w)) != std::end(kZamirler);
}

// How many leading words are pronouns (que included).
std::size_t zamirsayisi(const std::vector<std::string>& w) {
  std::size_t k = 0;
  while (k + 1 < w.size() && zamirmi(w[k])) ++k;
  return k;
}

std::vector<std::string> tamlar(const std::vector<std::string>& w, std::size_t n) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < n; ++i) r.emplace_back(tam(w[i]));
  return r;
}

// Every elided word written out ("j'aime" as "je aime").
std::string kesmesiz(std::string_view s) {
  const auto w = kelimeler(s);
  std::string r;
  for (const auto& k : w) {
    if (!r.empty()) r += ' ';
    r += tam(k);
  }
  return r;
}

std::string doldur(int tur, std::string_view a, std::string_view b = {}) {
  std::string r(kNedenMetinleri[static_cast<std::size_t>(tur)]);
  if (const auto k = r.find("%1"); k != std::string::npos) r.replace(k, 2, a);
  if (const auto k = r.find("%2"); k != std::string::npos) r.replace(k, 2, b);
  return r;
}

std::string_view sonkelime(std::string_view s) {
  const auto k = s.rfind(' ');
  return k == std::string_view::npos ? s : s.substr(k + 1);
}

std::string_view sonkelimesiz(std::string_view s) {
  const auto k = s.rfind(' ');
  return k == std::string_view::npos ? std::string_view() : s.substr(0, k);
}

// The person (0..7) row `satir` stands for: the table's row when it holds all
// eight, il for the one row of an impersonal verb; the imperative's rows are
// tu, nous, vous.
int kisi(int t, const kabultablo& kabul, int satir) {
  const int n = kabulsatirsayisi(kabul);
  if (t == 3) return satir == 0 ? 1 : satir == 1 ? 4 : 5;
  if (n == 1) return 2;
  return satir;
}

// The regular model of the verb's group: aimer, finir, rendre.
int duzenlimodel(std::string_view mastar) {
  if (mastar.ends_with("er")) return 5;
  if (mastar.ends_with("ir")) return 18;
  if (mastar.ends_with("re")) return 51;
  return -1;
}

// Two telling forms of the model's own verb in tense t: the learner's person
// and one that shows the change beside it.
std::string ornekler(const hazirfiil& fiil, int t, int kisino, std::string& ad) {
  std::string_view utf = modeladi(fiil.model);
  ad = utf.empty() || utf[0] == '-' ? fiil.mastar : cp437::from_utf8(utf).text;
  cekimtablo tab;
  const tablo kayit = ad == fiil.mastar ? fiil.kayit : tablobul(fiil.model);
  zamankur(t, kayit, auxilbul(ad), kNormal, ad, tab);
  int a = kisino;
  int b = kisino < 4 ? 4 : kisino < 6 ? 6 : 4;
  if (t == 3) {
    a = kisino == 1 ? 0 : kisino == 4 ? 1 : 2;
    b = a == 0 ? 1 : 0;
  }
  std::string r = tab[static_cast<std::size_t>(a)].data();
  if (const std::string_view ikinci = tab[static_cast<std::size_t>(b)].data(); !ikinci.empty() && !r.empty()) {
    r += ", ";
    r += ikinci;
  }
  return r;
}

}  // namespace

std::string duzelt(std::string_view yazilan) {
  std::string r;
  for (char c : yazilan) {
    if (c == '\0') break;
    if (c == ' ') {
      if (!r.empty() && r.back() != ' ') r += ' ';
    } else {
      r += c;
    }
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  if (!r.empty()) r[0] = cp437::to_lower(r[0]);
  return r;
}

Neden nedenbul(const hazirfiil& fiil, int t, const kabultablo& kabul, int satirno, std::string_view dogru,
               std::string_view yazilan, std::string& aciklama) {
  const auto sonuc = [&](Neden n, std::string metin) {
    aciklama = std::move(metin);
    return n;
  };
  const auto dogrusu = [&] { return sonuc(Neden::Dogrusu, doldur(static_cast<int>(Neden::Dogrusu), dogru)); };
  const auto metin = [](Neden n, std::string_view a, std::string_view b = {}) {
    return doldur(static_cast<int>(n), a, b);
  };
  if (yazilan.empty()) return dogrusu();

  const auto dw = kelimeler(dogru);
  const auto yw = kelimeler(yazilan);
  const std::size_t dz = zamirsayisi(dw);
  const std::size_t yz = zamirsayisi(yw);
  const std::string dzamir = birlestir(dw, 0, dz);

  // Pronouns: que of the subjonctif first, then any other.
  if (dz > 0 && tam(dw[0]) == "que" && (yz == 0 || tam(yw[0]) != "que"))
    return sonuc(Neden::Que, metin(Neden::Que, dzamir));
  if (tamlar(dw, dz) != tamlar(yw, yz)) return sonuc(Neden::Zamir, metin(Neden::Zamir, dzamir));

  // Elision, and the h aspiré that forbids it.
  if (kesmesiz(dogru) == kesmesiz(yazilan)) {
    const auto k = ortak(dogru, yazilan);
    if (haspire(fiil.mastar) && yazilan.find('\'') != std::string_view::npos && dogru.find('\'') == std::string_view::npos) {
      std::string elizyon(yazilan.substr(0, yazilan.find('\'') + 1));
      if (const auto b = elizyon.rfind(' '); b != std::string::npos) elizyon.erase(0, b + 1);
      return sonuc(Neden::HAspire, metin(Neden::HAspire, birlestir(dw, 0, dz + 1), elizyon));
    }
    const auto e = dogru.find('\'', k > 0 ? k - 1 : 0);
    if (e != std::string_view::npos) {
      std::string_view kelime = dogru.substr(0, e + 1);
      if (const auto b = kelime.rfind(' '); b != std::string_view::npos) kelime.remove_prefix(b + 1);
      return sonuc(Neden::Kesme, metin(Neden::Kesme, kelime));
    }
    return dogrusu();
  }

  const bool bilesikmi = yardimcili(t);
  const std::string_view dbas = sonkelimesiz(dogru);
  const std::string_view ybas = sonkelimesiz(yazilan);
  const std::string_view dkat = sonkelime(dogru);
  const std::string_view ykat = sonkelime(yazilan);
  // The other auxiliary, whatever the participle, where French takes only
  // one: the verb's own (aller), or être for a pronominal verb. A verb that
  // takes both (sortir, repasser) has the other one among its accepted forms.
  if (bilesikmi && fiil.obiryardimci == 0) {
    const char obiri = fiil.auxkodu == kEtre ? kAvoir : kEtre;
    cekimtablo tab;
    bilesik(t, fiil.kayit, obiri, fiil, 0, tab);
    const std::string_view obas = sonkelimesiz(tab[static_cast<std::size_t>(satirno)].data());
    if (!obas.empty() && kesmesiz(obas) == kesmesiz(ybas) && kesmesiz(obas) != kesmesiz(dbas))
      return sonuc(Neden::Yardimci, metin(Neden::Yardimci, fiil.auxkodu == kEtre ? "être"_cp : "avoir"));
  }
  if (bilesikmi) {
    // The auxiliary of the form the row is nearest to: the verb's, or the
    // other one it takes too (il a sorti beside il est sorti).
    char yardimci = fiil.auxkodu;
    if (fiil.obiryardimci != 0) {
      cekimtablo tab;
      bilesik(t, fiil.kayit, fiil.obiryardimci, fiil, 0, tab);
      if (kesmesiz(sonkelimesiz(tab[static_cast<std::size_t>(satirno)].data())) == kesmesiz(dbas))
        yardimci = fiil.obiryardimci;
    }
    // The participle's agreement: the same participle with other endings.
    const std::string p = katilim(fiil.kayit, fiil.mastar);
    const std::string cogul = !p.empty() && p.back() == 's' ? p : p + "s";
    const bool uyumlu = ykat == p || ykat == p + "e" || ykat == cogul || ykat == p + "es";
    if (!p.empty() && uyumlu && ybas == dbas) {
      const Neden n = yardimci != kEtre ? Neden::UyumAvoir
                      : fiil.ozellik.uyumsuz ? Neden::UyumDonuslu
                                             : Neden::UyumEtre;
      return sonuc(n, metin(n, dkat));
    }
  }

  // Accents: the same letters but for an accent.
  if (cp437::base_letters(dogru) == cp437::base_letters(yazilan)) {
    const auto k = ortak(dogru, yazilan);
    return sonuc(Neden::Aksan, metin(Neden::Aksan, dogru.substr(k, 1)));
  }

  if (bilesikmi) {
    if (ybas != dbas) return sonuc(Neden::YardimciBicim, metin(Neden::YardimciBicim, birlestir(dw, dz, dw.size() - 1)));
    return sonuc(Neden::Ortac, metin(Neden::Ortac, dkat));
  }

  // The stem the model makes: the learner conjugated the verb as a regular one
  // of its group, or kept the ending and changed the stem.
  const int kisino = kisi(t, kabul, satirno);
  std::string ad;
  const auto kokmetni = [&] {
    const std::string orn = ornekler(fiil, t, kisino, ad);
    return sonuc(Neden::Kok, metin(Neden::Kok, ad, orn));
  };
  if (const int d = duzenlimodel(fiil.mastar); d >= 0 && d != fiil.model) {
    cekimtablo tab;
    zamankur(t, tablobul(d), fiil.auxkodu, fiil.fiilturu, fiil.mastar, tab, ozellikler(fiil));
    if (satirsayisi(tab) == kabulsatirsayisi(kabul) && tab[static_cast<std::size_t>(satirno)].data() == yazilan)
      return kokmetni();
  }
  // The right ending kept on a wrong stem, or the right stem with a wrong ending.
  const std::string dfiil = birlestir(dw, dz, dw.size());
  const std::string yfiil = birlestir(yw, yz, yw.size());
  std::string ek(satireki(fiil.kayit, t, kisino));
  if (fiil.fiilturu == kPronominal && t == 3 && dfiil.find('-') != std::string::npos)
    ek.clear();   // lève-toi: the ending hides before the pronoun
  if (!ek.empty() && dfiil.ends_with(ek) && dfiil.size() >= ek.size() + 2) {
    const std::string_view kok = std::string_view(dfiil).substr(0, dfiil.size() - ek.size());
    if (yfiil.starts_with(kok)) return sonuc(Neden::Ek, metin(Neden::Ek, ek));
    if (yfiil.ends_with(ek)) return kokmetni();
  }
  return dogrusu();
}

denetim denetle(const hazirfiil& fiil, int t, const kabultablo& kabul, const cekimtablo& cevap) {
  denetim d;
  d.n = kabulsatirsayisi(kabul);
  for (int r = 0; r < d.n; ++r) {
    const auto ur = static_cast<std::size_t>(r);
    const kabulsatiri& k = kabul[ur];
    satirsonucu& s = d.satir[ur];
    s.yazilan = duzelt(std::string_view(cevap[ur].data(), ::strnlen(cevap[ur].data(), kSatirBoyu)));
    std::size_t en = 0;
    bool dogru = false;
    for (int i = 0; i < k.sayi; ++i) {
      if (k[i] == s.yazilan) {
        s.yakin = i;
        dogru = true;
        break;
      }
      if (const std::size_t o = ortak(k[i], s.yazilan); o > en || i == 0) {
        en = o;
        s.yakin = i;
      }
    }
    if (dogru) continue;
    s.fark = static_cast<int>(en);
    s.neden = nedenbul(fiil, t, kabul, r, k[s.yakin], s.yazilan, s.aciklama);
    ++d.yanlis;
  }
  return d;
}

}  // namespace engine
