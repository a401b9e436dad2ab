// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary of fundamental verbs: the file cekim.dat in the working
// folder, sorted 20-byte records, and its screens.
#pragma once

#include <string>
#include <vector>

namespace dictionary {

// A record: the infinitive, at most 19 code page 437 bytes and a terminator.
inline constexpr int kKayitBoyu = 20;

// Number of records; 1 (after a message and the key prompt) when the file is
// missing, 0 (after its message) when it is no file or the disk fails.
int verbesayisi();
// Reads record `index` into the 20-byte `buffer`: 0 when read, 1 when the file
// is missing or the disk fails to read it (message and key prompt), -2 when
// index is outside the file.
int oku(int index, char* buffer);
// Every verb of the file as it stands, in its order; none, and no message,
// when it cannot be read.
std::vector<std::string> fiiller();
// Index of the record whose text equals `name`, or -2.
int ikiliara(const char* name, int count);

// Lists the verbs page by page.
void voir();
// Tells whether a typed verb is in the dictionary.
void chercher();
// Adds a typed verb at its sorted place.
void ajouter();
// Deletes a typed verb.
void effacer();

}  // namespace dictionary
