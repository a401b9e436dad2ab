// The program shell: start-up, the main screen and its key dispatch, the menu
// bar and its pull-down menus, tense selection and the about screen.
#pragma once

namespace shell {

// The program: builds the menus, draws the opening screen, plays the opening
// animation and runs the main loop. Returns only by platform::exit_program
// (the "Quitter" item) or platform::EndOfInput (the console's input ended).
[[noreturn]] void basla();

}  // namespace shell
