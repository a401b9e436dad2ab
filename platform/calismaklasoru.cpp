#include "platform/calismaklasoru.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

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
    neden = hata("impossible de creer le dossier", ara, errno);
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

// Copies `kaynak` to `hedef` unless `hedef` exists, through `gecici`.
bool kopyala(const std::string& kaynak, const std::string& hedef, const std::string& gecici, int& hatano) {
  const int in = ::open(kaynak.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    hatano = errno;
    return false;
  }
  ::unlink(gecici.c_str());  // a copy cut off by an earlier run
  const int out = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (out < 0) {
    hatano = errno;
    ::close(in);
    return false;
  }
  bool iyi = true;
  char tampon[1 << 16];
  for (;;) {
    const ssize_t r = ::read(in, tampon, sizeof tampon);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 || (r > 0 && !tamyaz(out, tampon, static_cast<std::size_t>(r)))) {
      iyi = false;
      break;
    }
    if (r == 0) break;
  }
  iyi = iyi && ::fsync(out) == 0;
  if (!iyi) hatano = errno;
  if (::close(out) != 0 && iyi) {
    iyi = false;
    hatano = errno;
  }
  ::close(in);
  // link() never replaces: if the learner's file appeared meanwhile, it stays.
  if (iyi && ::link(gecici.c_str(), hedef.c_str()) != 0 && errno != EEXIST) {
    // A file system without hard links: a rename that will not replace.
    if (::renameat2(AT_FDCWD, gecici.c_str(), AT_FDCWD, hedef.c_str(), RENAME_NOREPLACE) != 0 &&
        errno != EEXIST) {
      iyi = false;
      hatano = errno;
    }
  }
  ::unlink(gecici.c_str());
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
    neden = hata("impossible de lire les donnees", veri, errno);
    return hazirlik::kopyalanamadi;
  }
  hazirlik sonuc = hazirlik::hazir;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.') continue;
    const std::string kaynak = veri + "/" + e->d_name;
    const std::string hedef = klasor + "/" + e->d_name;
    struct stat st {};
    if (::stat(kaynak.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::lstat(hedef.c_str(), &st) == 0 || errno != ENOENT) continue;  // the learner's
    int hatano = 0;
    if (!kopyala(kaynak, hedef, klasor + "/." + e->d_name + ".kopya", hatano)) {
      neden = hata("impossible de copier", hedef, hatano);
      sonuc = hazirlik::kopyalanamadi;
      break;
    }
  }
  ::closedir(d);
  return sonuc;
}

}  // namespace platform
