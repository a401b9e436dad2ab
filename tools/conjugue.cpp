// SPDX-License-Identifier: GPL-3.0-or-later
// conjugue: the conjugation engine on the command line, a filter.
//
//   conjugue [OPTION]... [VERB]...   the verbs given, else one a line from stdin
//
// Verbs are read and forms written in UTF-8; the engine works in code page
// 437. Standard output holds conjugations alone: every word refused, and why,
// goes to standard error.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/cp437.h"
#include "engine/engine.h"
#include "engine/fiil.h"
#include "engine/zamanlar.h"
#include "speech/speech.h"
#include "tools/cikis.h"

namespace {

using namespace cp437::literals;
using conjugue::cikis;
using conjugue::tsvformlari;

// --- the command line ----------------------------------------------------------

struct ayarlar {
  bool tsv = false;
  bool degiskenler = false;
  bool ipa = false;
  bool yardim = false;
  bool surum = false;
};

// The options, one row each: what is typed, the setting it turns on, and its
// lines in --help.
struct secenek {
  std::string_view ad;
  std::string_view kisa;  // empty when it has none
  bool ayarlar::*bayrak;
  std::string_view aciklama;
};
constexpr secenek kSecenekler[] = {
    {"--tsv", "", &ayarlar::tsv,
     "une ligne par forme : verbe<TAB>temps<TAB>rang<TAB>forme, le\n"
     "temps de 1 à 12 dans l'ordre des menus du tuteur, le rang à\n"
     "partir de 0"},
    {"--variants", "", &ayarlar::degiskenler,
     "avec --tsv : après chaque forme, <TAB> et chacune des autres\n"
     "formes que le français admet pour ce rang (je paye à côté de\n"
     "je paie)"},
    {"--ipa", "", &ayarlar::ipa,
     "la prononciation de chaque forme dans l'alphabet phonétique\n"
     "international (API), par la voix française d'espeak-ng : avec\n"
     "--tsv en dernière colonne, sinon entre barres après la forme"},
    {"--help", "-h", &ayarlar::yardim, "affiche cette aide et termine"},
    {"--version", "", &ayarlar::surum, "affiche la version et termine"},
};

std::string yardimmetni() {
  std::string s =
      "Utilisation : conjugue [OPTION]... [VERBE]...\n"
      "Conjugue des verbes français aux douze temps du tuteur conjugaison(1), en\n"
      "UTF-8. Sans VERBE, lit les verbes sur l'entrée standard, un par ligne.\n"
      "Un verbe peut porter son pronom réfléchi : « se laver », « s'asseoir ».\n"
      "\n";
  constexpr std::size_t kSutun = 16;
  const auto satir = [&](std::string bas, std::string_view aciklama) {
    bas.resize(kSutun, ' ');
    for (std::size_t i = 0; i <= aciklama.size();) {
      const std::size_t son = std::min(aciklama.find('\n', i), aciklama.size());
      s += bas;
      s += aciklama.substr(i, son - i);
      s += '\n';
      bas.assign(kSutun, ' ');
      i = son + 1;
    }
  };
  for (const secenek& o : kSecenekler)
    satir("  " + (o.kisa.empty() ? std::string(o.ad) : std::string(o.kisa) + ", " + std::string(o.ad)),
          o.aciklama);
  satir("  --", "met fin aux options : ce qui suit est un verbe");
  s += "\n"
       "Les mots refusés sont signalés sur la sortie d'erreur, qui dit pourquoi.\n"
       "État de sortie : 0 si chaque verbe a été conjugué, 1 si un mot a été refusé,\n"
       "si la sortie n'a pu être écrite ou si --ipa n'a pas de voix, 2 pour une\n"
       "erreur d'utilisation.\n"
       "Voir conjugue(1).\n";
  return s;
}

// --- what is told about the input ------------------------------------------------

// Tells on standard error why a word was refused, with the number of its
// line of standard input (0 for an argument); what was written of the output
// goes first, so that a terminal shows both in their order.
void bildir(cikis& out, std::size_t satirno, std::string_view girdi, std::string_view neden) {
  out.bosalt();
  std::string m = "conjugue : ";
  if (satirno > 0) m += "ligne " + std::to_string(satirno) + " : ";
  m += "« ";
  m += cp437::escaped(girdi);
  m += " » : ";
  m += neden;
  m += '\n';
  std::fputs(m.c_str(), stderr);
}

// --- one verb --------------------------------------------------------------------

// Longer than any verb the engine takes, in bytes of UTF-8 with its pronoun:
// such a word is refused unread, and a line of stdin is kept no longer.
constexpr std::size_t kEnUzunGirdi = 256;

std::string_view satirmetni(const std::array<char, engine::kSatirBoyu>& s) {
  return {s.data(), strnlen(s.data(), s.size())};
}

// The pronunciation of a form (code page 437) in IPA, UTF-8.
std::string telaffuz(std::string_view bicim) { return speech::ipa(bicim); }

// Every tense, in the conjugation screen's order: the verb's title, then per
// tense a blank line, its title and its forms indented; with `ipa`, each
// form's pronunciation after it, lined up, between slashes.
void ekranayaz(const engine::hazirfiil& f, bool ipa, cikis& out) {
  out.yaz437(f.baslik);
  out.yaz('\n');
  engine::cekimtablo tablo;
  for (const int t : engine::kEkranSirasi) {
    if (!engine::zamanvar(f, t)) continue;
    engine::zamankur(t, f, tablo);
    out.yaz('\n');
    out.yaz(engine::zamanbasligi(t));
    out.yaz('\n');
    const int n = engine::satirsayisi(tablo);
    if (n == 0) out.yaz("    -\n");
    const std::size_t w = static_cast<std::size_t>(engine::enuzunsatir(tablo));
    for (int r = 0; r < n; ++r) {
      const std::string_view bicim = satirmetni(tablo[static_cast<std::size_t>(r)]);
      out.yaz("    ");
      out.yaz437(bicim);
      if (ipa) {
        out.yaz(std::string(w - bicim.size() + 2, ' '));
        out.yaz('/');
        out.yaz(telaffuz(bicim));
        out.yaz('/');
      }
      out.yaz('\n');
    }
  }
  out.yaz('\n');
}

// Conjugates one word as `a` asks, or tells why not; false when refused.
// `satirno` is its line of standard input (0 for an argument), `kesik` says
// that the line went on past kEnUzunGirdi.
bool isle(std::string_view girdi, bool kesik, std::size_t satirno, const ayarlar& a, cikis& out) {
  const auto uzun = [] {
    return "plus de " + std::to_string(engine::kEnUzunMastar) + " lettres, trop long pour un verbe";
  };
  if (kesik || girdi.size() > kEnUzunGirdi) {
    bildir(out, satirno, girdi, uzun());
    return false;
  }
  const cp437::Decoded d = cp437::from_utf8(girdi, true);
  if (d.status == cp437::DecodeStatus::bad_utf8) {
    bildir(out, satirno, girdi, "UTF-8 invalide à l'octet " + std::to_string(d.offset + 1));
    return false;
  }
  if (d.status == cp437::DecodeStatus::not_in_code_page) {
    bildir(out, satirno, girdi,
           "le caractère à l'octet " + std::to_string(d.offset + 1) +
               " n'existe pas dans le tuteur (page de code 437)");
    return false;
  }
  const engine::hazirfiil f = engine::fiilhazirla(d.text);
  if (f.mastar.size() > static_cast<std::size_t>(engine::kEnUzunMastar)) {
    bildir(out, satirno, girdi, uzun());
    return false;
  }
  if (f.model < 0) {
    // A verb that exists only with "se", typed without it, is refused with
    // the verb it stands for, as the tutor offers it.
    bildir(out, satirno, girdi,
           f.yalnizdonuslu ? "Vouliez-vous dire : " + cp437::to_utf8(f.baslik) + " ?"
                           : cp437::to_utf8("Ce ne peut pas être un verbe français !"_cp));
    return false;
  }
  // A verb used in its infinitive alone (ester, quérir) has no form to
  // write: it is told, and is no fault of the input.
  if (!engine::cekimvar(f)) {
    bildir(out, satirno, girdi, cp437::to_utf8("Ce verbe ne s'emploie qu'à l'infinitif !"_cp));
    return true;
  }
  if (a.tsv && a.ipa)
    tsvformlari(girdi, f, a.degiskenler, out, telaffuz);
  else if (a.tsv)
    tsvformlari(girdi, f, a.degiskenler, out);
  else
    ekranayaz(f, a.ipa, out);
  return true;
}

// --- standard input ----------------------------------------------------------------

// Reads standard input in large blocks and conjugates each line as soon as it
// is whole (the last one also without its newline); a carriage return before
// the newline and empty lines are passed over. What is written goes out
// before each read, so that a person typing verbs sees each answer. False
// when a word was refused or the input could not be read.
bool girdiyioku(const ayarlar& a, cikis& out) {
  std::vector<char> girdi(std::size_t{1} << 16);
  std::size_t dolu = 0;
  std::size_t satirno = 0;
  std::string kesik;      // the start of a line too long to keep
  bool kesikte = false;   // reading the rest of that line
  bool iyi = true;
  const auto satir = [&](std::string_view s, bool uzun) {
    ++satirno;
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    if (s.empty() && !uzun) return;
    if (!isle(s, uzun, satirno, a, out)) iyi = false;
  };
  for (bool son = false; !son;) {
    out.bosalt();
    const ssize_t k = ::read(STDIN_FILENO, girdi.data() + dolu, girdi.size() - dolu);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) {
      std::fprintf(stderr, "conjugue : lecture de l'entrée standard impossible : %s\n", std::strerror(errno));
      iyi = false;
    }
    if (k <= 0) son = true;
    else dolu += static_cast<std::size_t>(k);

    std::size_t bas = 0;
    while (bas < dolu) {
      const char* p = girdi.data() + bas;
      const auto* nl = static_cast<const char*>(std::memchr(p, '\n', dolu - bas));
      if (nl == nullptr && !son) break;
      const std::string_view s(p, nl != nullptr ? static_cast<std::size_t>(nl - p) : dolu - bas);
      bas += s.size() + 1;
      if (kesikte) {
        satir(kesik, true);
        kesikte = false;
      } else {
        satir(s, false);
      }
    }
    if (bas >= dolu) {
      dolu = 0;
    } else if (kesikte || dolu - bas > kEnUzunGirdi) {
      // A line longer than any verb: its start is kept for the message, the
      // rest is read and dropped.
      if (!kesikte) kesik.assign(girdi.data() + bas, kEnUzunGirdi);
      kesikte = true;
      dolu = 0;
    } else if (bas > 0) {
      std::memmove(girdi.data(), girdi.data() + bas, dolu - bas);
      dolu -= bas;
    }
  }
  if (kesikte) satir(kesik, true);  // cut off by the end of the input
  return iyi;
}

// A one-line usage error on standard error: status 2.
int kullanimhatasi(const std::string& neden) {
  std::fprintf(stderr, "conjugue : %s ; voir « conjugue --help »\n", neden.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ayarlar a;
  std::vector<std::string_view> fiiller;
  bool secenekler = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view s = argv[i];
    if (secenekler && s == "--") {
      secenekler = false;
    } else if (secenekler && s.size() > 1 && s[0] == '-') {
      const secenek* o = nullptr;
      for (const secenek& aday : kSecenekler)
        if (s == aday.ad || (!aday.kisa.empty() && s == aday.kisa)) o = &aday;
      if (o == nullptr) return kullanimhatasi("option inconnue « " + cp437::escaped(s) + " »");
      a.*(o->bayrak) = true;
    } else {
      fiiller.push_back(s);
    }
  }
  if (a.yardim) {
    std::fputs(yardimmetni().c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (a.surum) {
    std::puts("conjugue " CONJ_SURUM);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (a.degiskenler && !a.tsv) return kullanimhatasi("--variants ne va qu'avec --tsv");
  if (a.ipa) {
    // Before any verb: no output at all rather than lines without their
    // pronunciation.
    if (const speech::durum d = speech::hazirla(); d != speech::durum::hazir) {
      std::fputs(d == speech::durum::derlenmedi
                     ? "conjugue : --ipa : ce conjugue a été construit sans espeak-ng\n"
                     : "conjugue : --ipa : la voix française d'espeak-ng est introuvable "
                       "(paquet espeak-ng-data, ou ESPEAK_DATA_PATH)\n",
                 stderr);
      return 1;
    }
  }

  cikis out;
  bool iyi = true;
  if (fiiller.empty()) {
    iyi = girdiyioku(a, out);
  } else {
    for (const std::string_view f : fiiller)
      if (!isle(f, false, 0, a, out)) iyi = false;
  }
  out.bosalt();
  return iyi && !out.hatali() ? 0 : 1;
}
