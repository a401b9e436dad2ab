// Rewriting cekim.dat without ever losing it: the new dictionary is written
// to cekimgec.dat, flushed, and renamed over cekim.dat in one step, under an
// exclusive lock on the working folder so that two tutors in the same folder
// keep each other's changes.
#pragma once

#include <cstddef>

#include <sys/types.h>

namespace dictionary {

inline constexpr const char* kDosya = "cekim.dat";
inline constexpr const char* kGeciciDosya = "cekimgec.dat";
// Records the dictionary screens work with (add and delete refuse above).
inline constexpr int kEnCokKayit = 500;

// The file steps of the rewrite. Tests replace them to make each step fail.
struct dosyaislemleri {
  int (*olustur)(const char* ad, int kip);                      // create a new file, write only
  ssize_t (*yaz)(int fd, const void* veri, std::size_t boy);
  int (*esitle)(int fd);                                          // fsync
  int (*kapat)(int fd);
  int (*adlandir)(const char* eski, const char* yeni);            // rename
};
// The real steps (open, write, fsync, close, rename).
dosyaislemleri gercekislemler();
// The steps in use.
extern dosyaislemleri dosya;

enum class sonuc {
  tamam,        // rewritten
  dosyayok,     // cekim.dat cannot be opened for reading
  diskhatasi,   // a step failed; cekim.dat is as it was
  zatenvar,     // adding a verb that is in the file
  bulunamadi,   // deleting a verb that is not in the file
  dolu,         // the file holds the most records allowed
};

// Adds `text` (at most 19 bytes) at its sorted place / deletes it, working
// from the dictionary as it stands under the lock. No screen output.
sonuc ekle(const char* text);
sonuc sil(const char* text);

}  // namespace dictionary
