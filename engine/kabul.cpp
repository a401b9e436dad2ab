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

// The records of kIkinciModeller written in notation, parsed by the compiler.
constexpr auto kIkinciHam = [] {
  std::array<hamsatir, kIkinciModeller.size()> h{};
  // Only entries written in notation are parsed; the others stay default, so their `hata` is null
  // and they also pass the check below.
  for (std::size_t i = 0; i < h.size(); ++i)
    if (kIkinciModeller[i].ikinci < 0) h[i] = satircoz(kIkinciModeller[i].satir);
  return h;
}();
static_assert(std::all_of(kIkinciHam.begin(), kIkinciHam.end(), [](const hamsatir& h) { return h.hata == nullptr; }),
              "a second model's line is malformed (see satircoz)");

// Entry i's table: the named model's record, or one built from kIkinciHam[i], whose static storage
// keeps the slots' pointers valid.
tablo ikincikayit(std::size_t i) {
  if (kIkinciModeller[i].ikinci >= 0) return tablobul(kIkinciModeller[i].ikinci);
  return kayityap(kIkinciHam[i]);
}

void ekle(kabulsatiri& k, std::string_view bicim, int kaynak) {
  // Empty forms are never stored; once kKabulSayisi forms are held, further ones are dropped
  // without notice.
  if (bicim.empty() || k.sayi >= kKabulSayisi) return;
  // A form that two tables give keeps the source of the first.
  for (int i = 0; i < k.sayi; ++i)
    if (k[i] == bicim) return;
  k.kaynak[static_cast<std::size_t>(k.sayi)] = static_cast<std::uint8_t>(kaynak);
  satirbyt& s = k.bicim[static_cast<std::size_t>(k.sayi++)];
  // A form longer than kSatirBoyu - 1 bytes is cut there, leaving room for the terminator.
  const std::size_t n = std::min(bicim.size(), s.size() - 1);
  std::memcpy(s.data(), bicim.data(), n);
  s[n] = '\0';
}

// Adds the rows of `t` beside the forms already there, when its rows stand
// for the same persons; `kaynak` counts the tables added.
void yanina(kabultablo& k, const cekimtablo& t, int& kaynak) {
  // The number is used up even when the table is refused, so each table tried has its own source.
  ++kaynak;
  for (std::size_t r = 0; r < kKisiSayisi; ++r)
    if (k[r].sayi > 0 && (t[r][0] == '\0' || t.kisi[r] != k[r].kisi)) return;
  if (satirsayisi(t) != kabulsatirsayisi(k)) return;
  for (std::size_t r = 0; r < kKisiSayisi; ++r)
    if (k[r].sayi > 0) ekle(k[r], t[r].data(), kaynak);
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
  // Cleared first, so no forms of an earlier call stay behind.
  out = {};
  cekimtablo tab;
  zamankur(t, fiil, tab);
  for (std::size_t r = 0; r < kKisiSayisi; ++r) {
    ekle(out[r], tab[r].data(), 0);
    if (out[r].sayi > 0) out[r].kisi = tab.kisi[r];
  }
  // A verb with no model, or a tense with no form, keeps only what zamankur gave.
  if (fiil.model < 0 || kabulsatirsayisi(out) == 0) return;
  int kaynak = 0;

  // Agreement set 0 is already form 0; sets 1 to 3 add the feminine and plural participles the
  // pronoun leaves open.
  if (yardimcili(t) && fiil.auxkodu == kEtre) {
    for (int u = 1; u < kUyumSayisi; ++u) {
      bilesik(t, fiil.kayit, fiil.auxkodu, fiil, u, tab);
      yanina(out, tab, kaynak);
    }
    // Where the sentence decides the agreement, the opposite setting is built with every set, 0
    // included.
    if (fiil.ozellik.ikiuyum) {
      hazirfiil obur = fiil;
      obur.ozellik.uyumsuz = !fiil.ozellik.uyumsuz;
      for (int u = 0; u < kUyumSayisi; ++u) {
        bilesik(t, obur.kayit, obur.auxkodu, obur, u, tab);
        yanina(out, tab, kaynak);
      }
    }
  }
  if (yardimcili(t) && fiil.obiryardimci != 0) {
    // The other auxiliary, with every agreement it leaves open.
    for (int u = 0; u < (fiil.obiryardimci == kEtre ? kUyumSayisi : 1); ++u) {
      bilesik(t, fiil.kayit, fiil.obiryardimci, fiil, u, tab);
      yanina(out, tab, kaynak);
    }
  }
  for (std::size_t i = 0; i < kIkinciModeller.size(); ++i) {
    const ikincimodel& m = kIkinciModeller[i];
    // With `haric` false, the verb must end in `sonek`; with it true, it must not. An empty
    // `sonek` matches every verb.
    if (m.model != fiil.model || sonekli(fiil.mastar, m.sonek) == m.haric) continue;
    zamankur(t, ikincikayit(i), fiil.auxkodu, fiil.fiilturu, fiil.mastar, tab, ozellikler(fiil));
    yanina(out, tab, kaynak);
  }
  for (const yazim& y : kYazimlar) {
    // Bit t of `zamanlar` selects tense t.
    if (y.model != fiil.model || (y.zamanlar & (1u << t)) == 0) continue;
    ++kaynak;
    for (kabulsatiri& s : out) {
      // `n` is fixed before adding, so a form this spelling adds is not rewritten again in the
      // same pass.
      for (int i = 0, n = s.sayi; i < n; ++i) {
        std::string b(s[i]);
        // With `son`, the last occurrence is replaced: célébrerai becomes célèbrerai, not
        // cèlébrerai.
        const std::size_t k = y.son ? b.rfind(y.eski) : b.find(y.eski);
        if (k == std::string::npos) continue;
        b.replace(k, y.eski.size(), y.yeni);
        ekle(s, b, kaynak);
      }
    }
  }
}

}  // namespace engine
