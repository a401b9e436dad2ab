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

#include "platform/dosya.h"
#include "platform/eskiyardimlar.h"

namespace platform {

namespace {

// Larger than any help file: at most 19 lines of 78 characters.
constexpr std::size_t kEnBuyukYardim = 1 << 16;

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

bool yardimdosyasi(std::string_view ad) { return ad.ends_with(".hlp"); }

// mkdir -p, each missing parent in turn; what it makes is the learner's
// alone (0700), what stood already is left as it is.
hazirlik yap(const std::string& klasor, std::string& neden) {
  for (std::size_t i = 1; i <= klasor.size(); ++i) {
    if (i < klasor.size() && klasor[i] != '/') continue;
    const std::string ara = klasor.substr(0, i);
    if (dosya.klasoryap(ara.c_str(), 0700) == 0 || errno == EEXIST) {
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
    const ssize_t r = dosya.yaz(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) return errno = EIO, false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

// Copies `kaynak` to `hedef`, which does not exist: written to `gecici`,
// flushed, and only then given its own name, never over a file that appeared
// meanwhile. `gecici` is gone afterwards, whatever happened; on failure
// `hatano` is the error of the step that failed.
bool kopyala(const std::string& kaynak, const std::string& gecici, const std::string& hedef, int& hatano) {
  int in = -1;
  switch (okumakicinac(kaynak.c_str(), in)) {
    case acilis::acildi:
      break;
    case acilis::duzenlidegil:
      hatano = EINVAL;
      return false;
    default:
      hatano = errno;
      return false;
  }
  dosya.sil(gecici.c_str());  // a copy cut off by an earlier run
  const int out = dosya.ac(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  bool iyi = out >= 0;
  if (!iyi) hatano = errno;
  char tampon[1 << 16];
  while (iyi) {
    const ssize_t r = dosya.oku(in, tampon, sizeof tampon);
    if (r < 0 && errno == EINTR) continue;
    if (r == 0) break;
    if (r < 0 || !tamyaz(out, tampon, static_cast<std::size_t>(r))) {
      hatano = errno;
      iyi = false;
    }
  }
  dosya.kapat(in);
  if (iyi && dosya.esitle(out) != 0) {
    hatano = errno;
    iyi = false;
  }
  if (out >= 0 && dosya.kapat(out) != 0 && iyi) {
    hatano = errno;
    iyi = false;
  }
  // link() never replaces: if the learner's file appeared meanwhile, it
  // stays. A file system without hard links takes a rename that will not
  // replace either.
  if (iyi && dosya.bagla(gecici.c_str(), hedef.c_str()) != 0 && errno != EEXIST &&
      dosya.koruyarakadlandir(gecici.c_str(), hedef.c_str()) != 0 && errno != EEXIST) {
    hatano = errno;
    iyi = false;
  }
  if (out >= 0) dosya.sil(gecici.c_str());
  return iyi;
}

// The tutor's old copies of the help files: a help file of the working
// folder that is the shipped one, or one the tutor once shipped and copied,
// is removed; one the learner wrote or changed stays and is shown instead.
void eskikopyalarisil(const std::string& klasor, const std::string& veri, const std::string& ad) {
  const std::string hedef = klasor + "/" + ad;
  std::string bizim;
  std::string onun;
  bool vardi = false;
  if (dosyaoku(hedef.c_str(), kEnBuyukYardim, onun, vardi) != degisim::degismedi || !vardi) return;
  if (eskiyardim(onun) ||
      (dosyaoku((veri + "/" + ad).c_str(), kEnBuyukYardim, bizim, vardi) == degisim::degismedi && vardi &&
       bizim == onun))
    dosya.sil(hedef.c_str());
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
  std::vector<std::string> adlar;
  while (const dirent* e = ::readdir(d))
    if (e->d_name[0] != '.') adlar.emplace_back(e->d_name);
  ::closedir(d);
  for (const std::string& ad : adlar) {
    const std::string kaynak = veri + "/" + ad;
    struct stat st {};
    if (::stat(kaynak.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (yardimdosyasi(ad)) {
      eskikopyalarisil(klasor, veri, ad);
      continue;
    }
    const std::string hedef = klasor + "/" + ad;
    const std::string gecici = klasor + "/." + ad + ".kopya";
    if (dosya.baglantibilgi(hedef.c_str(), &st) == 0 || errno != ENOENT) {  // the learner's
      // A run that died after the copy was in place may have left this.
      if (dosya.baglantibilgi(gecici.c_str(), &st) == 0) dosya.sil(gecici.c_str());
      continue;
    }
    int hatano = 0;
    if (!kopyala(kaynak, gecici, hedef, hatano)) {
      neden = hata("impossible de copier", hedef, hatano);
      return hazirlik::kopyalanamadi;
    }
  }
  return hazirlik::hazir;
}

std::string yardimyolu(const std::string& veri, const char* ad) {
  struct stat st {};
  if (veri.empty() || dosya.baglantibilgi(ad, &st) == 0 || errno != ENOENT) return ad;
  return veri + "/" + ad;
}

}  // namespace platform
