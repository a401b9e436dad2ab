// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminfo.h"

#include <unistd.h>

#include <curses.h>
#include <term.h>

namespace platform {

bool terminal_type_known() {
  int error = 0;
  // Unlike a failed newterm, a failed setupterm leaves nothing allocated.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  del_curterm(set_curterm(nullptr));
  return true;
}

}  // namespace platform
