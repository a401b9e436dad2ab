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

constexpr const char* kKullanim =
    "usage : conjugaison [--dossier DOSSIER] [--sans-intro]\n"
    "        conjugaison --help | --version\n"
    "\n"
    "Conjugaison des verbes francais, en plein ecran dans un terminal UTF-8 de\n"
    "80 x 25 au moins.\n"
    "\n"
    "  --dossier DOSSIER  le dossier de travail (dictionnaire cekim.dat, table des\n"
    "                     gagnants champs.dat, fichiers d'aide *.hlp) ; sinon\n"
    "                     $CONJUGAISON_HOME, sinon $XDG_DATA_HOME/conjugaison,\n"
    "                     sinon ~/.local/share/conjugaison. Il est cree et rempli\n"
    "                     des donnees livrees au premier lancement ; les fichiers\n"
    "                     qui s'y trouvent deja ne sont jamais remplaces.\n"
    "  --sans-intro       commence a l'ecran principal, sans l'ouverture (comme\n"
    "                     \"intro = non\" dans reglages.txt du dossier de travail)\n"
    "  --help             affiche ce texte\n"
    "  --version          affiche la version\n"
    "\n"
    "Voir aussi conjugaison(1) et conjugue(1).\n";

// The command line: at most the working folder; 2 on a usage error.
struct secenekler {
  const char* dossier = nullptr;
  bool yardim = false;
  bool surum = false;
  bool sansintro = false;
};

int secenekleroku(int argc, char** argv, secenekler& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      s.yardim = true;
    } else if (a == "--version") {
      s.surum = true;
    } else if (a == "--sans-intro") {
      s.sansintro = true;
    } else if (a == "--dossier" && i + 1 < argc) {
      s.dossier = argv[++i];
    } else if (a.starts_with("--dossier=")) {
      s.dossier = argv[i] + std::strlen("--dossier=");
    } else {
      std::fprintf(stderr, "conjugaison : %s %s\n\n%s",
                   a == "--dossier" ? "il manque le dossier apres" : "option inconnue :", argv[i],
                   kKullanim);
      return 2;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  secenekler secim;
  if (const int durum = secenekleroku(argc, argv, secim); durum != 0) return durum;
  if (secim.yardim) {
    std::fputs(kKullanim, stdout);
    return 0;
  }
  if (secim.surum) {
    std::puts("conjugaison " CONJ_SURUM);
    return 0;
  }
  // Past a file-size limit a write must fail (and be told on screen), not
  // kill the tutor in the middle of rewriting a file.
  std::signal(SIGXFSZ, SIG_IGN);
  platform::use_utf8_locale();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    report("l'entree et la sortie doivent etre un terminal");
    return 1;
  }
  // The working folder, made and filled before the terminal is taken, so
  // that a failure is told in plain text; the tutor then works inside it.
  {
    const std::string klasor = platform::calismaklasoru(
        {secim.dossier, std::getenv("CONJUGAISON_HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME")});
    std::string neden;
    if (platform::klasoruhazirla(klasor, platform::paylasilanveri(), neden) != platform::hazirlik::hazir) {
      report(("dossier de travail : " + neden).c_str());
      return 1;
    }
    if (::chdir(klasor.c_str()) != 0) {
      report(("dossier de travail : impossible d'y entrer, " + klasor + " : " + std::strerror(errno)).c_str());
      return 1;
    }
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
