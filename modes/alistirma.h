// SPDX-License-Identifier: GPL-3.0-or-later
// The one-tense drill shared by the exercises and the review: the learner
// types a tense of a prepared verb until it is right, with a correction page
// after every wrong try.
#pragma once

#include "engine/fiil.h"

namespace modes {

// A word of success under the verb box and its meaning, where "C'est Faux !"
// stands: on screen while the good sound plays, and for a second with the
// sound off, so that it is read before the next page replaces it. The quick
// drill says it the same way.
void bravo();

// Right at the first try / right after retries / left with Esc before any
// marking / left with Esc after a wrong try (which the record must still see).
enum class Alistirma { IlkteDogru, SonraDogru, Iptal, YanlisIptal };

// Drills tense t (1..12) of a prepared verb on the exercise screen: grid,
// marking, correction page and retry until the tense is right or the learner
// presses Esc. Touches no file: the callers keep the learner's results.
Alistirma alistir(const engine::hazirfiil& fiil, int t);

}  // namespace modes
