// SPDX-License-Identifier: GPL-3.0-or-later
// The working folder: which one is chosen, and how it is made and filled
// without ever touching the learner's files.
#include "platform/calismaklasoru.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/dosya.h"
#include "support/klasor.h"

namespace {

namespace fs = std::filesystem;
using platform::hazirlik;

TEST(CalismaKlasoru, FirstGivenOfOptionHomeVariableXdgAndHome) {
  struct durum {
    platform::klasorsecimi secim;
    const char* beklenen;
  };
  const durum durumlar[] = {
      {{"d", "c", "/x", "/h"}, "d"},
      {{"", "c", "/x", "/h"}, "c"},
      {{nullptr, "", "/x", "/h"}, "/x/conjugaison"},
      {{nullptr, nullptr, "x", "/h"}, "/h/.local/share/conjugaison"},  // a relative XDG path is ignored
      {{nullptr, nullptr, nullptr, "/h"}, "/h/.local/share/conjugaison"},
      {{nullptr, nullptr, nullptr, nullptr}, ""},
  };
  for (const durum& d : durumlar) EXPECT_EQ(platform::calismaklasoru(d.secim), d.beklenen);
}

std::string oku(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

void yaz(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// Shipped data in veri/: the dictionary and another data file, copied; a
// help file, read in place; a subfolder, neither.
struct kurulum {
  testsupport::calismaklasoru tmp;
  fs::path veri = tmp.yol() / "veri";
  kurulum() {
    fs::create_directories(veri / "alt");
    yaz(veri / "cekim.dat", "verbes");
    yaz(veri / "ornek.dat", std::string(100000, 'o'));  // more than one read
    yaz(veri / "genel.hlp", "aide");
  }
};

mode_t kip(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

TEST(CalismaKlasoru, MadeForTheLearnerAloneAndGivenTheDataButTheHelp) {
  kurulum k;
  fs::create_directories(k.tmp.yol() / "a");
  ::chmod((k.tmp.yol() / "a").c_str(), 0750);
  const fs::path klasor = k.tmp.yol() / "a" / "b" / "conjugaison";
  std::string neden;
  ASSERT_EQ(platform::klasoruhazirla(klasor.string(), k.veri.string(), neden), hazirlik::hazir) << neden;
  EXPECT_EQ(oku(klasor / "cekim.dat"), "verbes");
  EXPECT_EQ(oku(klasor / "ornek.dat"), std::string(100000, 'o'));
  EXPECT_FALSE(fs::exists(klasor / "genel.hlp"));
  EXPECT_FALSE(fs::exists(klasor / "alt"));
  // Nothing but the copies: no temporary copy left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(klasor), fs::directory_iterator{}), 2);
  // The folders it made are the learner's alone; the one that stood keeps its mode.
  EXPECT_EQ(kip(klasor), 0700u);
  EXPECT_EQ(kip(k.tmp.yol() / "a" / "b"), 0700u);
  EXPECT_EQ(kip(k.tmp.yol() / "a"), 0750u);
}

TEST(CalismaKlasoru, TheLearnersFilesStayAndOnlyMissingOnesComeBack) {
  kurulum k;
  const fs::path klasor = k.tmp.yol() / "c";
  fs::create_directories(klasor);
  ::chmod(klasor.c_str(), 0755);
  yaz(klasor / "cekim.dat", "mes verbes");
  yaz(klasor / ".ornek.dat.kopya", "cut off");  // left by a run killed mid-copy
  fs::create_symlink("nulle-part", klasor / "champs.dat");
  std::string neden;
  ASSERT_EQ(platform::klasoruhazirla(klasor.string(), k.veri.string(), neden), hazirlik::hazir) << neden;
  EXPECT_EQ(oku(klasor / "cekim.dat"), "mes verbes");
  EXPECT_EQ(oku(klasor / "ornek.dat"), std::string(100000, 'o'));
  EXPECT_FALSE(fs::exists(klasor / ".ornek.dat.kopya"));
  EXPECT_TRUE(fs::is_symlink(klasor / "champs.dat"));
  EXPECT_EQ(kip(klasor), 0755u);
}

// Help files the tutor copied in earlier versions are its own, and go: the
// shipped help then shows. One the learner wrote or changed stays and shows.
TEST(CalismaKlasoru, OldCopiesOfTheHelpGoTheLearnersOwnStay) {
  kurulum k;
  const fs::path klasor = k.tmp.yol() / "d";
  fs::create_directories(klasor);
  // sortie.hlp as an earlier tutor shipped and copied it; today's differs.
  const std::string eski = oku(ESKI_SORTIE);
  ASSERT_EQ(eski.size(), 541u);
  yaz(k.veri / "sortie.hlp", "sortie");
  yaz(k.veri / "zaman.hlp", "zamanlar");
  yaz(k.veri / "conj.hlp", "conjugaison");
  yaz(klasor / "sortie.hlp", eski);
  yaz(klasor / "zaman.hlp", "zamanlar");       // the shipped file as it stands
  yaz(klasor / "conj.hlp", "ma conjugaison");  // the learner's
  yaz(klasor / "kendi.hlp", "mon aide");       // no shipped topic of that name
  std::string neden;
  ASSERT_EQ(platform::klasoruhazirla(klasor.string(), k.veri.string(), neden), hazirlik::hazir) << neden;
  EXPECT_FALSE(fs::exists(klasor / "sortie.hlp"));
  EXPECT_FALSE(fs::exists(klasor / "zaman.hlp"));
  EXPECT_EQ(oku(klasor / "conj.hlp"), "ma conjugaison");
  EXPECT_EQ(oku(klasor / "kendi.hlp"), "mon aide");
  // The viewer's path: the learner's own file, else the shipped one.
  const testsupport::calismaklasoru bos;
  fs::current_path(klasor);
  EXPECT_EQ(platform::yardimyolu(k.veri.string(), "conj.hlp"), "conj.hlp");
  EXPECT_EQ(platform::yardimyolu(k.veri.string(), "zaman.hlp"), (k.veri / "zaman.hlp").string());
  EXPECT_EQ(platform::yardimyolu("", "zaman.hlp"), "zaman.hlp");
}

// Each call of the file layer fails in turn (an error, or the process killed
// there): a file under its own name is always whole, the learner's files are
// untouched, a failure is told, and the next run completes and leaves no
// temporary copy. Run on a fresh folder and on one that holds the learner's
// file and an old copy of the help.
TEST(CalismaKlasoru, EveryStepFailingOrKilledLeavesWholeFiles) {
  struct olum {};
  static int kalan = 0;  // calls before the one that fails
  static bool oldur = false;
  static const platform::dosyaislemleri gercek = platform::gercekislemler();
  // -1 with EIO, or a throw standing for the process's death, at the chosen call.
  static const auto dus = [] {
    if (--kalan != 0) return false;
    if (oldur) throw olum{};
    errno = EIO;
    return true;
  };
  platform::dosyaislemleri d = gercek;
  d.ac = [](const char* a, int b, int k) { return dus() ? -1 : gercek.ac(a, b, k); };
  d.oku = [](int f, void* t, std::size_t n) { return dus() ? ssize_t{-1} : gercek.oku(f, t, n); };
  d.yaz = [](int f, const void* v, std::size_t n) { return dus() ? ssize_t{-1} : gercek.yaz(f, v, n); };
  d.esitle = [](int f) { return dus() ? -1 : gercek.esitle(f); };
  d.kapat = [](int f) {
    const bool hata = dus();
    return gercek.kapat(f) != 0 || hata ? -1 : 0;  // a failed close still frees the descriptor
  };
  d.sil = [](const char* a) { return dus() ? -1 : gercek.sil(a); };
  d.bagla = [](const char* a, const char* b) { return dus() ? -1 : gercek.bagla(a, b); };
  d.koruyarakadlandir = [](const char* a, const char* b) { return dus() ? -1 : gercek.koruyarakadlandir(a, b); };
  d.klasoryap = [](const char* a, mode_t k) { return dus() ? -1 : gercek.klasoryap(a, k); };

  const std::string buyuk(100000, 'o');
  const std::string eski = oku(ESKI_SORTIE);
  for (const bool dolu : {false, true}) {
    for (const bool olumlu : {false, true}) {
      bool hepsi = false;
      for (int adim = 1; adim < 200 && !hepsi; ++adim) {
        SCOPED_TRACE(testing::Message() << (dolu ? "filled folder" : "fresh folder")
                                        << (olumlu ? ", killed" : ", failed") << " at call " << adim);
        kurulum k;
        yaz(k.veri / "sortie.hlp", "sortie");
        const fs::path klasor = k.tmp.yol() / "a" / "conjugaison";
        if (dolu) {
          fs::create_directories(klasor);
          ::chmod(klasor.c_str(), 0755);
          yaz(klasor / "conj.hlp", "ma conjugaison");
          yaz(klasor / "sortie.hlp", eski);
        }
        kalan = adim;
        oldur = olumlu;
        platform::dosya = d;
        std::string neden;
        hazirlik h = hazirlik::yapilamadi;
        bool oldu = false;
        try {
          h = platform::klasoruhazirla(klasor.string(), k.veri.string(), neden);
        } catch (const olum&) {
          oldu = true;
        }
        platform::dosya = gercek;
        hepsi = kalan > 0;  // no call was left to fail: every step has had its turn
        // Ready means whole; a step whose failure matters is told.
        if (h == hazirlik::hazir) {
          EXPECT_EQ(oku(klasor / "cekim.dat"), "verbes");
          EXPECT_EQ(oku(klasor / "ornek.dat"), buyuk);
        } else if (!oldu) {
          EXPECT_NE(neden.find("Input/output error"), std::string::npos) << neden;
        }
        if (fs::exists(klasor / "cekim.dat")) {
          EXPECT_EQ(oku(klasor / "cekim.dat"), "verbes");
        }
        if (fs::exists(klasor / "ornek.dat")) {
          EXPECT_EQ(oku(klasor / "ornek.dat"), buyuk);
        }
        if (dolu) {
          EXPECT_EQ(oku(klasor / "conj.hlp"), "ma conjugaison");
        }
        // The next run makes good whatever was left.
        ASSERT_EQ(platform::klasoruhazirla(klasor.string(), k.veri.string(), neden), hazirlik::hazir) << neden;
        EXPECT_EQ(oku(klasor / "cekim.dat"), "verbes");
        EXPECT_EQ(oku(klasor / "ornek.dat"), buyuk);
        EXPECT_FALSE(fs::exists(klasor / "sortie.hlp"));
        EXPECT_EQ(std::distance(fs::directory_iterator(klasor), fs::directory_iterator{}), dolu ? 3 : 2);
        EXPECT_EQ(kip(klasor), dolu ? 0755u : 0700u);
      }
      EXPECT_TRUE(hepsi);
    }
  }
}

TEST(CalismaKlasoru, FailuresAreToldWithTheirReason) {
  kurulum k;
  yaz(k.tmp.yol() / "fichier", "x");
  std::string neden;
  EXPECT_EQ(platform::klasoruhazirla((k.tmp.yol() / "fichier").string(), k.veri.string(), neden),
            hazirlik::klasordegil);
  EXPECT_NE(neden.find("fichier"), std::string::npos) << neden;
  EXPECT_EQ(platform::klasoruhazirla((k.tmp.yol() / "fichier" / "x").string(), k.veri.string(), neden),
            hazirlik::klasordegil);
  EXPECT_EQ(platform::klasoruhazirla("", k.veri.string(), neden), hazirlik::yapilamadi);
  EXPECT_NE(neden.find("HOME"), std::string::npos) << neden;
  EXPECT_EQ(platform::klasoruhazirla((k.tmp.yol() / std::string(300, 'x')).string(), k.veri.string(), neden),
            hazirlik::yapilamadi);
  EXPECT_EQ(platform::klasoruhazirla((k.tmp.yol() / "d").string(), (k.tmp.yol() / "yok").string(), neden),
            hazirlik::kopyalanamadi);
  EXPECT_NE(neden.find("yok"), std::string::npos) << neden;
  if (::geteuid() != 0) {  // root may write anywhere
    const fs::path kilitli = k.tmp.yol() / "kilitli";
    fs::create_directories(kilitli);
    ::chmod(kilitli.c_str(), 0555);
    EXPECT_EQ(platform::klasoruhazirla((kilitli / "yeni").string(), k.veri.string(), neden),
              hazirlik::yapilamadi);
    EXPECT_EQ(platform::klasoruhazirla(kilitli.string(), k.veri.string(), neden), hazirlik::kopyalanamadi);
    ::chmod(kilitli.c_str(), 0755);
  }
}

TEST(CalismaKlasoru, TheBuildFolderFindsTheSourceData) {
  // The tests run from the build folder, beside its link to data/.
  const std::string veri = platform::paylasilanveri();
  ASSERT_FALSE(veri.empty());
  EXPECT_TRUE(fs::exists(fs::path(veri) / "cekim.dat"));
  EXPECT_TRUE(fs::exists(fs::path(veri) / "genel.hlp"));
}

}  // namespace
