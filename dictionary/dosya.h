// SPDX-License-Identifier: GPL-3.0-or-later
// Rewriting cekim.dat without ever losing it: the new dictionary is written
// to cekimgec.dat and put in its place in one step (platform/dosya.h), under
// the lock on the working folder, from the dictionary as it stands then.
#pragma once

namespace dictionary {

inline constexpr const char* kDosya = "cekim.dat";
inline constexpr const char* kGeciciDosya = "cekimgec.dat";
// Records the dictionary screens work with (add and delete refuse above).
inline constexpr int kEnCokKayit = 500;

enum class sonuc {
  tamam,        // rewritten
  dosyayok,     // cekim.dat cannot be opened for reading
  diskhatasi,   // a step failed; cekim.dat is as it was
  kilityok,     // the folder lock was refused; nothing was written
  saltokunur,   // cekim.dat (or the folder) is read-only; left as it is
  duzenlidegil, // cekim.dat is not a regular file; left as it is
  zatenvar,     // adding a verb that is in the file
  bulunamadi,   // deleting a verb that is not in the file
  dolu,         // the file holds the most records allowed
};

// Adds `text` (at most 19 bytes) at its sorted place / deletes it, working
// from the dictionary as it stands under the lock. No screen output.
sonuc ekle(const char* text);
sonuc sil(const char* text);

}  // namespace dictionary
