// SPDX-License-Identifier: GPL-3.0-or-later
// conjugue: the conjugation engine on the command line.
//
//   conjugue VERB...     every tense of each verb, in the conjugation screen's order
//   conjugue --tsv       one verb per line on stdin; verb<TAB>tense<TAB>row<TAB>form out
//
// Verbs are read and forms written in UTF-8; the engine works in code page 437.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/cp437.h"
#include "engine/engine.h"
#include "engine/fiil.h"
#include "engine/zamanlar.h"
#include "tools/cikis.h"

namespace {

using namespace cp437::literals;
using conjugue::cikis;
using conjugue::tsvformlari;

// Same limit as the tutor's verb entry field.
constexpr std::size_t kAlanBoyu = 20;

constexpr std::string_view kKullanim =
    "usage: conjugue VERB...\n"
    "       conjugue --tsv [--variants] < verbs.txt\n"
    "       conjugue --help | --version\n"
    "\n"
    "Conjugates French verbs in the twelve tenses of the tutor.\n"
    "A verb may carry its reflexive pronoun: \"se laver\", \"s'asseoir\".\n"
    "\n"
    "  VERB...   print each verb's tenses in the conjugation screen's order\n"
    "  --tsv     read one verb per line (UTF-8) from standard input and write\n"
    "            verb<TAB>tense<TAB>row<TAB>form for every form, tense 1-12 in menu\n"
    "            order and row from 0, or verb<TAB>- for a word with no model\n"
    "  --variants  with --tsv: after each form, <TAB> and every other form French\n"
    "            accepts for that row (je paye beside je paie, vous êtes allée)\n"
    "  --help    show this text\n"
    "  --version show the version\n"
    "\n"
    "Exit status: 0 when every verb was conjugated, 1 when a word had no model\n"
    "or a line was rejected, 2 on a usage error. See conjugue(1).\n";

enum class sonuc { tamam, modelsiz, hatali };

// Converts a typed verb to code page 437, or explains on stderr why not;
// `yer` names the verb's place in the message, and is asked only then.
template <class Yer>
bool coz(std::string_view girdi, std::string& metin, const Yer& yer) {
  cp437::Decoded d = cp437::from_utf8(girdi, true);
  if (d.status == cp437::DecodeStatus::bad_utf8) {
    std::cerr << "conjugue: " << yer() << "invalid UTF-8 at byte " << d.offset + 1 << '\n';
    return false;
  }
  if (d.status == cp437::DecodeStatus::not_in_code_page) {
    std::cerr << "conjugue: " << yer() << "character at byte " << d.offset + 1
              << " cannot be typed in the tutor (not in code page 437)\n";
    return false;
  }
  if (d.text.size() > kAlanBoyu) {
    std::cerr << "conjugue: " << yer() << "longer than the tutor's " << kAlanBoyu
              << "-character verb field\n";
    return false;
  }
  metin = std::move(d.text);
  return true;
}

std::string_view satirmetni(const std::array<char, engine::kSatirBoyu>& s) {
  return {s.data(), strnlen(s.data(), s.size())};
}

// --- conjugue VERB... ----------------------------------------------------------

sonuc ekranayaz(std::string_view arg, cikis& out) {
  std::string metin;
  const auto yer = [arg] {
    std::string y = "\"";
    y += arg;
    y += "\": ";
    return y;
  };
  if (!coz(arg, metin, yer)) return sonuc::hatali;
  const engine::hazirfiil f = engine::fiilhazirla(metin);
  out.yaz437(f.baslik);
  out.yaz('\n');
  if (f.model < 0) {
    out.yaz437("Ce ne peut pas être un verbe français !"_cp);
    out.yaz("\n\n");
    return sonuc::modelsiz;
  }
  if (!engine::cekimvar(f)) {
    out.yaz437("Ce verbe ne s'emploie qu'à l'infinitif !"_cp);
    out.yaz("\n\n");
    return sonuc::tamam;
  }
  engine::cekimtablo tablo;
  for (const int t : engine::kEkranSirasi) {
    if (!engine::zamanvar(f, t)) continue;
    engine::zamankur(t, f, tablo);
    out.yaz('\n');
    out.yaz(engine::zamanbasligi(t));
    out.yaz('\n');
    const int n = engine::satirsayisi(tablo);
    if (n == 0) out.yaz("    -\n");
    for (int r = 0; r < n; ++r) {
      out.yaz("    ");
      out.yaz437(satirmetni(tablo[static_cast<std::size_t>(r)]));
      out.yaz('\n');
    }
  }
  out.yaz('\n');
  return sonuc::tamam;
}

// --- conjugue --tsv ----------------------------------------------------------------

sonuc tsvyaz(std::string_view satir, std::size_t satirno, bool degiskenler, cikis& out) {
  std::string metin;
  if (!coz(satir, metin, [satirno] { return "line " + std::to_string(satirno) + ": "; }))
    return sonuc::hatali;
  const engine::hazirfiil f = engine::fiilhazirla(metin);
  if (f.model < 0) {
    out.yaz(satir);
    out.yaz("\t-\n");
    return sonuc::modelsiz;
  }
  // A verb used in its infinitive alone has no line: say why.
  if (!engine::cekimvar(f))
    std::cerr << "conjugue: line " << satirno << ": " << satir << " is used in the infinitive alone\n";
  tsvformlari(satir, f, degiskenler, out);
  return sonuc::tamam;
}

// Standard input is read in large blocks, like the output is written; each
// whole line is conjugated as soon as it is in, the last one also without
// its newline.
int tsv(bool degiskenler) {
  cikis out;
  std::vector<char> girdi(std::size_t{1} << 16);
  std::size_t dolu = 0;
  std::size_t satirno = 0;
  bool hata = false;
  for (bool son = false; !son;) {
    if (dolu == girdi.size()) girdi.resize(2 * girdi.size());  // a line longer than the block
    const ssize_t k = ::read(STDIN_FILENO, girdi.data() + dolu, girdi.size() - dolu);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) {
      std::fprintf(stderr, "conjugue: cannot read the input: %s\n", std::strerror(errno));
      hata = true;
    }
    if (k <= 0) son = true;
    else dolu += static_cast<std::size_t>(k);

    std::size_t bas = 0;
    while (bas < dolu) {
      const char* p = girdi.data() + bas;
      const auto* nl = static_cast<const char*>(std::memchr(p, '\n', dolu - bas));
      if (nl == nullptr && !son) break;
      std::string_view satir(p, nl != nullptr ? static_cast<std::size_t>(nl - p) : dolu - bas);
      bas += satir.size() + 1;
      ++satirno;
      if (!satir.empty() && satir.back() == '\r') satir.remove_suffix(1);
      if (satir.empty()) continue;
      if (tsvyaz(satir, satirno, degiskenler, out) != sonuc::tamam) hata = true;
    }
    if (bas >= dolu) {
      dolu = 0;
    } else if (bas > 0) {
      std::memmove(girdi.data(), girdi.data() + bas, dolu - bas);
      dolu -= bas;
    }
  }
  out.bosalt();
  return hata || out.hatali() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kKullanim;
    return 2;
  }
  const std::string_view ilk = argv[1];
  if (ilk == "--help" || ilk == "-h") {
    std::cout << kKullanim;
    return 0;
  }
  if (ilk == "--version") {
    std::cout << "conjugue " CONJ_SURUM "\n";
    return 0;
  }
  if (ilk == "--tsv") {
    const bool degiskenler = argc > 2 && std::string_view(argv[2]) == "--variants";
    if (argc > (degiskenler ? 3 : 2)) {
      std::cerr << "conjugue: --tsv reads the verbs from standard input, not from arguments\n";
      return 2;
    }
    return tsv(degiskenler);
  }
  if (ilk.starts_with("--")) {
    std::cerr << "conjugue: unknown option " << ilk << "\n\n" << kKullanim;
    return 2;
  }
  cikis out;
  bool hata = false;
  for (int i = 1; i < argc; ++i)
    if (ekranayaz(argv[i], out) != sonuc::tamam) hata = true;
  out.bosalt();
  return hata || out.hatali() ? 1 : 0;
}
