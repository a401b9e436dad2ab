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

// Shipped data in veri/: two files and a subfolder that is not copied.
struct kurulum {
  testsupport::calismaklasoru tmp;
  fs::path veri = tmp.yol() / "veri";
  kurulum() {
    fs::create_directories(veri / "alt");
    yaz(veri / "cekim.dat", "verbes");
    yaz(veri / "genel.hlp", "aide");
  }
};

TEST(CalismaKlasoru, MadeWithItsParentsAndFilledOnFirstUse) {
  kurulum k;
  const fs::path klasor = k.tmp.yol() / "a" / "b" / "conjugaison";
  std::string neden;
  ASSERT_EQ(platform::klasoruhazirla(klasor.string(), k.veri.string(), neden), hazirlik::hazir) << neden;
  EXPECT_EQ(oku(klasor / "cekim.dat"), "verbes");
  EXPECT_EQ(oku(klasor / "genel.hlp"), "aide");
  EXPECT_FALSE(fs::exists(klasor / "alt"));
  // Nothing but the shipped files: no temporary copy left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(klasor), fs::directory_iterator{}), 2);
}

TEST(CalismaKlasoru, TheLearnersFilesStayAndOnlyMissingOnesComeBack) {
  kurulum k;
  const fs::path klasor = k.tmp.yol() / "c";
  fs::create_directories(klasor);
  yaz(klasor / "cekim.dat", "mes verbes");
  yaz(klasor / ".genel.hlp.kopya", "cut off");  // left by a run killed mid-copy
  fs::create_symlink("nulle-part", klasor / "champs.dat");
  std::string neden;
  ASSERT_EQ(platform::klasoruhazirla(klasor.string(), k.veri.string(), neden), hazirlik::hazir) << neden;
  EXPECT_EQ(oku(klasor / "cekim.dat"), "mes verbes");
  EXPECT_EQ(oku(klasor / "genel.hlp"), "aide");
  EXPECT_FALSE(fs::exists(klasor / ".genel.hlp.kopya"));
  EXPECT_TRUE(fs::is_symlink(klasor / "champs.dat"));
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
