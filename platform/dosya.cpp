#include "platform/dosya.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

int gercekolustur(const char* ad, int kip) {
  return ::open(ad, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(kip));
}

bool tamyaz(int fd, std::string_view veri) {
  const char* p = veri.data();
  std::size_t kalan = veri.size();
  while (kalan > 0) {
    const ssize_t r = dosya.yaz(fd, p, kalan);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    kalan -= static_cast<std::size_t>(r);
  }
  return true;
}

}  // namespace

dosyaislemleri gercekislemler() { return {gercekolustur, ::write, ::fsync, ::close, ::rename}; }

dosyaislemleri dosya = gercekislemler();

klasorkilidi::klasorkilidi() : fd_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ >= 0)
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

klasorkilidi::~klasorkilidi() {
  if (fd_ >= 0) ::close(fd_);  // closing gives the lock back
}

bool yerinekoy(const char* ad, const char* gecici, std::string_view veri, int klasor) {
  struct stat st {};
  const bool vardi = ::stat(ad, &st) == 0;
  if (::unlink(gecici) != 0 && errno != ENOENT) return false;
  const int fd = dosya.olustur(gecici, 0644);
  if (fd < 0) return false;
  if (vardi) ::fchmod(fd, st.st_mode & 07777);  // the user's bits stay
  bool iyi = tamyaz(fd, veri) && dosya.esitle(fd) == 0;
  iyi = dosya.kapat(fd) == 0 && iyi;
  if (!iyi || dosya.adlandir(gecici, ad) != 0) {
    ::unlink(gecici);
    return false;
  }
  // The rename itself must reach the disk before the change counts as made.
  return klasor >= 0 && dosya.esitle(klasor) == 0;
}

}  // namespace platform
