// Entry point: takes over the terminal, runs the program and gives the
// terminal back however the run ends ("Quitter", end of input, an error).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <unistd.h>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::puts("usage : conjugaison\n"
              "Conjugaison des verbes francais, en plein ecran dans un terminal de 80 x 25 au moins.\n"
              "Les fichiers cekim.dat, champs.dat et *.hlp sont lus dans le dossier courant.");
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

  int status = 0;
  try {
    platform::TerminalConsole console;
    g_console = &console;
    std::set_terminate(on_terminate);
    try {
      platform::Machine machine(console);
      shell::basla();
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
