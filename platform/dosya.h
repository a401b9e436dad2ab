// SPDX-License-Identifier: GPL-3.0-or-later
// Files the user must never lose (the verb dictionary, the champions table,
// the learner's record): a new content is written beside the file, flushed
// to the disk and renamed over it in one step, so that a crash, a kill or a
// full disk leaves either the old file or the new one, never a mix. An
// exclusive lock on the working folder keeps two tutors running in the same
// folder from losing each other's changes; where the lock cannot be taken,
// nothing is written. A file the user made read-only, or a name that is not
// a regular file (a folder, a FIFO, a link that leads nowhere), is left as
// it is. A symbolic link is written through: the file it leads to is
// replaced, in its own folder, under the same guarantees, and the link stays.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// Every operating-system call of this layer. Tests replace them to make each
// step fail.
struct dosyaislemleri {
  int (*ac)(const char* ad, int bayraklar, int kip);             // open
  ssize_t (*oku)(int fd, void* tampon, std::size_t boy);          // read
  ssize_t (*yaz)(int fd, const void* veri, std::size_t boy);      // write
  int (*esitle)(int fd);                                          // fsync
  int (*kapat)(int fd);                                           // close
  int (*adlandir)(const char* eski, const char* yeni);            // rename
  int (*sil)(const char* ad);                                     // unlink
  int (*bilgi)(int fd, struct stat* st);                          // fstat
  int (*izin)(int fd, mode_t kip);                                // fchmod
  int (*erisim)(const char* ad, int kip);                         // access
  int (*kilitle)(int fd, int islem);                              // flock
  int (*baglantibilgi)(const char* ad, struct stat* st);          // lstat
  char* (*gercekyol)(const char* ad, char* tampon);               // realpath
  int (*bagla)(const char* eski, const char* yeni);               // link
  int (*koruyarakadlandir)(const char* eski, const char* yeni);   // rename, never over a file
  int (*klasoryap)(const char* ad, mode_t kip);                   // mkdir
  ssize_t (*konumoku)(int fd, void* tampon, std::size_t boy, off_t konum);  // pread
};
// The real calls.
dosyaislemleri gercekislemler();
// The calls in use.
extern dosyaislemleri dosya;

// An exclusive lock on a folder (the current one by default) for the
// lifetime of the object. Hold it from reading a file to writing it back,
// never while a key is awaited.
class klasorkilidi {
 public:
  explicit klasorkilidi(const char* klasor = ".");
  ~klasorkilidi();
  klasorkilidi(const klasorkilidi&) = delete;
  klasorkilidi& operator=(const klasorkilidi&) = delete;
  // The folder, open; -1 when it could not be opened.
  int fd() const { return fd_; }
  // Whether the lock is held (a network folder may refuse it).
  bool alindi() const { return alindi_; }

 private:
  int fd_;
  bool alindi_ = false;
};

// Opening a file for reading.
enum class acilis {
  acildi,        // open, a regular file
  yok,           // there is no such file
  duzenlidegil,  // a folder, a FIFO, a device, a link to nothing: not opened
  hata,          // any other failure
};
// Opens `ad` for reading without ever waiting on a FIFO; the descriptor is
// -1 unless the result is acildi.
acilis okumakicinac(const char* ad, int& fd);

// Reads up to `enfazla` bytes from the start of `fd` into `icerik`; false
// when a read fails.
bool hepsinioku(int fd, std::string& icerik, std::size_t enfazla);

// The result of a change made through degistir.
enum class degisim {
  degismedi,       // the change asked for no write: the file is as it was
  eskisi,          // a step failed: the old file stands, untouched
  yenisi,          // the new content is in place and on the disk
  klasoresitlenmedi,  // in place, only the folder's flush failed: the change is made
  kilityok,        // the folder lock could not be taken: nothing was read or written
  saltokunur,      // the file or the folder may not be written: left as it is
  okunamaz,        // the file may not be read by this user: left as it is
  duzenlidegil,    // not a regular file (or a link to nothing): left as it is
  bozuk,           // the change could not make sense of the content: left as it is
};
// Whether the new content stands.
constexpr bool yapildi(degisim d) { return d == degisim::yenisi || d == degisim::klasoresitlenmedi; }

// What the change was given: whether the file existed and its whole size.
struct mevcut {
  bool vardi;
  off_t boy;
};
// What the change decided.
enum class karar {
  yaz,    // write the content as it now stands
  birak,  // nothing to change: leave the file as it is
  bozuk,  // the content is damaged: leave it for the user to mend
};
// The change: edits the content in place and says what to do with it.
using degistirici = std::function<karar(std::string& icerik, const mevcut& m)>;

// Lock, read, change, replace: under the folder lock, reads `ad` (at most
// `enfazla` bytes; a missing file reads empty), lets `degisiklik` change the
// content and makes the result the content of `ad`: written to `gecici` (a
// leftover there, or a link planted under that name, is removed, never
// written through), flushed, renamed over `ad`, and the folder flushed. The
// file keeps the permission bits it had (a new one gets 0644 less the umask);
// when they cannot be given to the new file, nothing changes. Where `ad` is
// a symbolic link, all of this happens to the file it leads to, `gecici`
// and the lock in that file's folder.
degisim degistir(const char* ad, const char* gecici, std::size_t enfazla,
                 const degistirici& degisiklik);

// Reads `ad` (at most `enfazla` bytes) without the lock: a replacement is
// one rename, so a reader never sees half a file. degismedi when read, also
// when there is no such file (`vardi` false, `icerik` empty); otherwise why
// it could not be read (okunamaz for a file this user may not read).
degisim dosyaoku(const char* ad, std::size_t enfazla, std::string& icerik, bool& vardi);

}  // namespace platform
