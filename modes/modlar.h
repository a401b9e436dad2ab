// SPDX-License-Identifier: GPL-3.0-or-later
// The learning modes, each a menu handler that draws in the work area and
// returns to the main screen.
#pragma once

namespace modes {

// The conjugation screen (Ctrl-C): a verb in every selected tense.
void conjugaison();
// The exercises (Ctrl-E): the user types each selected tense until it is right.
void exercices();
// The scored test (Ctrl-T) on random verbs of the dictionary.
void teste();
// The review (Ctrl-R): the verbs and tenses due in the learner's record,
// each drilled like an exercise.
void revision();
// The quick drill (Ctrl-F): single forms in random order, weighted towards
// the learner's record, with hints; a round ends with a summary.
void formes();
// The learner's progress: each tense's share right at the first try, the
// tables of the last fourteen days, the pairs due today.
void progres();

}  // namespace modes
