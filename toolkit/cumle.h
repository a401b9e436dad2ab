// SPDX-License-Identifier: GPL-3.0-or-later
// The line editor and verb entry. Every text the user types goes through a
// one-line field: plain characters from the keyboard, accented letters and
// the apostrophe from the accent palette (F1/F3 move its marker, F2 inserts).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/fiil.h"

namespace toolkit {

// The palette: ten letters separated by blanks; letter k is at index 2k.
// é è ê ' ô û î ï ç â
inline constexpr std::string_view kPalet = "\x82 \x8A \x88 ' \x93 \x96 \x8C \x8B \x87 \x83";
inline constexpr int kPaletSonIndis = 18;

// Edits a field of `length` cells at (x, y) of the current window, starting
// empty. `buffer` must hold length + 1 bytes. With `palette` non-zero the
// accent palette is drawn under the field and F1, F2, F3 work. Returns 1 on
// Enter (trailing blanks removed) and -1 on Esc (the field as it stood).
int cumleal(int palette, char* buffer, int x, int y, int length);

// The letter beyond ASCII that a key brings straight from the keyboard (a
// UTF-8 character that code page 437 holds), or -1. The fields that show the
// palette take it as if F2 had placed it; the no-break space (255), which
// would pass for a blank without being one, is not taken.
int klavyeharfi(std::uint16_t tus);

// Buffer operations shared with the answer grid; the text keeps its length.
void gerial(char* buffer, int k);        // remove the character at k
void sagakaydir(char* buffer, int k);    // make room at k (the last byte drops)
int harfvarmi(const char* p);            // 1 if a non-blank character follows
void cumleyaz(int y, const char* buffer, int x, int k);  // redraw from index k at column x
void sagkirp(char* buffer, int length);  // end the text after the last non-blank of `length` cells

// A field being edited: `length` cells of `buffer` drawn from column x of
// row y, as the line editor and the answer grid keep it.
struct alan {
  char* buffer;
  int x, y, length;
  int p = 0;  // cursor index
  int n = 0;  // characters entered
  int m = 0;  // palette marker index
};
// Adds ch at the cursor: inserted (the rest moves right) when a non-blank
// character follows, written over the blank otherwise; the cursor and the
// count move on. False, and nothing changes, when a character follows and
// the last cell is taken.
bool harfekle(alan& a, char ch);
// Removes the character at the cursor; the rest moves left.
void harfsil(alan& a);
// The letter a key brings beside the typed ones: the marked palette letter
// on F2 (marker index m into `palet`), a letter typed straight from the
// keyboard (klavyeharfi); -1 for any other key.
int paletharfi(std::uint16_t tus, std::string_view palet, int m);
// On F1 the palette marker moves one letter left, on F3 one right, wrapping
// round; it stands under column x + m of row y.
void isaretoynat(std::uint16_t tus, int x, int y, int& m);

// Verb kinds returned by verbeal (and -1 for Esc).
inline constexpr int kDonuslu = 'p';
inline constexpr int kKisisiz = 'i';
inline constexpr int kOlagan = 'n';

// Asks for a verb in a 20-cell field at (x, y) with its prompt and frame.
// `buffer` holds 21 bytes; on success it holds the infinitive in lower case
// without a leading "se ", "s'" or "s'en ", `fiil` the verb prepared by the
// engine, and the result is the verb's kind.
int verbeal(char* buffer, int x, int y, engine::hazirfiil& fiil);
int verbeal(char* buffer, int x, int y);

}  // namespace toolkit
