// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dosya.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

int gercekac(const char* ad, int bayraklar, int kip) {
  return ::open(ad, bayraklar, static_cast<mode_t>(kip));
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

// A file nobody may write (chmod a-w) counts as read-only even for root, who
// could write it anyway: the user made it so to keep it.
bool saltokunurmu(const char* ad, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || dosya.erisim(ad, W_OK) != 0;
}

// Writes `veri` to `gecici` and renames it over `ad`; the folder open as
// `klasor` is flushed last. `st` is the old file's status, when it existed.
degisim yerinekoy(const char* ad, const char* gecici, std::string_view veri, int klasor,
                  const struct stat* st) {
  if (dosya.sil(gecici) != 0 && errno != ENOENT) return degisim::eskisi;
  const int fd = dosya.ac(gecici, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0)
    return errno == EACCES || errno == EROFS || errno == EPERM ? degisim::saltokunur : degisim::eskisi;
  if (st != nullptr) dosya.izin(fd, st->st_mode & 07777);  // the user's bits stay
  bool iyi = tamyaz(fd, veri) && dosya.esitle(fd) == 0;
  iyi = dosya.kapat(fd) == 0 && iyi;
  if (!iyi || dosya.adlandir(gecici, ad) != 0) {
    dosya.sil(gecici);
    return degisim::eskisi;
  }
  // The rename itself reaches the disk with the folder; if only that flush
  // fails, the new file is in place all the same.
  return dosya.esitle(klasor) == 0 ? degisim::yenisi : degisim::klasoresitlenmedi;
}

int gercekkoruyarakadlandir(const char* eski, const char* yeni) {
  return ::renameat2(AT_FDCWD, eski, AT_FDCWD, yeni, RENAME_NOREPLACE);
}

}  // namespace

dosyaislemleri gercekislemler() {
  return {gercekac, ::read,  ::write, ::fsync, ::close, ::rename, ::unlink, ::fstat,
          ::fchmod, ::access, ::flock, ::link,  gercekkoruyarakadlandir, ::mkdir};
}

dosyaislemleri dosya = gercekislemler();

klasorkilidi::klasorkilidi() : fd_(dosya.ac(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0)) {
  if (fd_ < 0) return;
  int r = 0;
  while ((r = dosya.kilitle(fd_, LOCK_EX)) != 0 && errno == EINTR) {
  }
  alindi_ = r == 0;
}

klasorkilidi::~klasorkilidi() {
  if (fd_ >= 0) dosya.kapat(fd_);  // closing gives the lock back
}

acilis okumakicinac(const char* ad, int& fd) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer for ever.
  fd = dosya.ac(ad, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) return errno == ENOENT ? acilis::yok : acilis::hata;
  struct stat st {};
  const bool bilindi = dosya.bilgi(fd, &st) == 0;
  if (!bilindi || !S_ISREG(st.st_mode)) {
    dosya.kapat(fd);
    fd = -1;
    return bilindi ? acilis::duzenlidegil : acilis::hata;
  }
  return acilis::acildi;
}

bool hepsinioku(int fd, std::string& icerik, std::size_t enfazla) {
  icerik.clear();
  char parca[4096];
  while (icerik.size() < enfazla) {
    const std::size_t istenen = std::min(sizeof parca, enfazla - icerik.size());
    const ssize_t r = dosya.oku(fd, parca, istenen);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) break;
    icerik.append(parca, static_cast<std::size_t>(r));
  }
  return true;
}

namespace {

// Reads `ad` whole into `icerik` with its status in `st`: degismedi when read
// or missing (`m` says which), else why not.
degisim durumlaoku(const char* ad, std::size_t enfazla, std::string& icerik, mevcut& m, struct stat& st) {
  icerik.clear();
  m = {false, 0};
  int fd = -1;
  switch (okumakicinac(ad, fd)) {
    case acilis::yok:
      return degisim::degismedi;
    case acilis::duzenlidegil:
      return degisim::duzenlidegil;
    case acilis::hata:
      return errno == EACCES ? degisim::saltokunur : degisim::eskisi;
    case acilis::acildi:
      break;
  }
  const bool iyi = dosya.bilgi(fd, &st) == 0 && hepsinioku(fd, icerik, enfazla);
  dosya.kapat(fd);
  if (!iyi) return degisim::eskisi;
  m = {true, st.st_size};
  return degisim::degismedi;
}

}  // namespace

degisim degistir(const char* ad, const char* gecici, std::size_t enfazla,
                 const degistirici& degisiklik) {
  const klasorkilidi kilit;
  if (!kilit.alindi()) return degisim::kilityok;
  std::string icerik;
  mevcut m{};
  struct stat st {};
  const degisim okuma = durumlaoku(ad, enfazla, icerik, m, st);
  if (okuma != degisim::degismedi) return okuma;
  switch (degisiklik(icerik, m)) {
    case karar::birak:
      return degisim::degismedi;
    case karar::bozuk:
      return degisim::bozuk;
    case karar::yaz:
      break;
  }
  // Checked before anything is written: rename would replace a read-only
  // file as readily as any other.
  if (m.vardi && saltokunurmu(ad, st)) return degisim::saltokunur;
  return yerinekoy(ad, gecici, icerik, kilit.fd(), m.vardi ? &st : nullptr);
}

degisim dosyaoku(const char* ad, std::size_t enfazla, std::string& icerik, bool& vardi) {
  mevcut m{};
  struct stat st {};
  const degisim d = durumlaoku(ad, enfazla, icerik, m, st);
  vardi = m.vardi;
  return d;
}

}  // namespace platform
