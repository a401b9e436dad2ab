// Files the user must never lose (the verb dictionary, the champions table):
// a new content is written beside the file, flushed to the disk and renamed
// over it in one step, so that a crash, a kill or a full disk leaves either
// the old file or the new one, never a mix. An exclusive lock on the working
// folder keeps two tutors running in the same folder from losing each
// other's changes.
#pragma once

#include <cstddef>
#include <string_view>

#include <sys/types.h>

namespace platform {

// The file steps of a replacement. Tests replace them to make each step fail.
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

// An exclusive lock on the current folder for the lifetime of the object.
// Hold it from reading a file to writing it back, never while a key is
// awaited.
class klasorkilidi {
 public:
  klasorkilidi();
  ~klasorkilidi();
  klasorkilidi(const klasorkilidi&) = delete;
  klasorkilidi& operator=(const klasorkilidi&) = delete;
  // The folder, open; -1 when it could not be opened (and so not locked).
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Makes `veri` the content of `ad` in the folder open as `klasor`: written to
// `gecici` (a leftover there, or a link planted under that name, is removed,
// never written through), flushed, renamed over `ad`, and the folder flushed.
// The file keeps the permission bits `ad` had (a new one gets 0644 less the
// umask). False when a step failed: `gecici` is then
// gone and `ad` is as it was, unless only the last step, the folder flush,
// failed (the new content already stands).
bool yerinekoy(const char* ad, const char* gecici, std::string_view veri, int klasor);

}  // namespace platform
