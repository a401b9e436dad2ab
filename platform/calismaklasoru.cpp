// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/calismaklasoru.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool verilmis(const char* s) { return s != nullptr && *s != '\0'; }

std::string hata(std::string_view ne, const std::string& yol, int e) {
  std::string s(ne);
  s += ' ';
  s += yol;
  s += " : ";
  s += std::strerror(e);
  return s;
}

bool klasormu(const std::string& yol) {
  struct stat st {};
  return ::stat(yol.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p, each missing parent in turn.
hazirlik yap(const std::string& klasor, std::string& neden) {
  for (std::size_t i = 1; i <= klasor.size(); ++i) {
    if (i < klasor.size() && klasor[i] != '/') continue;
    const std::string ara = klasor.substr(0, i);
    if (::mkdir(ara.c_str(), 0755) == 0 || errno == EEXIST) {
      if (klasormu(ara)) continue;
      neden = hata("ce n'est pas un dossier :", ara, ENOTDIR);
      return hazirlik::klasordegil;
    }
    neden = hata("impossible de créer le dossier", ara, errno);
    return hazirlik::yapilamadi;
  }
  return hazirlik::hazir;
}

bool tamyaz(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t r = ::write(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

// One copy on its way: written under its temporary name, not yet in place.
struct kopya {
  std::string gecici;
  std::string hedef;
  int fd;
};

// Writes `kaynak` to a new `gecici` and starts its way to the disk; the open
// file, or -1 (and no `gecici`) on failure.
int yaz(const std::string& kaynak, const std::string& gecici, int& hatano) {
  const int in = ::open(kaynak.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    hatano = errno;
    return -1;
  }
  ::unlink(gecici.c_str());  // a copy cut off by an earlier run
  int out = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (out < 0) hatano = errno;
  char tampon[1 << 16];
  while (out >= 0) {
    const ssize_t r = ::read(in, tampon, sizeof tampon);
    if (r < 0 && errno == EINTR) continue;
    if (r == 0) break;
    if (r < 0 || !tamyaz(out, tampon, static_cast<std::size_t>(r))) {
      hatano = errno;
      ::close(out);
      ::unlink(gecici.c_str());
      out = -1;
    }
  }
  ::close(in);
  // Every copy is on its way before the first is waited for: the flushes
  // that follow then share one journal commit instead of one each.
  if (out >= 0) ::sync_file_range(out, 0, 0, SYNC_FILE_RANGE_WRITE);
  return out;
}

// Flushes the copy and gives it its own name; `gecici` is gone afterwards.
bool yerlestir(const kopya& k, int& hatano) {
  bool iyi = ::fsync(k.fd) == 0;
  if (!iyi) hatano = errno;
  if (::close(k.fd) != 0 && iyi) {
    iyi = false;
    hatano = errno;
  }
  // link() never replaces: if the learner's file appeared meanwhile, it stays.
  if (iyi && ::link(k.gecici.c_str(), k.hedef.c_str()) != 0 && errno != EEXIST) {
    // A file system without hard links: a rename that will not replace.
    if (::renameat2(AT_FDCWD, k.gecici.c_str(), AT_FDCWD, k.hedef.c_str(), RENAME_NOREPLACE) != 0 &&
        errno != EEXIST) {
      iyi = false;
      hatano = errno;
    }
  }
  ::unlink(k.gecici.c_str());
  return iyi;
}

}  // namespace

std::string calismaklasoru(const klasorsecimi& secim) {
  if (verilmis(secim.dossier)) return secim.dossier;
  if (verilmis(secim.conjugaison_home)) return secim.conjugaison_home;
  if (verilmis(secim.xdg_data_home) && secim.xdg_data_home[0] == '/')
    return std::string(secim.xdg_data_home) + "/conjugaison";
  if (verilmis(secim.home)) return std::string(secim.home) + "/.local/share/conjugaison";
  return {};
}

std::string paylasilanveri() {
  char yol[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", yol, sizeof yol - 1);
  if (n <= 0) return {};
  std::string klasor(yol, static_cast<std::size_t>(n));
  klasor.erase(klasor.rfind('/') + 1);
  for (const std::string& aday : {klasor + "share/conjugaison", klasor + CONJ_VERI_GORELI}) {
    if (klasormu(aday)) return aday;
  }
  return {};
}

hazirlik klasoruhazirla(const std::string& klasor, const std::string& veri, std::string& neden) {
  if (klasor.empty()) {
    neden = "aucun dossier de travail : ni --dossier, ni CONJUGAISON_HOME, ni HOME";
    return hazirlik::yapilamadi;
  }
  if (const hazirlik h = yap(klasor, neden); h != hazirlik::hazir) return h;
  if (veri.empty()) return hazirlik::hazir;
  DIR* d = ::opendir(veri.c_str());
  if (d == nullptr) {
    neden = hata("impossible de lire les données", veri, errno);
    return hazirlik::kopyalanamadi;
  }
  std::vector<kopya> kopyalar;
  int hatano = 0;
  std::string hatali;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.') continue;
    const std::string kaynak = veri + "/" + e->d_name;
    std::string hedef = klasor + "/" + e->d_name;
    struct stat st {};
    if (::stat(kaynak.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::lstat(hedef.c_str(), &st) == 0 || errno != ENOENT) continue;  // the learner's
    std::string gecici = klasor + "/." + e->d_name + ".kopya";
    const int fd = yaz(kaynak, gecici, hatano);
    if (fd < 0) {
      hatali = hedef;
      break;
    }
    kopyalar.push_back({std::move(gecici), std::move(hedef), fd});
  }
  ::closedir(d);
  for (const kopya& k : kopyalar) {
    if (!hatali.empty()) {  // after a failure no copy takes its place
      ::close(k.fd);
      ::unlink(k.gecici.c_str());
    } else if (!yerlestir(k, hatano)) {
      hatali = k.hedef;
    }
  }
  if (hatali.empty()) return hazirlik::hazir;
  neden = hata("impossible de copier", hatali, hatano);
  return hazirlik::kopyalanamadi;
}

}  // namespace platform
