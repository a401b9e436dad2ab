// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cikis.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "engine/engine.h"
#include "engine/kabul.h"
#include "engine/zamanlar.h"

namespace conjugue {

// The buffer starts out with room for twice kEsik bytes.
cikis::cikis(int fd) : fd_(fd), tampon_(2 * kEsik) {}

void cikis::yaz(std::string_view s) {
  // The same pattern tsvformlari uses: reserve room with yer, fill it, then pass the end pointer
  // to ilerle.
  char* p = yer(s.size());
  std::memcpy(p, s.data(), s.size());
  ilerle(p + s.size());
}

void cikis::bosalt() {
  std::size_t yazilan = 0;
  while (yazilan < n_ && !hata_) {
    // write may take only part of the data, so the loop goes on from yazilan until everything is
    // written.
    const ssize_t k = ::write(fd_, tampon_.data() + yazilan, n_ - yazilan);
    // A write cut short by a signal is retried without counting as an error.
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      std::fprintf(stderr, "conjugue : écriture de la sortie impossible : %s\n",
                   k < 0 ? std::strerror(errno) : "rien n'a été écrit");
      // A write that fails or writes nothing reports once and sets hata_, and later calls then
      // write nothing.
      hata_ = true;
    } else {
      yazilan += static_cast<std::size_t>(k);
    }
  }
  // The buffer is emptied even after an error, so any data not yet written is dropped.
  n_ = 0;
}

void tsvformlari(std::string_view satir, const engine::hazirfiil& f, bool degiskenler, cikis& out) {
  // The verb and its tab, copied to each line in one move of fixed size.
  constexpr std::size_t kOnekAlani = 64;
  char onek[kOnekAlani] = {};
  const std::size_t onekboy = satir.size() + 1;
  // A short prefix is copied as a fixed 64-byte block on every line; p advances only by onekboy,
  // so the bytes past the tab are overwritten by the numbers and forms that follow.
  const bool kisa = onekboy <= kOnekAlani;
  if (kisa) {
    std::memcpy(onek, satir.data(), satir.size());
    onek[satir.size()] = '\t';
  }
  // Room for every row of every tense at once: the verb, its tab, the
  // numbers, the longest forms in UTF-8 and the newline.
  constexpr std::size_t kEnuzunBicim = (engine::kSatirBoyu - 1) * cp437::kMaxUtf8 + cp437::kUtf8Slack;
  // Sets a worst-case bound per row: 64 prefix bytes when the prefix is short, 6 bytes for a
  // two-digit tense, the row digit, two tabs and the newline, and each form and extra accepted
  // form at full UTF-8 length.
  const std::size_t enuzun = (kisa ? kOnekAlani : onekboy) + 6 + kEnuzunBicim +
                             (degiskenler ? (engine::kKabulSayisi - 1) * (1 + kEnuzunBicim) : 0);
  // Room for every row of every tense is reserved in a single call, so no checks are needed inside
  // the loops.
  char* p = out.yer(engine::kZamanSayisi * engine::kKisiSayisi * enuzun);
  engine::cekimtablo tablo;
  static_assert(sizeof(engine::satirdizisi) == engine::kKisiSayisi * engine::kSatirBoyu);
  // The rows are read in blocks that may reach past their terminator:
  // within the table but for the last row, which is copied.
  static_assert(cp437::kZeroPadding <= engine::kSatirBoyu);
  char son[engine::kSatirBoyu + cp437::kZeroPadding] = {};
  engine::kabultablo kabul;
  for (int t = 1; t <= engine::kZamanSayisi; ++t) {
    engine::zamankur(t, f, tablo);
    if (degiskenler) engine::kabulkur(t, f, kabul);
    const char* taban = reinterpret_cast<const char*>(tablo.data());
    for (std::size_t r = 0; r < tablo.size(); ++r) {
      const char* s = taban + r * engine::kSatirBoyu;
      // An empty row ends the rows of that tense.
      if (s[0] == '\0') break;
      // Only the table's last row has no following row to absorb an over-read, so it is copied
      // into son, whose kZeroPadding zero bytes take that read.
      if (r + 1 == tablo.size()) s = static_cast<const char*>(std::memcpy(son, s, engine::kSatirBoyu));
      if (kisa) {
        std::memcpy(p, onek, kOnekAlani);
      } else {
        std::memcpy(p, satir.data(), satir.size());
        p[satir.size()] = '\t';
      }
      p += onekboy;
      // Tenses 10 to 12 get a leading '1' and then t%10, so 12 is written as "12".
      if (t >= 10) *p++ = '1';
      *p++ = static_cast<char>('0' + t % 10);
      *p++ = '\t';
      *p++ = static_cast<char>('0' + r);
      *p++ = '\t';
      p = cp437::write_utf8_z(p, s);
      // Extra accepted forms start at index 1, each one after its own tab.
      for (int k = 1; degiskenler && k < kabul[r].sayi; ++k) {
        *p++ = '\t';
        p = cp437::write_utf8(p, kabul[r][k]);
      }
      *p++ = '\n';
    }
  }
  // ilerle receives the real end, which is at most the reserved bound.
  out.ilerle(p);
}

void tsvformlari(std::string_view satir, const engine::hazirfiil& f, bool degiskenler, cikis& out,
                 const std::function<std::string(std::string_view)>& ek) {
  engine::cekimtablo tablo;
  engine::kabultablo kabul;
  for (int t = 1; t <= engine::kZamanSayisi; ++t) {
    engine::zamankur(t, f, tablo);
    if (degiskenler) engine::kabulkur(t, f, kabul);
    for (std::size_t r = 0; r < tablo.size() && tablo[r][0] != '\0'; ++r) {
      // strnlen keeps the length within the row's storage when no terminator is found.
      const std::string_view bicim(tablo[r].data(), strnlen(tablo[r].data(), tablo[r].size()));
      out.yaz(satir);
      out.yaz('\t');
      out.yaz(std::to_string(t));
      out.yaz('\t');
      out.yaz(static_cast<char>('0' + r));
      out.yaz('\t');
      out.yaz437(bicim);
      for (int k = 1; degiskenler && k < kabul[r].sayi; ++k) {
        out.yaz('\t');
        out.yaz437(kabul[r][k]);
      }
      out.yaz('\t');
      // Every row gets one more column: whatever ek returns for the row's form, in code page 437
      // form.
      out.yaz(ek(bicim));
      out.yaz('\n');
    }
  }
}

}  // namespace conjugue
