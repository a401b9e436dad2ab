// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal_console.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "engine/cp437.h"
#include "platform/cellstyle.h"
#include "platform/terminfo.h"

// Last: curses defines function-like macros with common names.
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace platform {

void use_utf8_locale() {
  // Only the character type: numbers and messages stay in the "C" locale.
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

namespace {

// ---------------------------------------------------------------------------
// State shared with the signal handlers. Everything a handler touches is
// prepared before the handler is installed and is only read there.

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxSignal = 65;

char g_reset_bytes[256];
std::size_t g_reset_length = 0;
struct termios g_saved_termios;
volatile std::sig_atomic_t g_terminal_taken = 0;
int g_wake_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_continued = 0;
// Every signal whose handling this console changes (newterm adds its own
// handlers too), as it was before the terminal was taken.
constexpr int kTouchedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS,
                                   SIGFPE, SIGILL, SIGWINCH, SIGCONT, SIGTSTP};
struct sigaction g_original[kMaxSignal];

// Async-signal-safe: a fixed byte string and tcsetattr.
void give_back_terminal_from_signal() {
  if (!g_terminal_taken) return;
  g_terminal_taken = 0;
  std::size_t done = 0;
  while (done < g_reset_length) {
    const ssize_t n = ::write(STDOUT_FILENO, g_reset_bytes + done, g_reset_length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
}

bool is_fault(int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL; }

void on_fatal_signal(int sig, siginfo_t* info, void*) {
  const int saved_errno = errno;
  give_back_terminal_from_signal();
  // Hand the signal on to whoever had it before us (the default action, or a
  // sanitizer's report). A fault re-executes its instruction on return and
  // reaches that handler with its own details; anything else is raised again.
  sigaction(sig, &g_original[sig], nullptr);
  if (!is_fault(sig) || info == nullptr || info->si_code <= 0) raise(sig);
  errno = saved_errno;
}

void wake_up() {
  if (g_wake_pipe[1] >= 0) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t n = ::write(g_wake_pipe[1], &byte, 1);
  }
}

void on_resize(int) {
  const int saved_errno = errno;
  g_resized = 1;
  wake_up();
  errno = saved_errno;
}

void on_continue(int) {
  const int saved_errno = errno;
  g_continued = 1;
  wake_up();
  errno = saved_errno;
}

void save_originals() {
  for (int sig : kTouchedSignals) sigaction(sig, nullptr, &g_original[sig]);
}

bool ignored(int sig) { return !(g_original[sig].sa_flags & SA_SIGINFO) && g_original[sig].sa_handler == SIG_IGN; }

void install(int sig, void (*handler)(int, siginfo_t*, void*)) {
  struct sigaction sa {};
  sa.sa_sigaction = handler;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

void install(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_flags = 0;  // no SA_RESTART: a waiting poll() wakes up at once
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

void restore_originals() {
  for (int sig : kTouchedSignals) sigaction(sig, &g_original[sig], nullptr);
}

void append_capability(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return;
  const std::size_t n = std::strlen(s);
  if (g_reset_length + n > sizeof g_reset_bytes) return;
  std::memcpy(g_reset_bytes + g_reset_length, s, n);
  g_reset_length += n;
}

void make_raw(struct termios& t) {
  // Ctrl-C, Ctrl-S and the like are keys of the program, not signals or flow
  // control; Enter arrives as CR; nothing is echoed.
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
}

std::uint64_t now_ms() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void drain_wake_pipe() {
  char buf[64];
  while (::read(g_wake_pipe[0], buf, sizeof buf) > 0) {
  }
}

SCREEN* g_screen = nullptr;

}  // namespace

// ---------------------------------------------------------------------------

TerminalConsole::TerminalConsole() {
  // The signal handlers serve one terminal: one console at a time.
  if (g_screen != nullptr) throw std::logic_error("une console de terminal est déjà active");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("l'entrée et la sortie doivent être un terminal");
  if (tcgetattr(STDIN_FILENO, &g_saved_termios) != 0) throw std::runtime_error("modes du terminal illisibles");
  save_originals();

  if (pipe2(g_wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("tube impossible");

  // An unknown or missing TERM should not keep the program from starting:
  // nearly every terminal today understands xterm's sequences.
  const char* type = nullptr;
  if (!terminal_type_known()) type = "xterm-256color";
  g_screen = newterm(type, stdout, stdin);
  if (g_screen == nullptr) {
    ::close(g_wake_pipe[0]);
    ::close(g_wake_pipe[1]);
    g_wake_pipe[0] = g_wake_pipe[1] = -1;
    throw std::runtime_error("type de terminal inconnu (TERM)");
  }
  set_term(g_screen);
  // Draw whole frames even when keys are waiting: the screen must match what
  // the program believes it shows.
  typeahead(-1);
  leaveok(stdscr, FALSE);

  struct termios raw = g_saved_termios;
  make_raw(raw);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  def_prog_mode();

  colours_ = has_colors();
  if (colours_) {
    start_color();
    sixteen_colours_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    for (int a = 0; a < 128; ++a) {
      const CellStyle s = cell_style(static_cast<std::uint8_t>(a), sixteen_colours_);
      if (s.pair == 0)
        assume_default_colors(s.fg, s.bg);
      else
        init_pair(s.pair, s.fg, s.bg);
    }
  }
  cursor_state_ = curs_set(0) == ERR ? -1 : 0;

  g_reset_length = 0;
  append_capability("sgr0");
  append_capability("cnorm");
  append_capability("rmcup");
  g_terminal_taken = 1;
  active_ = true;

  for (int sig : kFatalSignals) {
    // A signal the caller made us ignore (nohup) stays ignored.
    if (!ignored(sig)) install(sig, on_fatal_signal);
  }
  install(SIGWINCH, on_resize);
  install(SIGCONT, on_continue);
  g_resized = 1;  // take the real size before the first frame
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::restore() {
  if (!active_) return;
  active_ = false;
  speaker_.stop();
  speaker_.hush();
  // Signals first, so that none can interleave with the way out.
  restore_originals();
  g_terminal_taken = 0;
  curs_set(1);
  endwin();
  tcsetattr(STDIN_FILENO, TCSADRAIN, &g_saved_termios);
  delscreen(g_screen);
  g_screen = nullptr;
  ::close(g_wake_pipe[0]);
  ::close(g_wake_pipe[1]);
  g_wake_pipe[0] = g_wake_pipe[1] = -1;
}

bool TerminalConsole::too_small() const { return LINES < kScreenRows || COLS < kScreenCols; }

void TerminalConsole::service_events() {
  if (g_wake_pipe[0] >= 0) drain_wake_pipe();
  if (g_continued) {
    // Back from a stop: the shell may have changed the modes meanwhile.
    g_continued = 0;
    reset_prog_mode();
    full_redraw_ = true;
  }
  if (g_resized) {
    g_resized = 0;
    struct winsize ws {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) resizeterm(ws.ws_row, ws.ws_col);
    full_redraw_ = true;
  }
}

void TerminalConsole::draw_too_small() {
  static constexpr wchar_t kMessage[] = L"Agrandissez la fenêtre : 80 x 25 au moins";
  erase();
  attrset(A_NORMAL);
  mvaddnwstr(0, 0, kMessage, COLS);
  if (cursor_state_ != 0 && curs_set(0) != ERR) cursor_state_ = 0;
  refresh();
}

void TerminalConsole::draw(const TextScreen& screen) {
  service_events();
  if (!active_) return;
  if (too_small()) {
    if (full_redraw_ || !showing_message_) draw_too_small();
    showing_message_ = true;
    full_redraw_ = false;
    return;
  }
  if (showing_message_) {
    showing_message_ = false;
    full_redraw_ = true;
  }
  if (full_redraw_) {
    erase();
    clearok(curscr, TRUE);
  }
  cchar_t row[kScreenCols];
  for (int y = 1; y <= kScreenRows; ++y) {
    bool changed = full_redraw_;
    for (int x = 1; x <= kScreenCols && !changed; ++x) changed = !(screen.cell(x, y) == shown_.cell(x, y));
    if (!changed) continue;
    for (int x = 1; x <= kScreenCols; ++x) {
      const Cell& c = screen.cell(x, y);
      const CellStyle s = cell_style(c.attr, sixteen_colours_);
      attr_t a = A_NORMAL;
      if (s.bold) a |= A_BOLD;
      if (s.blink) a |= A_BLINK;
      short pair = s.pair;
      if (!colours_) {
        pair = 0;
        if ((c.attr & 0x70) != 0) a |= A_REVERSE;
      }
      const wchar_t glyph[2] = {static_cast<wchar_t>(cp437::to_unicode(c.ch)), L'\0'};
      setcchar(&row[x - 1], glyph, a, pair, nullptr);
    }
    mvadd_wchnstr(y - 1, 0, row, kScreenCols);
  }
  shown_ = screen;
  full_redraw_ = false;

  // The normal cursor: "very visible" (cvvis) does not show a hidden cursor
  // on every terminal.
  const int want = screen.cursor_visible() ? 1 : 0;
  if (want != cursor_state_ && curs_set(want) != ERR) cursor_state_ = want;
  if (screen.cursor_visible()) move(screen.cursor_screen_y() - 1, screen.cursor_screen_x() - 1);
  refresh();
}

int TerminalConsole::wait_ms() const {
  int ms = decoder_.wait_ms(now_ms());
  // Speech is fed a little at a time while waiting.
  if (speaker_.speaking() && (ms < 0 || ms > Speaker::kFeedMs)) ms = Speaker::kFeedMs;
  return ms;
}

void TerminalConsole::take_input(int timeout_ms) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wake_pipe[0], POLLIN, 0}};
  const int ready = poll(fds, 2, timeout_ms);
  if (ready < 0) {
    if (errno == EINTR) return;
    throw EndOfInput{};
  }
  std::vector<std::uint16_t> decoded;
  if (ready == 0) {
    decoder_.idle(now_ms(), decoded);
  } else if (fds[0].revents & POLLIN) {
    char buf[256];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n == 0) throw EndOfInput{};
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) return;
      throw EndOfInput{};  // EIO: the terminal is gone
    }
    decoder_.feed(std::string_view(buf, static_cast<std::size_t>(n)), now_ms(), decoded);
  } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    throw EndOfInput{};
  }
  // Keys typed blind, while the window is too small, are dropped.
  if (!too_small()) keys_.insert(keys_.end(), decoded.begin(), decoded.end());
}

std::uint16_t TerminalConsole::read_key(const TextScreen& screen) {
  for (;;) {
    if (!keys_.empty()) {
      // Any key stops the speech at once.
      if (speaker_.speaking()) speaker_.hush();
      const std::uint16_t k = keys_.front();
      keys_.pop_front();
      return k;
    }
    draw(screen);
    if (!active_) throw EndOfInput{};
    take_input(wait_ms());
    speaker_.feed();
  }
}

void TerminalConsole::speak(std::span<const std::int16_t> samples, unsigned rate) { speaker_.say(samples, rate); }

bool TerminalConsole::wait_speech(const TextScreen& screen) {
  for (;;) {
    if (!keys_.empty()) {
      speaker_.hush();
      return false;
    }
    speaker_.feed();
    if (!speaker_.speaking()) return true;
    draw(screen);
    if (!active_) throw EndOfInput{};
    take_input(wait_ms());
  }
}

void TerminalConsole::delay(unsigned ms, const TextScreen& screen) {
  draw(screen);
  if (tone_ != 0 && speaker_.play(tone_, ms)) {
    draw(screen);  // a resize during the tone
    return;
  }
  const std::uint64_t end = now_ms() + ms;
  for (std::uint64_t now = now_ms(); now < end; now = now_ms()) {
    // Speech started before the pause goes on through it.
    int wait = static_cast<int>(end - now);
    if (speaker_.speaking()) wait = std::min(wait, Speaker::kFeedMs);
    pollfd fd = {g_wake_pipe[0], POLLIN, 0};
    if (poll(&fd, g_wake_pipe[0] >= 0 ? 1 : 0, wait) > 0) draw(screen);
    speaker_.feed();
  }
}

void TerminalConsole::sound(unsigned hz) {
  // The tone takes the device.
  if (speaker_.speaking()) speaker_.hush();
  tone_ = hz;
}

void TerminalConsole::nosound() {
  tone_ = 0;
  speaker_.stop();
}

std::int64_t TerminalConsole::now_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace platform
