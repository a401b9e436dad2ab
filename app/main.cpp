// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point: takes over the terminal, runs the program and gives the
// terminal back however the run ends ("Quitter", end of input, an error).
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/cp437.h"
#include "help/help.h"
#include "platform/calismaklasoru.h"
#include "platform/machine.h"
#include "platform/terminal_console.h"
#include "shell/menuab.h"

namespace {

platform::TerminalConsole* g_console = nullptr;

void report(const char* what) { std::fprintf(stderr, "conjugaison : %s\n", what); }

// Last resort for an exception that escaped where none may pass: the
// terminal comes back before the message is written.
[[noreturn]] void on_terminate() {
  if (g_console != nullptr) g_console->restore();
  try {
    if (const std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
    report("erreur interne");
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("erreur interne");
  }
  std::abort();
}

// The command line.
struct secenekler {
  const char* dossier = nullptr;
  bool yardim = false;
  bool surum = false;
  bool sansintro = false;
};

// The options, one row each: what is typed, the switch it turns on or the
// value it takes (named `deger` in --help), and its lines in --help.
struct secenek {
  std::string_view ad;
  std::string_view kisa;  // empty when it has none
  bool secenekler::*bayrak;
  const char* secenekler::*deger;
  std::string_view degerad;
  std::string_view aciklama;
};
constexpr secenek kSecenekler[] = {
    {"--dossier", "", nullptr, &secenekler::dossier, "DOSSIER",
     "le dossier de travail, où l'apprenant garde le\n"
     "dictionnaire cekim.dat, la table des gagnants champs.dat\n"
     "et son carnet karne.txt ; sinon $CONJUGAISON_HOME, sinon\n"
     "$XDG_DATA_HOME/conjugaison, sinon\n"
     "~/.local/share/conjugaison"},
    {"--sans-intro", "", &secenekler::sansintro, nullptr, "",
     "commence à l'écran principal, sans l'ouverture (comme\n"
     "« intro = non » dans reglages.txt du dossier de travail)"},
    {"--help", "-h", &secenekler::yardim, nullptr, "", "affiche cette aide et termine"},
    {"--version", "", &secenekler::surum, nullptr, "", "affiche la version et termine"},
};

std::string yardimmetni() {
  std::string s =
      "Utilisation : conjugaison [OPTION]...\n"
      "Le tuteur de conjugaison des verbes français, en plein écran dans un\n"
      "terminal UTF-8 d'au moins 80 colonnes et 25 lignes.\n"
      "\n";
  constexpr std::size_t kSutun = 21;
  for (const secenek& o : kSecenekler) {
    std::string bas = "  ";
    if (!o.kisa.empty()) (bas += o.kisa) += ", ";
    bas += o.ad;
    if (o.deger != nullptr) (bas += ' ') += o.degerad;
    bas.resize(kSutun, ' ');
    for (std::size_t i = 0; i <= o.aciklama.size();) {
      const std::size_t son = std::min(o.aciklama.find('\n', i), o.aciklama.size());
      s += bas;
      s += o.aciklama.substr(i, son - i);
      s += '\n';
      bas.assign(kSutun, ' ');
      i = son + 1;
    }
  }
  s += "\n"
       "Le dossier est créé au premier lancement, pour l'apprenant seul, et reçoit\n"
       "le dictionnaire livré ; un fichier qui s'y trouve déjà est à l'apprenant\n"
       "et n'est jamais remplacé. L'aide se lit dans les données installées, sauf\n"
       "un fichier .hlp du même nom que l'apprenant a mis dans le dossier.\n"
       "État de sortie : 0 après « Quitter », 1 si le dossier de travail ne peut\n"
       "être préparé ou sur une erreur, 2 pour une erreur d'utilisation.\n"
       "Voir conjugaison(1) et conjugue(1).\n";
  return s;
}

// A one-line usage error on standard error: status 2.
int kullanimhatasi(const std::string& neden) {
  std::fprintf(stderr, "conjugaison : %s ; voir « conjugaison --help »\n", neden.c_str());
  return 2;
}

// Options in any order; a value follows its option ("--dossier DIR") or its
// "=" ("--dossier=DIR"). The tutor takes no other argument.
int secenekleroku(int argc, char** argv, secenekler& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const std::string_view ad = a.substr(0, a.find('='));
    const secenek* o = nullptr;
    for (const secenek& aday : kSecenekler)
      if (ad == aday.ad || (!aday.kisa.empty() && a == aday.kisa)) o = &aday;
    if (o == nullptr)
      return kullanimhatasi((a.starts_with("-") ? "option inconnue « " : "argument de trop « ") +
                            cp437::escaped(a) + " »");
    if (o->deger == nullptr && ad.size() != a.size())
      return kullanimhatasi("l'option " + std::string(o->ad) + " ne prend pas de valeur");
    if (o->bayrak != nullptr) {
      s.*(o->bayrak) = true;
    } else if (ad.size() != a.size()) {
      s.*(o->deger) = argv[i] + ad.size() + 1;
    } else if (i + 1 < argc) {
      s.*(o->deger) = argv[++i];
    } else {
      return kullanimhatasi("il manque " + std::string(o->degerad) + " après " + std::string(o->ad));
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  secenekler secim;
  if (const int durum = secenekleroku(argc, argv, secim); durum != 0) return durum;
  if (secim.yardim) {
    std::fputs(yardimmetni().c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (secim.surum) {
    std::puts("conjugaison " CONJ_SURUM);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  // Past a file-size limit a write must fail (and be told on screen), not
  // kill the tutor in the middle of rewriting a file.
  std::signal(SIGXFSZ, SIG_IGN);
  platform::use_utf8_locale();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    report("l'entrée et la sortie doivent être un terminal");
    return 1;
  }
  // The working folder, made and filled before the terminal is taken, so
  // that a failure is told in plain text; the tutor then works inside it.
  {
    const std::string klasor = platform::calismaklasoru(
        {secim.dossier, std::getenv("CONJUGAISON_HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME")});
    const std::string veri = platform::paylasilanveri();
    std::string neden;
    if (platform::klasoruhazirla(klasor, veri, neden) != platform::hazirlik::hazir) {
      report(("dossier de travail : " + neden).c_str());
      return 1;
    }
    if (::chdir(klasor.c_str()) != 0) {
      report(("dossier de travail : impossible d'y entrer, " + klasor + " : " + std::strerror(errno)).c_str());
      return 1;
    }
    help::yardimklasoru(veri);
  }

  int status = 0;
  try {
    platform::TerminalConsole console;
    g_console = &console;
    std::set_terminate(on_terminate);
    try {
      platform::Machine machine(console);
      shell::basla(!secim.sansintro);
    } catch (const platform::ProgramExit& e) {
      status = e.status;
    } catch (const platform::EndOfInput&) {
      status = 0;
    } catch (const std::exception& e) {
      console.restore();
      report(e.what());
      status = 1;
    } catch (...) {
      console.restore();
      report("erreur interne");
      status = 1;
    }
    console.restore();
    g_console = nullptr;
  } catch (const std::exception& e) {
    report(e.what());  // the terminal could not be taken over
    return 1;
  }
  return status;
}
