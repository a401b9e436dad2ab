// SPDX-License-Identifier: GPL-3.0-or-later
// The one transactional file layer: a step that fails is a change that is
// not made, with the error that happened; a link is written through.
#include "platform/dosya.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/klasor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class Dosya : public ::testing::Test {
 protected:
  testsupport::calismaklasoru klasor;
  void TearDown() override { dosya = gercekislemler(); }

  static std::string oku(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static void yaz(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
  // Replaces the content with `yeni`.
  static degisim degistir(const char* ad, const std::string& yeni) {
    return platform::degistir(ad, "f.tmp", 1024, [&](std::string& icerik, const mevcut&) {
      icerik = yeni;
      return karar::yaz;
    });
  }
  static mode_t kip(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
  }
};

TEST_F(Dosya, APermissionThatCannotBeCarriedOverLeavesTheOldFile) {
  yaz("f", "eski");
  ::chmod("f", 0600);
  dosya.izin = [](int, mode_t) { return errno = EPERM, -1; };
  EXPECT_EQ(degistir("f", "yeni"), degisim::eskisi);
  EXPECT_EQ(oku("f"), "eski");
  EXPECT_EQ(kip("f"), 0600u);
  EXPECT_FALSE(fs::exists("f.tmp"));
  dosya = gercekislemler();
  EXPECT_EQ(degistir("f", "yeni"), degisim::yenisi);
  EXPECT_EQ(kip("f"), 0600u);
}

TEST_F(Dosya, TheErrorToldIsTheStepsNotTheClosesAfterIt) {
  yaz("f", "eski");
  // The status of the open file fails; the close that follows succeeds but
  // leaves an errno of its own.
  dosya.bilgi = [](int, struct stat*) { return errno = EIO, -1; };
  dosya.kapat = [](int fd) {
    const int r = ::close(fd);
    errno = EACCES;
    return r;
  };
  EXPECT_EQ(degistir("f", "yeni"), degisim::eskisi);
  std::string icerik;
  bool vardi = false;
  EXPECT_EQ(dosyaoku("f", 1024, icerik, vardi), degisim::eskisi);
  EXPECT_EQ(oku("f"), "eski");
}

TEST_F(Dosya, AFileThisUserMayNotReadIsToldSoNotCalledReadOnly) {
  yaz("f", "eski");
  dosya.ac = [](const char* ad, int bayraklar, int kip) {
    if (std::string(ad) == "f") return errno = EACCES, -1;
    return gercekislemler().ac(ad, bayraklar, kip);
  };
  std::string icerik;
  bool vardi = false;
  EXPECT_EQ(dosyaoku("f", 1024, icerik, vardi), degisim::okunamaz);
  EXPECT_EQ(degistir("f", "yeni"), degisim::okunamaz);
  EXPECT_EQ(oku("f"), "eski");
}

TEST_F(Dosya, ALinkIsWrittenThroughAndStaysALink) {
  // Relative links, one through another, into a folder of their own.
  fs::create_directories("baska/ic");
  yaz("baska/ic/f", "eski");
  ::chmod("baska/ic/f", 0640);
  fs::create_symlink("ic/f", "baska/bag");
  fs::create_symlink("baska/bag", "f");
  EXPECT_EQ(degistir("f", "yeni"), degisim::yenisi);
  EXPECT_TRUE(fs::is_symlink("f"));
  EXPECT_TRUE(fs::is_symlink("baska/bag"));
  EXPECT_EQ(oku("baska/ic/f"), "yeni");
  EXPECT_EQ(kip("baska/ic/f"), 0640u);
  for (const char* gecici : {"f.tmp", "baska/f.tmp", "baska/ic/f.tmp"}) EXPECT_FALSE(fs::exists(gecici)) << gecici;
  // A link that leads nowhere is told, and left as it is.
  fs::remove("baska/ic/f");
  std::string icerik;
  bool vardi = false;
  EXPECT_EQ(dosyaoku("f", 1024, icerik, vardi), degisim::duzenlidegil);
  EXPECT_EQ(degistir("f", "yeni"), degisim::duzenlidegil);
  EXPECT_TRUE(fs::is_symlink("f"));
  EXPECT_FALSE(fs::exists("baska/ic/f"));
  // So does a loop of links.
  fs::remove("baska/bag");
  fs::create_symlink("../f", "baska/bag");
  EXPECT_EQ(degistir("f", "yeni"), degisim::duzenlidegil);
  EXPECT_TRUE(fs::is_symlink("f"));
}

}  // namespace
}  // namespace platform
