// SPDX-License-Identifier: GPL-3.0-or-later
// Questions to the terminfo database that need its own header, whose many
// macros (lines, columns, cursor_visible ...) must stay out of other sources.
#pragma once

namespace platform {

// Whether the terminfo database describes the terminal named by TERM.
bool terminal_type_known();

}  // namespace platform
