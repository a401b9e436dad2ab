// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/sorular.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/fiil.h"
#include "engine/zamanlar.h"
#include "speech/speech.h"

namespace modes {

namespace {

// A pair (verb, tense) a round may ask, and the rows of its table.
struct cift {
  std::string fiil;  // the verb's title
  int zaman;
  int satirsayisi;
};

using anahtar = std::pair<std::string, int>;

// The pair as the engine asks it: no rows when the tense is not selected,
// the verb has no model or the tense does not exist for it.
cift ciftkur(std::string_view fiil, int t, const std::array<bool, 12>& secili) {
  const engine::hazirfiil f = engine::fiilhazirla(fiil);
  cift c{f.baslik, t, 0};
  if (t < 1 || t > 12 || !secili[static_cast<std::size_t>(t - 1)] || f.model < 0 || !engine::zamanvar(f, t))
    return c;
  engine::cekimtablo tablo;
  engine::zamankur(t, f, tablo);
  c.satirsayisi = engine::satirsayisi(tablo);
  return c;
}

int rastgelesayi(std::mt19937& r, std::size_t n) {
  return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(r));
}

// Orders the prompts so that no two in a row share a verb and tense: each
// place takes the first prompt left that differs from the one before it.
std::vector<soru> ayir(std::vector<soru> kalan) {
  std::vector<soru> sira;
  sira.reserve(kalan.size());
  while (!kalan.empty()) {
    auto it = kalan.begin();
    if (!sira.empty()) {
      const soru& once = sira.back();
      const auto farkli = std::find_if(kalan.begin(), kalan.end(), [&](const soru& s) {
        return s.fiil != once.fiil || s.zaman != once.zaman;
      });
      if (farkli != kalan.end()) it = farkli;
    }
    sira.push_back(std::move(*it));
    kalan.erase(it);
  }
  return sira;
}

}  // namespace

std::vector<soru> sorucek(const record::karne& karne, const std::vector<std::string>& fiiller,
                          const std::array<bool, 12>& secili, int bugun, std::mt19937& rastgele, int adet) {
  std::vector<int> zamanlar;
  for (int t = 1; t <= 12; ++t)
    if (secili[static_cast<std::size_t>(t - 1)]) zamanlar.push_back(t);
  if (adet <= 0 || zamanlar.empty()) return {};
  const auto hedef = static_cast<std::size_t>(adet);

  // The record's pairs: due, then weak, then the rest.
  std::set<anahtar> kayitli;
  for (const record::satir& s : karne.satirlar) kayitli.insert({s.fiil, s.zaman});
  std::vector<cift> oncelikli;
  std::vector<cift> bilinen;
  std::set<anahtar> oncelikte;
  auto oncelige = [&](const record::satir& s) {
    if (!oncelikte.insert({s.fiil, s.zaman}).second) return;
    if (cift c = ciftkur(s.fiil, s.zaman, secili); c.satirsayisi > 0) oncelikli.push_back(std::move(c));
  };
  for (const record::satir& s : record::vadesigelenler(karne, bugun)) oncelige(s);
  for (const record::satir& s : record::enzayiflar(karne, karne.satirlar.size()))
    if (s.ilkte * 2 < s.soruldu) oncelige(s);
  for (const record::satir& s : karne.satirlar) {
    if (oncelikte.count({s.fiil, s.zaman}) != 0) continue;
    if (cift c = ciftkur(s.fiil, s.zaman, secili); c.satirsayisi > 0) bilinen.push_back(std::move(c));
  }
  std::shuffle(bilinen.begin(), bilinen.end(), rastgele);

  std::vector<cift> secilen;
  std::set<anahtar> alinan;
  auto al = [&](const cift& c) {
    if (secilen.size() < hedef && alinan.insert({c.fiil, c.zaman}).second) secilen.push_back(c);
  };
  const std::size_t tavan = hedef * 3 / 4;
  for (const cift& c : oncelikli)
    if (secilen.size() < tavan) al(c);

  // Pairs new to the record, drawn from the dictionary; a draw that gives
  // nothing new is not tried again.
  if (!fiiller.empty()) {
    std::set<std::pair<std::size_t, int>> denenen;
    const std::size_t hepsi = fiiller.size() * zamanlar.size();
    for (int deneme = 0; secilen.size() < hedef && denenen.size() < hepsi && deneme < 50 * adet; ++deneme) {
      const auto f = static_cast<std::size_t>(rastgelesayi(rastgele, fiiller.size()));
      const int t = zamanlar[static_cast<std::size_t>(rastgelesayi(rastgele, zamanlar.size()))];
      if (!denenen.insert({f, t}).second) continue;
      cift c = ciftkur(fiiller[f], t, secili);
      if (c.satirsayisi == 0 || kayitli.count({c.fiil, t}) != 0) continue;
      al(c);
    }
  }
  for (const cift& c : oncelikli) al(c);
  for (const cift& c : bilinen) al(c);

  // One row of each pair; then, while the round is short, other rows of the
  // same pairs.
  std::vector<soru> sorular;
  std::vector<std::vector<int>> kalanlar(secilen.size());
  for (std::size_t i = 0; i < secilen.size(); ++i) {
    for (int r = 0; r < secilen[i].satirsayisi; ++r) kalanlar[i].push_back(r);
    std::shuffle(kalanlar[i].begin(), kalanlar[i].end(), rastgele);
  }
  for (bool eklendi = true; eklendi && sorular.size() < hedef;) {
    eklendi = false;
    for (std::size_t i = 0; i < secilen.size() && sorular.size() < hedef; ++i) {
      if (kalanlar[i].empty()) continue;
      sorular.push_back({secilen[i].fiil, secilen[i].zaman, kalanlar[i].back()});
      kalanlar[i].pop_back();
      eklendi = true;
    }
  }
  std::shuffle(sorular.begin(), sorular.end(), rastgele);
  return ayir(std::move(sorular));
}

std::string kisiadi(int zaman, const engine::kabultablo& kabul, int satir) {
  const int n = engine::kabulsatirsayisi(kabul);
  if (satir < 0 || satir >= n) return {};
  if (zaman == 3) {
    // tu, nous, vous; a reciprocal verb has the plural two alone.
    static constexpr std::string_view kEmir[3] = {"(tu)", "(nous)", "(vous)"};
    return std::string(kEmir[static_cast<std::size_t>(std::clamp(satir + 3 - n, 0, 2))]);
  }
  std::string_view s = kabul[static_cast<std::size_t>(satir)][0];
  if (s.starts_with("que ")) s.remove_prefix(4);
  else if (s.starts_with("qu'")) s.remove_prefix(3);
  if (s.starts_with("j'")) return "je";
  const std::string_view kelime = s.substr(0, s.find_first_of(" '"));
  for (const std::string_view k : {"je", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles"})
    if (kelime == k) return std::string(k);
  return {};
}

std::string ipucu(const engine::kabulsatiri& kabul, std::string_view yazilan) {
  const std::string y = engine::duzelt(yazilan);
  std::string_view enyakin = kabul[0];
  std::size_t enuzun = 0;
  for (int k = 0; k < kabul.sayi; ++k) {
    const std::string_view f = kabul[k];
    std::size_t i = 0;
    while (i < f.size() && i < y.size() && f[i] == y[i]) ++i;
    if (i > enuzun) {
      enuzun = i;
      enyakin = f;
    }
  }
  // A blank alone tells nothing: the letter after it comes with it.
  std::size_t boy = enuzun + 1;
  if (boy < enyakin.size() && enyakin[boy - 1] == ' ') ++boy;
  return std::string(enyakin.substr(0, std::min(boy, enyakin.size())));
}

bool aynisesli(const engine::kabultablo& kabul, int satir, std::string_view yazilan) {
  const std::string y = engine::duzelt(yazilan);
  const int n = engine::kabulsatirsayisi(kabul);
  if (satir < 0 || satir >= n || y.empty()) return false;
  const std::string duyulan = speech::ipa(kabul[static_cast<std::size_t>(satir)][0]);
  if (duyulan.empty()) return false;
  for (int i = 0; i < n; ++i) {
    const engine::kabulsatiri& r = kabul[static_cast<std::size_t>(i)];
    for (int k = 0; k < r.sayi; ++k)
      if (r[k] == y) return speech::ipa(y) == duyulan;
  }
  return false;
}

void tur::geriat() {
  soru s = std::move(kuyruk_.front());
  kuyruk_.pop_front();
  const std::size_t yer = std::min(kGeriDonus, kuyruk_.size());
  kuyruk_.insert(kuyruk_.begin() + static_cast<std::ptrdiff_t>(yer), std::move(s));
}

}  // namespace modes
