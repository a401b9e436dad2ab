// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dosya.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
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
  // The user's bits stay; a file that would lose them is not put in place.
  bool iyi = st == nullptr || dosya.izin(fd, st->st_mode & 07777) == 0;
  iyi = iyi && tamyaz(fd, veri) && dosya.esitle(fd) == 0;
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
  return {gercekac, ::read,  ::write, ::fsync, ::close, ::rename,  ::unlink,
          ::fstat,  ::fchmod, ::access, ::flock, ::lstat, ::realpath, ::link,
          gercekkoruyarakadlandir, ::mkdir, ::pread};
}

dosyaislemleri dosya = gercekislemler();

klasorkilidi::klasorkilidi(const char* klasor) : fd_(dosya.ac(klasor, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0)) {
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
  if (fd < 0) {
    if (errno == ELOOP) return acilis::duzenlidegil;
    if (errno != ENOENT) return acilis::hata;
    // Missing, unless a link stands under the name and leads nowhere.
    struct stat l {};
    return dosya.baglantibilgi(ad, &l) == 0 && S_ISLNK(l.st_mode) ? acilis::duzenlidegil : acilis::yok;
  }
  struct stat st {};
  const bool bilindi = dosya.bilgi(fd, &st) == 0;
  if (!bilindi || !S_ISREG(st.st_mode)) {
    // The caller reads errno of the step that failed, not of the close.
    const int hata = errno;
    dosya.kapat(fd);
    errno = hata;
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
      return errno == EACCES ? degisim::okunamaz : degisim::eskisi;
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

namespace {

// Where a change of a file is made: the file, its temporary file and its
// folder.
struct yer {
  std::string dosya;
  std::string gecici;
  std::string klasor;
};

// `ad` in the current folder, or, when `ad` is a symbolic link, the file it
// leads to (through any chain of links) in that file's folder.
degisim yerbul(const char* ad, const char* gecici, yer& y) {
  y = {ad, gecici, "."};
  struct stat l {};
  if (dosya.baglantibilgi(ad, &l) != 0 || !S_ISLNK(l.st_mode)) return degisim::degismedi;
  char* hedef = dosya.gercekyol(ad, nullptr);
  if (hedef == nullptr) {
    if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR) return degisim::duzenlidegil;
    return errno == EACCES ? degisim::okunamaz : degisim::eskisi;
  }
  y.dosya = hedef;
  std::free(hedef);
  const std::size_t bolu = y.dosya.rfind('/');
  y.klasor = bolu == 0 ? "/" : y.dosya.substr(0, bolu);
  y.gecici = y.klasor + "/" + gecici;
  return degisim::degismedi;
}

}  // namespace

degisim degistir(const char* ad, const char* gecici, std::size_t enfazla,
                 const degistirici& degisiklik) {
  yer y;
  const degisim bulundu = yerbul(ad, gecici, y);
  if (bulundu != degisim::degismedi) return bulundu;
  const klasorkilidi kilit(y.klasor.c_str());
  if (!kilit.alindi()) return degisim::kilityok;
  std::string icerik;
  mevcut m{};
  struct stat st {};
  const degisim okuma = durumlaoku(y.dosya.c_str(), enfazla, icerik, m, st);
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
  if (m.vardi && saltokunurmu(y.dosya.c_str(), st)) return degisim::saltokunur;
  return yerinekoy(y.dosya.c_str(), y.gecici.c_str(), icerik, kilit.fd(), m.vardi ? &st : nullptr);
}

degisim dosyaoku(const char* ad, std::size_t enfazla, std::string& icerik, bool& vardi) {
  mevcut m{};
  struct stat st {};
  const degisim d = durumlaoku(ad, enfazla, icerik, m, st);
  vardi = m.vardi;
  return d;
}

}  // namespace platform
