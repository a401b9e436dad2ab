// SPDX-License-Identifier: GPL-3.0-or-later
// Marking and its reasons. A wrong row is looked at by the rules of
// kKurallar, in order; the first whose test finds its mistake gives the
// reason, its text filled with the words the test names. A rule is one line
// of the table: the kind, the Turkish text (code page 437; %1 and %2 stand
// for the words) and the test. To add a reason, write its test and put its
// line before the rules it is more telling than.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "engine/kabul.h"
#include "engine/modeller.h"
#include "engine/veriler.h"
#include "engine/zamanlar.h"

namespace engine {
namespace {

using namespace cp437::literals;

// --- words of a row -------------------------------------------------------------

std::size_t ortak(std::string_view a, std::string_view b) {
  std::size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  return k;
}

// A row cut into words, an elided word ("j'", "qu'", "m'") a word of its own.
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

// Words from..to joined as French writes them: no blank after an apostrophe.
std::string birlestir(const std::vector<std::string>& w, std::size_t from, std::size_t to) {
  std::string r;
  for (std::size_t i = from; i < to && i < w.size(); ++i) {
    if (!r.empty() && r.back() != '\'') r += ' ';
    r += w[i];
  }
  return r;
}

// The full word an elided one stands for.
std::string_view tam(std::string_view w) {
  if (w == "j'") return "je";
  if (w == "m'") return "me";
  if (w == "t'") return "te";
  if (w == "s'") return "se";
  if (w == "qu'") return "que";
  return w;
}

// The words before the verb: subject and reflexive pronouns, que, and the
// particles en and y (je m'en vais).
bool zamirmi(std::string_view w) {
  constexpr std::string_view kZamirler[] = {"je", "tu", "il", "elle", "nous", "vous", "ils", "elles",
                                            "que", "me", "te", "se", "en", "y",   "moi", "toi"};
  return std::find(std::begin(kZamirler), std::end(kZamirler), tam(w)) != std::end(kZamirler);
}

// How many leading words are pronouns; the last word never counts.
std::size_t zamirsayisi(const std::vector<std::string>& w) {
  std::size_t k = 0;
  while (k + 1 < w.size() && zamirmi(w[k])) ++k;
  return k;
}

// Every elided word written out ("j'aime" as "je aime").
std::string acik(std::string_view s) {
  std::string r;
  for (const auto& k : kelimeler(s)) {
    if (!r.empty()) r += ' ';
    r += tam(k);
  }
  return r;
}

std::string kucuk(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = cp437::to_lower(c);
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

// The forms of avoir (or of être) that stand as the auxiliary of a compound
// tense, without their pronouns: ai, avais, aie, aurais...
bool yardimcibicimi(std::string_view w, bool etre) {
  for (std::size_t c = etre ? 1 : 0; c < auxil.size(); c += 2)
    for (const std::string_view f : auxil[c]) {
      const auto k = f.find_last_of(" '");
      if (f.substr(k == std::string_view::npos ? 0 : k + 1) == w) return true;
    }
  return false;
}

// --- the row under examination ----------------------------------------------------

// A wrong row as the rules see it: the verb, the tense, the row, the person
// it stands for, the accepted form it is nearest to and the typed one (folded
// to small letters), each cut into words.
struct incelenen {
  const hazirfiil& fiil;
  int t;
  const kabultablo& kabul;
  int satir;
  int kisi;
  int yakin;
  std::string_view dogru;
  std::string_view ham;   // the typed row as typed (tidied)
  std::string yazilan;    // the same in small letters
  std::vector<std::string> dw, yw;
  std::size_t dz = 0, yz = 0;

  incelenen(const hazirfiil& f, int zaman, const kabultablo& k, int s, int y, std::string_view h)
      : fiil(f), t(zaman), kabul(k), satir(s), kisi(k[static_cast<std::size_t>(s)].kisi), yakin(y),
        dogru(k[static_cast<std::size_t>(s)][y]), ham(h), yazilan(kucuk(h)), dw(kelimeler(dogru)),
        yw(kelimeler(yazilan)), dz(zamirsayisi(dw)), yz(zamirsayisi(yw)) {}

  bool bilesik() const { return yardimcili(t); }
  bool donuslu() const { return fiil.fiilturu == kPronominal; }
  std::string dzamir() const { return birlestir(dw, 0, dz); }
  // The verb after its pronouns.
  std::string dfiil() const { return birlestir(dw, dz, dw.size()); }
  std::string yfiil() const { return birlestir(yw, yz, yw.size()); }
  // The first word after the pronouns: a compound tense's auxiliary.
  std::string_view dyardimci() const { return dz < dw.size() ? std::string_view(dw[dz]) : std::string_view(); }
  std::string_view yyardimci() const { return yz < yw.size() ? std::string_view(yw[yz]) : std::string_view(); }
  // A word after the typed auxiliary: the participle (tu suis alone is no
  // compound form).
  bool ortacli() const { return yw.size() > yz + 1; }
};

// The words a reason names: its text's %1 and %2.
struct sozcukler {
  std::string a, b;
};
using bulgu = std::optional<sozcukler>;

// --- what a reason shows: the verb's own forms ---------------------------------------

// The row that stands for person `kisi`, or -1.
int kisisatiri(const kabultablo& k, int kisi) {
  for (int r = 0; r < kabulsatirsayisi(k); ++r)
    if (k[static_cast<std::size_t>(r)].kisi == kisi) return r;
  return -1;
}

// The form of row r from the table `kaynak` (the same spelling as the form
// the learner sees), or the row's first.
std::string_view kaynaktan(const kabulsatiri& s, int kaynak) {
  for (int i = 0; i < s.sayi; ++i)
    if (s.kaynak[static_cast<std::size_t>(i)] == kaynak) return s[i];
  return s[0];
}

// The verb of a form, after its pronouns.
std::string fiilkismi(std::string_view bicim) {
  const auto w = kelimeler(bicim);
  return birlestir(w, zamirsayisi(w), w.size());
}

// The stem of a form of person `kisi`: the verb without the tense's ending.
std::string kokunu(const incelenen& i, std::string_view bicim, int kisi) {
  std::string f = fiilkismi(bicim);
  const std::string_view ek = satireki(i.fiil.kayit, i.t, kisi);
  if (!ek.empty() && f.ends_with(ek)) f.resize(f.size() - ek.size());
  return f;
}

// The right form of the learner's row and, beside it, the form of a person
// whose stem tells the change (je jette beside nous jetons), both of the
// spelling the learner is shown.
std::string ornekler(const incelenen& i) {
  const kabulsatiri& bu = i.kabul[static_cast<std::size_t>(i.satir)];
  const int kaynak = bu.kaynak[static_cast<std::size_t>(i.yakin)];
  std::string r(i.dogru);
  // The persons to try, the most telling first.
  constexpr std::array<std::array<int, 5>, kKisiSayisi> kSira = {{
      {4, 6, 5, 1, 0}, {4, 6, 5, 0, 2}, {4, 6, 5, 0, 1}, {4, 6, 5, 0, 1},
      {6, 0, 2, 1, 5}, {6, 0, 2, 1, 4}, {4, 0, 2, 5, 1}, {4, 0, 2, 5, 1},
  }};
  const std::string kok = kokunu(i, i.dogru, i.kisi);
  std::string_view secilen;
  if (i.kisi >= 0 && i.kisi < kKisiSayisi) {
    for (const int k : kSira[static_cast<std::size_t>(i.kisi)]) {
      const int s = kisisatiri(i.kabul, k);
      if (s < 0) continue;
      const std::string_view f = kaynaktan(i.kabul[static_cast<std::size_t>(s)], kaynak);
      if (secilen.empty()) secilen = f;
      if (kokunu(i, f, k) != kok) {
        secilen = f;
        break;
      }
    }
  }
  if (!secilen.empty()) r += ", " + std::string(secilen);
  return r;
}

// The rule that gives a model's stems, where one tells the change.
struct kokkurali {
  int model;
  std::string_view kural;
};
consteval kokkurali kok(std::string_view model, std::string_view metin) { return {modelno(model), metin}; }

constexpr std::string_view kGe = "a ve o önünde ge"_cp;
constexpr std::string_view kCe = "a ve o önünde ç"_cp;
constexpr std::string_view kEe = "okunmayan e önünde è"_cp;
constexpr std::string_view kEeAcik = "okunmayan e önünde é yerine è"_cp;
constexpr std::string_view kYi = "okunmayan e önünde y yerine i"_cp;

inline constexpr std::array kKokKurallari = {
    kok("manger", kGe),
    kok("placer", kCe),
    kok("jeter", "okunmayan e önünde tt"_cp),
    kok("appeler", "okunmayan e önünde ll"_cp),
    kok("lever", kEe), kok("semer", kEe), kok("amener", kEe), kok("peser", kEe),
    kok("modeler", kEe), kok("acheter", kEe), kok("-eper", kEe), kok("-evrer", kEe),
    kok("liserer", kEe),
    kok("dépecer", "okunmayan e önünde è; a ve o önünde ç"_cp),
    kok("céder", kEeAcik), kok("espérer", kEeAcik), kok("répéter", kEeAcik),
    kok("-ébrer", kEeAcik), kok("-écher", kEeAcik), kok("-écrer", kEeAcik), kok("-égler", kEeAcik),
    kok("-égner", kEeAcik), kok("-égrer", kEeAcik), kok("-éguer", kEeAcik), kok("-émer", kEeAcik),
    kok("-éner", kEeAcik), kok("-éser", kEeAcik), kok("-étrer", kEeAcik), kok("-équer", kEeAcik),
    kok("-évrer", kEeAcik), kok("-éper", kEeAcik), kok("-éler", kEeAcik), kok("galéjer", kEeAcik),
    kok("-éger", "okunmayan e önünde è; a ve o önünde ge"_cp),
    kok("rapiécer", "okunmayan e önünde è; a ve o önünde ç"_cp),
    kok("-écer", "okunmayan e önünde è; a ve o önünde ç"_cp),
    kok("payer", kYi),
    kok("envoyer", kYi),
};

// " (the rule)", " (model gibi)" for a verb conjugated like another, or "".
std::string kokbasligi(const hazirfiil& fiil) {
  for (const kokkurali& k : kKokKurallari)
    if (k.model == fiil.model) return " (" + std::string(k.kural) + ")";
  // The regular models tell nothing: every verb of the group is like them.
  if (fiil.model == modelno("aimer") || fiil.model == modelno("finir") || fiil.model == modelno("rendre")) return {};
  const std::string_view utf = modeladi(fiil.model);
  if (utf.empty() || utf[0] == '-') return {};
  const std::string ad = cp437::from_utf8(utf).text;
  return ad == fiil.mastar ? std::string() : " (" + ad + " gibi)";
}

// --- stem and ending ---------------------------------------------------------------------

// The verb parts of the right and the typed form, without what follows the
// verb: the word after it (se rendre compte) and, in the impératif, the
// reflexive pronoun (lève-toi).
struct fiilkisimlari {
  std::string d, y;
};

// Where the impératif's reflexive pronoun starts in a verb part, or npos.
std::size_t emirzamiri(std::string_view f) {
  for (std::size_t k = 1; k < f.size(); ++k)
    for (const std::string_view z : {"-toi", "-t'", "-nous", "-vous"})
      if (f.substr(k).starts_with(z)) return k;
  return std::string_view::npos;
}

// The verb part of an accepted form of tense z, cut as kisimlar cuts it.
std::string fiilparcasi(const incelenen& i, std::string_view bicim, int z) {
  std::string f = fiilkismi(bicim);
  if (!i.fiil.tamlayan.empty() && f.ends_with(" " + i.fiil.tamlayan)) f.resize(f.size() - i.fiil.tamlayan.size() - 1);
  if (z == 3 && i.donuslu())
    if (const std::size_t k = emirzamiri(f); k != std::string::npos) f.resize(k);
  return f;
}

fiilkisimlari kisimlar(const incelenen& i) {
  fiilkisimlari k{i.dfiil(), i.yfiil()};
  if (!i.fiil.tamlayan.empty()) {
    const std::string son = " " + i.fiil.tamlayan;
    if (k.d.ends_with(son) && k.y.ends_with(son)) {
      k.d.resize(k.d.size() - son.size());
      k.y.resize(k.y.size() - son.size());
    }
  }
  if (i.t == 3 && i.donuslu()) {
    if (const std::size_t z = emirzamiri(k.d); z != std::string::npos) k.d.resize(z);
    if (const std::size_t z = emirzamiri(k.y); z != std::string::npos) k.y.resize(z);
  }
  return k;
}

// The typed verb cut where the right one is: the stem and the ending right
// or not. Empty when the right form has no ending to cut off.
struct kokek {
  bool kokdogru;
  bool ekdogru;
  std::string ek;   // the right ending
  bool benzer;      // the typed stem begins as the right one
};

std::optional<kokek> kokekbul(const incelenen& i) {
  if (i.bilesik()) return std::nullopt;
  const fiilkisimlari k = kisimlar(i);
  const std::string ek(satireki(i.fiil.kayit, i.t, i.kisi));
  if (ek.empty() || !k.d.ends_with(ek) || k.d.size() <= ek.size()) return std::nullopt;
  const std::string_view kok = std::string_view(k.d).substr(0, k.d.size() - ek.size());
  // The typed ending: the longest ending of this tense the typed verb ends
  // with; the rest is the typed stem.
  std::string_view yek;
  for (int p = 0; p < kKisiSayisi; ++p) {
    const std::string_view e = satireki(i.fiil.kayit, i.t, p);
    if (!e.empty() && e.size() > yek.size() && k.y.size() > e.size() && k.y.ends_with(e)) yek = e;
  }
  const std::string_view ykok = std::string_view(k.y).substr(0, k.y.size() - yek.size());
  kokek r{};
  r.ek = ek;
  r.ekdogru = !yek.empty() && yek == ek;
  // The right stem with what begins the right ending after it, or nothing
  // (il répond for tu réponds, que vous protégie), or the right stem and
  // what begins the ending before a known ending (tu aperçoiss): the stem is
  // right, so the ending is what is wrong.
  const auto ekbasi = [&](std::string_view kalan) { return std::string_view(ek).starts_with(kalan); };
  // The typed verb is another simple tense's form of this person or
  // another, on the same stem (ils baissaient, ils forcèrent, vous avez for
  // vous aviez): the stem is right and the ending is what is wrong. Forms
  // on another stem are not (il fait is fai-t, not f- as in il fit).
  const auto baskazaman = [&] {
    for (const int z : {1, 2, 3, 4, 8, 9, 11}) {
      if (z == i.t) continue;
      kabultablo tablo;
      kabulkur(z, i.fiil, tablo);
      for (int sr = 0; sr < kabulsatirsayisi(tablo); ++sr) {
        const kabulsatiri& s = tablo[static_cast<std::size_t>(sr)];
        const std::string_view e = satireki(i.fiil.kayit, z, s.kisi);
        for (int f = 0; f < s.sayi; ++f) {
          const std::string b = fiilparcasi(i, s[f], z);
          if (b == k.y && !e.empty() && b.size() > e.size() && b.ends_with(e) &&
              std::string_view(b).substr(0, b.size() - e.size()) == kok)
            return true;
        }
      }
    }
    return false;
  };
  const std::string_view kalan = k.y.starts_with(kok) ? std::string_view(k.y).substr(kok.size()) : "";
  // With no ending of this tense typed, a right stem of one or two letters
  // must be followed by the ending's first letter: such a stem begins many
  // wrong stems (il fasa, il pleuvit for il fit, il plut), a longer one few
  // (il parlerat, il fallut for il fallait).
  r.kokdogru = (std::string_view(k.y).starts_with(kok) && ekbasi(kalan)) ||
               (ykok.starts_with(kok) && ekbasi(ykok.substr(kok.size()))) ||
               (yek.empty() && k.y.starts_with(kok) && (kok.size() > 2 || (!kalan.empty() && kalan[0] == ek[0]))) ||
               baskazaman();
  // Accents aside, the typed stem begins as the right one (mène for men-).
  r.benzer = ortak(cp437::base_letters(ykok), cp437::base_letters(kok)) >= std::min<std::size_t>(2, kok.size());
  return r;
}

// --- the tests, in the order of the table -------------------------------------------------

// An empty row, or one cut short after whole words of the right form (the
// pronoun alone, "il", when the answer was asked for): nothing typed is
// wrong, so the right form is all there is to tell.
bulgu bos(const incelenen& i) {
  const bool yarim = i.yw.size() < i.dw.size() && std::equal(i.yw.begin(), i.yw.end(), i.dw.begin());
  if (!i.ham.empty() && !yarim) return std::nullopt;
  return sozcukler{std::string(i.dogru), {}};
}

// A right form with more words after it (j'ai sorti la voiture, je parle
// français): the table asks for the form alone.
bulgu fazlakelime(const incelenen& i) {
  const kabulsatiri& s = i.kabul[static_cast<std::size_t>(i.satir)];
  for (int k = 0; k < s.sayi; ++k)
    if (i.yazilan.size() > s[k].size() && i.yazilan.starts_with(s[k]) && i.yazilan[s[k].size()] == ' ')
      return sozcukler{std::string(s[k]), {}};
  return std::nullopt;
}

// Capital letters inside the form: right once they are small.
bulgu buyukharfli(const incelenen& i) {
  if (i.yazilan == i.ham || i.yazilan != i.dogru) return std::nullopt;
  return sozcukler{std::string(i.dogru), {}};
}

// A blank after an apostrophe: right without it.
bulgu kesmedenbosluk(const incelenen& i) {
  std::string y = i.yazilan;
  bool vardi = false;
  for (std::size_t k = y.find("' "); k != std::string::npos; k = y.find("' ", k)) {
    y.erase(k + 1, 1);
    vardi = true;
  }
  if (!vardi || y != i.dogru) return std::nullopt;
  // The elided word and the one it leans on: j'aime.
  const std::size_t k = ortak(i.dogru, i.yazilan);
  const std::size_t bas = i.dogru.rfind(' ', k) == std::string_view::npos ? 0 : i.dogru.rfind(' ', k) + 1;
  const std::size_t son = i.dogru.find(' ', k);
  return sozcukler{std::string(i.dogru.substr(bas, son == std::string_view::npos ? son : son - bas)), {}};
}

bulgu quesiz(const incelenen& i) {
  if (i.dz == 0 || tam(i.dw[0]) != "que" || (i.yz > 0 && tam(i.yw[0]) == "que")) return std::nullopt;
  return sozcukler{i.dzamir(), {}};
}

bulgu zamiryanlis(const incelenen& i) {
  if (i.dz == 0) return std::nullopt;
  for (std::size_t k = 0; k < std::max(i.dz, i.yz); ++k)
    if (k >= i.dz || k >= i.yz || tam(i.dw[k]) != tam(i.yw[k])) return sozcukler{i.dzamir(), {}};
  return std::nullopt;
}

// The learner elided before a verb whose h is aspiré.
// Where the learner elided a word French writes whole (j'parle, je m'suis):
// the index of the typed apostrophe, or npos.
std::size_t fazlakesme(const incelenen& i) {
  if (acik(i.dogru) != acik(i.yazilan)) return std::string::npos;
  const std::size_t k = ortak(i.dogru, i.yazilan);
  if (k >= i.yazilan.size() || i.yazilan[k] != '\'' || k >= i.dogru.size() || i.dogru[k] != 'e')
    return std::string::npos;
  return k;
}

// The elided word as typed (m') and the whole words it stands for with the
// next one (me suis).
sozcukler kesmesozcukleri(const incelenen& i, std::size_t k) {
  std::string elizyon = i.yazilan.substr(0, k + 1);
  if (const auto b = elizyon.rfind(' '); b != std::string::npos) elizyon.erase(0, b + 1);
  const std::size_t bas = i.dogru.rfind(' ', k) == std::string_view::npos ? 0 : i.dogru.rfind(' ', k) + 1;
  const std::size_t bosluk = i.dogru.find(' ', k);
  const std::size_t son = bosluk == std::string_view::npos ? bosluk : i.dogru.find(' ', bosluk + 1);
  return sozcukler{std::string(i.dogru.substr(bas, son == std::string_view::npos ? son : son - bas)), elizyon};
}

// The learner elided before a verb whose h is aspiré: j'hais.
bulgu haspiredenkesme(const incelenen& i) {
  const std::size_t k = fazlakesme(i);
  if (k == std::string::npos || !haspire(i.fiil.mastar) || k + 1 >= i.yazilan.size() || i.yazilan[k + 1] != 'h')
    return std::nullopt;
  return kesmesozcukleri(i, k);
}

// The learner elided before a consonant: j'parle, je m'suis hâté.
bulgu unsuzdenkesme(const incelenen& i) {
  const std::size_t k = fazlakesme(i);
  if (k == std::string::npos) return std::nullopt;
  return kesmesozcukleri(i, k);
}

// The same words but for an elision: the elided word of the right form, and
// the letter that follows it.
std::optional<std::pair<std::string, char>> kesmeyeri(const incelenen& i) {
  if (acik(i.dogru) != acik(i.yazilan)) return std::nullopt;
  const auto k = ortak(i.dogru, i.yazilan);
  const auto e = i.dogru.find('\'', k > 0 ? k - 1 : 0);
  if (e == std::string_view::npos) return std::nullopt;
  std::string_view kelime = i.dogru.substr(0, e + 1);
  if (const auto b = kelime.rfind(' '); b != std::string_view::npos) kelime.remove_prefix(b + 1);
  return std::pair{std::string(kelime), e + 1 < i.dogru.size() ? i.dogru[e + 1] : '\0'};
}

bulgu kesmesizh(const incelenen& i) {
  const auto k = kesmeyeri(i);
  if (!k || k->second != 'h') return std::nullopt;
  return sozcukler{k->first, {}};
}

bulgu kesmeyok(const incelenen& i) {
  const auto k = kesmeyeri(i);
  if (!k) return std::nullopt;
  return sozcukler{k->first, {}};
}

// The impératif of a pronominal verb, its words right but a blank or a
// hyphen where French writes a hyphen or an apostrophe (lève toi, va-t-en):
// the right form, and the character the learner left out.
std::optional<std::pair<std::string, char>> emirimi(const incelenen& i) {
  if (i.t != 3 || !i.donuslu()) return std::nullopt;
  const auto yalin = [](std::string_view s) {
    std::string r;
    for (const char c : s)
      if (c != ' ' && c != '-' && c != '\'') r += c;
    return r;
  };
  const std::string d = i.dfiil();
  const std::string y = i.yfiil();
  if (emirzamiri(d) == std::string::npos || yalin(d) != yalin(y)) return std::nullopt;
  const std::size_t k = ortak(d, y);
  if (k >= d.size() || (d[k] != '-' && d[k] != '\'')) return std::nullopt;
  return std::pair{d, d[k]};
}

bulgu emirtiresiz(const incelenen& i) {
  const auto e = emirimi(i);
  if (!e || e->second != '-') return std::nullopt;
  return sozcukler{e->first, {}};
}

// te elided before en: va-t'en, not va-t-en (the t of va-t-il is another).
bulgu emirkesmesiz(const incelenen& i) {
  const auto e = emirimi(i);
  if (!e || e->second != '\'') return std::nullopt;
  return sozcukler{"t'", {}};
}

// A subject pronoun in the impératif, before the verb or after it: tu
// parles, parle tu, vous vous levez.
bulgu emirozneli(const incelenen& i) {
  if (i.t != 3 || emirimi(i)) return std::nullopt;   // levons nous: the hyphen
  constexpr std::string_view kOzneler[] = {"je", "j'", "tu", "il", "elle", "nous", "vous", "ils", "elles"};
  for (const std::string& w : i.yw)
    if (std::find(std::begin(kOzneler), std::end(kOzneler), w) != std::end(kOzneler))
      return sozcukler{std::string(i.dogru), {}};
  return std::nullopt;
}

// Another pronoun before the verb in the impératif: te lève, toi lève.
bulgu emironcezamir(const incelenen& i) {
  if (i.t != 3 || i.yz == 0) return std::nullopt;
  return sozcukler{std::string(i.dogru), {}};
}

// The impératif of a pronominal verb with its pronoun missing after it or
// another one there: lève, lève-tu, va-toi.
bulgu emirzamiryanlis(const incelenen& i) {
  if (i.t != 3 || !i.donuslu()) return std::nullopt;
  const std::string d = i.dfiil();
  const std::string y = i.yfiil();
  const std::size_t z = emirzamiri(d);
  // The verb itself right (lèves-toi is another mistake).
  if (z == std::string::npos || !y.starts_with(d.substr(0, z)) || (y.size() > z && y[z] != '-') || y == d)
    return std::nullopt;
  return sozcukler{d.substr(z), d};
}

// avoir with a pronominal verb: tu t'as levé, il se aurait souvenu.
bulgu donusluavoir(const incelenen& i) {
  if (!i.bilesik() || !i.donuslu() || !i.ortacli() || !yardimcibicimi(i.yyardimci(), false)) return std::nullopt;
  return sozcukler{std::string(sonkelimesiz(i.dogru)), {}};
}

// The auxiliary the verb does not take: j'ai allé, je suis mangé. A verb
// that takes both (sortir, repasser) has the other among its accepted forms.
bulgu obiryardimci(const incelenen& i) {
  if (!i.bilesik() || i.donuslu() || !i.ortacli() || i.fiil.obiryardimci != 0) return std::nullopt;
  const bool etre = i.fiil.auxkodu == kEtre;
  if (!yardimcibicimi(i.yyardimci(), !etre)) return std::nullopt;
  return sozcukler{etre ? std::string("être"_cp) : std::string("avoir"), {}};
}

// The right participle in another agreement, after the right auxiliary.
// Which of the participle's four forms the typed one is: bits kEril,
// kDisil (singular), kErilCogul, kDisilCogul; 0 when it is none or the
// right one.
constexpr unsigned kEril = 1, kDisil = 2, kErilCogul = 4, kDisilCogul = 8;
unsigned uyumhatasi(const incelenen& i) {
  if (!i.bilesik() || acik(sonkelimesiz(i.dogru)) != acik(sonkelimesiz(i.yazilan))) return 0;
  const std::string_view d = sonkelime(i.dogru);
  const std::string_view y = sonkelime(i.yazilan);
  // The participle's four forms as the builder makes them: masculine,
  // feminine (its own stem-end or + e), plurals.
  const std::string m = katilim(i.fiil.kayit, i.fiil.mastar);
  if (m.empty() || y == d) return 0;
  const dilim& dl = i.fiil.kayit[8];
  const std::size_t ks = dl.kokson ? std::strlen(dl.kokson) : 0;
  const std::string f = dl.disil ? m.substr(0, m.size() - std::min(ks, m.size())) + dl.disil : m + "e";
  const std::string mc = m.back() == 's' ? m : f.substr(0, f.size() - 1) + "s";
  return (y == m ? kEril : 0) | (y == f ? kDisil : 0) | (y == mc ? kErilCogul : 0) | (y == f + "s" ? kDisilCogul : 0);
}

// The forms that agree with the subject of person `kisi` (je and tu are
// either gender, vous either number too).
unsigned ozneyeuyan(int kisi) {
  constexpr std::array<unsigned, kKisiSayisi> kUyan = {
      kEril | kDisil, kEril | kDisil, kEril, kDisil, kErilCogul | kDisilCogul,
      kEril | kDisil | kErilCogul | kDisilCogul, kErilCogul, kDisilCogul};
  return kisi >= 0 && kisi < kKisiSayisi ? kUyan[static_cast<std::size_t>(kisi)] : 0;
}

// A participle agreed with the subject after avoir (elle a mangée). One
// that cannot agree with it (tu as réfléchis, the présent's s) is a wrong
// participle, not an agreement.
bulgu uyumavoir(const incelenen& i) {
  if (!yardimcibicimi(i.dyardimci(), false) || (uyumhatasi(i) & ozneyeuyan(i.kisi)) == 0) return std::nullopt;
  return sozcukler{std::string(sonkelime(i.dogru)), {}};
}

// Invariable where the reflexive pronoun is no direct object (elles se sont
// parlé), and not a verb whose sentence decides (se dire).
bulgu uyumdonuslu(const incelenen& i) {
  if (!i.fiil.ozellik.uyumsuz || i.fiil.ozellik.ikiuyum || uyumhatasi(i) == 0) return std::nullopt;
  return sozcukler{std::string(sonkelime(i.dogru)), {}};
}

// After être the participle agrees with the subject: the participles the
// row accepts (je: allé / allée).
bulgu uyumetre(const incelenen& i) {
  if (!yardimcibicimi(i.dyardimci(), true) || uyumhatasi(i) == 0) return std::nullopt;
  std::vector<std::string_view> kabul;
  const kabulsatiri& s = i.kabul[static_cast<std::size_t>(i.satir)];
  for (int k = 0; k < s.sayi; ++k) {
    const std::string_view o = sonkelime(s[k]);
    if (acik(sonkelimesiz(s[k])) == acik(sonkelimesiz(i.dogru)) &&
        std::find(kabul.begin(), kabul.end(), o) == kabul.end())
      kabul.push_back(o);
  }
  std::string r;
  for (const std::string_view o : kabul) r += (r.empty() ? "" : " / ") + std::string(o);
  return sozcukler{r, {}};
}

// The same letters but for an accent: the word, and the letter to write.
bulgu aksan(const incelenen& i) {
  if (cp437::base_letters(i.dogru) != cp437::base_letters(i.yazilan)) return std::nullopt;
  const std::size_t k = ortak(i.dogru, i.yazilan);
  if (k >= i.dogru.size()) return std::nullopt;
  const std::size_t bas = i.dogru.find_last_of(" '", k) == std::string_view::npos ? 0 : i.dogru.find_last_of(" '", k) + 1;
  const std::size_t son = i.dogru.find(' ', k);
  return sozcukler{std::string(i.dogru.substr(bas, son == std::string_view::npos ? son : son - bas)),
                   std::string(1, i.dogru[k])};
}

bulgu yardimcidegil(const incelenen& i) {
  if (!i.bilesik() || acik(sonkelimesiz(i.dogru)) == acik(sonkelimesiz(i.yazilan))) return std::nullopt;
  return sozcukler{birlestir(i.dw, i.dz, i.dw.size() - 1), {}};
}

bulgu ortac(const incelenen& i) {
  if (!i.bilesik()) return std::nullopt;
  return sozcukler{std::string(sonkelime(i.dogru)), {}};
}

// The présent de l'indicatif typed in the subjonctif présent: que je viens.
bulgu indicatif(const incelenen& i) {
  if (i.t != 9) return std::nullopt;
  kabultablo p;
  kabulkur(1, i.fiil, p);
  const int s = kisisatiri(p, i.kisi);
  if (s < 0) return std::nullopt;
  const kabulsatiri& r = p[static_cast<std::size_t>(s)];
  const std::string y = i.yfiil();
  // que je parle: the same verb in both moods is no slip of mood.
  if (y == i.dfiil()) return std::nullopt;
  for (int k = 0; k < r.sayi; ++k)
    if (fiilkismi(r[k]) == y) return sozcukler{ornekler(i), {}};
  return std::nullopt;
}

// The stem is wrong; when the ending is wrong too, the stem is named first,
// with forms that show both.
bulgu kokyanlis(const incelenen& i) {
  const auto k = kokekbul(i);
  if (!k || k->kokdogru || !(k->ekdogru || k->benzer)) return std::nullopt;
  return sozcukler{kokbasligi(i.fiil), ornekler(i)};
}

bulgu ekyanlis(const incelenen& i) {
  const auto k = kokekbul(i);
  if (!k || !k->kokdogru) return std::nullopt;
  return sozcukler{k->ek, {}};
}

bulgu herzaman(const incelenen& i) { return sozcukler{std::string(i.dogru), {}}; }

// --- the rules ---------------------------------------------------------------------------

// One reason: its kind, its Turkish text, and the test that finds it.
struct nedenkurali {
  Neden neden;
  std::string_view metin;
  bulgu (*test)(const incelenen&);
};

inline constexpr nedenkurali kKurallar[] = {
    {Neden::Dogrusu, "Dogrusu: %1", bos},
    {Neden::Buyuk, "Küçük harfle yazilir: %1"_cp, buyukharfli},
    {Neden::KesmeBosluk, "Kesmeden sonra bosluk olmaz: %1", kesmedenbosluk},
    {Neden::Que, "Subjonctif que ile kurulur: %1", quesiz},
    {Neden::EmirOzne, "Emir kipinde özne zamiri yazilmaz: %1"_cp, emirozneli},
    {Neden::EmirZamir, "Emir kipinde zamir fiilden önce gelmez: %1"_cp, emironcezamir},
    {Neden::Fazla, "Yalniz fiilin çekimi yazilir: %1"_cp, fazlakelime},
    {Neden::Zamir, "Zamire dikkat: %1", zamiryanlis},
    {Neden::HAspire, "%1: h aspiré, %2 olmaz"_cp, haspiredenkesme},
    {Neden::KesmeUnsuz, "Ünsüzden önce kesme olmaz: %1"_cp, unsuzdenkesme},
    {Neden::KesmeH, "Okunmayan h önünde de kesme: %1"_cp, kesmesizh},
    {Neden::Kesme, "Sesli harften önce kesme: %1"_cp, kesmeyok},
    {Neden::EmirTire, "Emir kipinde fiil ve zamir tireyle yazilir: %1", emirtiresiz},
    {Neden::Kesme, "Sesli harften önce kesme: %1"_cp, emirkesmesiz},
    {Neden::EmirZamir, "Emir kipinde fiilden sonra %1 gelir: %2"_cp, emirzamiryanlis},
    {Neden::DonusluYardimci, "Dönüslü fiiller être ile çekilir: %1"_cp, donusluavoir},
    {Neden::Yardimci, "Bu fiil %1 ile çekilir"_cp, obiryardimci},
    {Neden::UyumAvoir, "avoir ile ortaç özneye uymaz: %1"_cp, uyumavoir},
    {Neden::UyumDonuslu, "Dönüslü zamir düz nesne degil, ortaç uymaz: %1"_cp, uyumdonuslu},
    {Neden::UyumEtre, "être ile ortaç özneye uyar: %1"_cp, uyumetre},
    {Neden::Aksan, "Aksana dikkat: %1 (%2)", aksan},
    {Neden::YardimciBicim, "Yardimci fiil bu zamanda: %1", yardimcidegil},
    {Neden::Ortac, "Ortaç (participe passé): %1"_cp, ortac},
    {Neden::Subjonctif, "Subjonctif ister, indicatif degil: %1", indicatif},
    {Neden::Kok, "Kök%1: %2"_cp, kokyanlis},
    {Neden::Ek, "Bu zaman ve kisinin eki: -%1", ekyanlis},
    {Neden::Dogrusu, "Dogrusu: %1", herzaman},
};

std::string doldur(std::string_view metin, const sozcukler& s) {
  std::string r(metin);
  if (const auto k = r.find("%1"); k != std::string::npos) r.replace(k, 2, s.a);
  if (const auto k = r.find("%2"); k != std::string::npos) r.replace(k, 2, s.b);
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

Neden nedenbul(const hazirfiil& fiil, int t, const kabultablo& kabul, int satir, int yakin,
               std::string_view yazilan, std::string& aciklama) {
  const incelenen i(fiil, t, kabul, satir, yakin, yazilan);
  for (const nedenkurali& k : kKurallar) {
    if (const bulgu b = k.test(i)) {
      aciklama = doldur(k.metin, *b);
      return k.neden;
    }
  }
  aciklama.clear();
  return Neden::Dogrusu;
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
    s.neden = nedenbul(fiil, t, kabul, r, s.yakin, s.yazilan, s.aciklama);
    ++d.yanlis;
  }
  return d;
}

}  // namespace engine
