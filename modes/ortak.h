// SPDX-License-Identifier: GPL-3.0-or-later
// What the three learning modes share: the tense list with its titles and
// Turkish glosses, the gloss line, the verb box and the form-table page.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/fiil.h"

namespace modes {

struct zaman {
  int numara;                 // 1..12, menu numbering
  std::string_view baslik;    // tense title bar
  std::string_view turkce;    // a Turkish form that stands for the tense
};

// Tense t (1..12).
const zaman& zamanlar(int t);

// Whether tense t is asked for this verb: selected in the menus, and not the
// imperative of an impersonal verb.
bool zamangerekli(int t, const engine::hazirfiil& fiil);

// The gloss line on row 3: the gloss centred in red on light grey.
void turkce(std::string_view gloss);
// The verb box at columns 59-78 of rows 3-5 with the verb title centred,
// and the verb's Turkish meaning on row 6 when it has one.
void verbeyaz(std::string_view title);
// The box alone, for a page that needs row 6 for itself.
void verbekutusu(std::string_view title);
// One page of forms: clears the page, draws the verb box and the forms in a
// ruled grid at (x, y), and waits for a key, speaking the forms on Ctrl-P
// (prononcerbekle, rows to choose with Up and Down). Returns 1 for an empty
// table (nothing shown, no key read), else what tusbekle returned. `notu`, when
// given, is a line that goes with the table (the other auxiliary of a verb
// that takes both), drawn on the row of its last form, flush right.
int cekimyaz(std::string_view title, const engine::cekimtablo& table, int x, int y,
             std::string_view notu = {});

// A verb of the dictionary (without its reflexive pronoun) that differs
// from `mastar` only by accents; "" when there is none or `mastar` is itself
// a verb of the dictionary.
std::string oneri(std::string_view mastar);
// Reads a verb at (27, 5) and prepares it; a word that a dictionary verb
// matches but for its accents gets " Vouliez-vous dire : être ? " (the whole
// verb: se réveiller), and a verb that exists only with "se", typed without
// it, " Vouliez-vous dire : s'évanouir ? ", at the key prompt: Enter takes
// the verb offered, Esc leaves and any other key declines (a declined
// pronominal verb is no verb). Returns false when the user left
// (Esc), the word has no conjugation model or the verb no conjugated form;
// the last two are told on screen with the bad sound and a key.
bool fiilal(engine::hazirfiil& fiil);
// The message for a word that has no conjugation model.
void fransizdegil();
// The message for a verb that has no conjugated form (ester, quérir).
void cekimsiz();

}  // namespace modes
