// SPDX-License-Identifier: GPL-3.0-or-later
// The rewrite of cekim.dat: each file step made to fail in turn, the lock
// between two tutors, the plain insert and delete positions.
#include <gtest/gtest.h>

#include <optional>
#include <semaphore>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dictionary/dosya.h"
#include "dictionary/klasor.h"
#include "dictionary/sozluk.h"
#include "engine/cp437.h"
#include "platform/dosya.h"
#include "platform/keys.h"
#include "support/ekran.h"

namespace dictionary::test {
namespace {

using namespace cp437::literals;
namespace key = platform::key;
using testsupport::iceriyor;
using testsupport::sutun;

// Which step fails, and after how many calls of it.
enum class adim { kilit, oku, olustur, yaz, kisayaz, esitle, kapat, adlandir, klasoresitle };

struct Ariza {
  adim hangi;
  int kacinci = 1;  // the n-th call of that step fails
  int sayac = 0;
};
Ariza* g_ariza = nullptr;

bool simdi(adim a) {
  if (g_ariza == nullptr || g_ariza->hangi != a) return false;
  return ++g_ariza->sayac == g_ariza->kacinci;
}

int sahteac(const char* ad, int bayraklar, int kip) {
  if ((bayraklar & O_CREAT) != 0 && simdi(adim::olustur)) return errno = ENOSPC, -1;
  return platform::gercekislemler().ac(ad, bayraklar, kip);
}
ssize_t sahteoku(int fd, void* tampon, std::size_t boy) {
  if (simdi(adim::oku)) return errno = EIO, -1;
  return ::read(fd, tampon, boy);
}
ssize_t sahteyaz(int fd, const void* veri, std::size_t boy) {
  if (simdi(adim::yaz)) return errno = ENOSPC, -1;
  // A short write, then the disk is full.
  if (g_ariza != nullptr && g_ariza->hangi == adim::kisayaz) {
    if (++g_ariza->sayac > 1) return errno = ENOSPC, -1;
    return ::write(fd, veri, boy > 7 ? 7 : boy);
  }
  return ::write(fd, veri, boy);
}
int sahteesitle(int fd) {
  // The folder is synced after the rename, the file before: tell them apart.
  const bool klasor = ::fcntl(fd, F_GETFL) >= 0 && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY;
  if (simdi(klasor ? adim::klasoresitle : adim::esitle)) return errno = EIO, -1;
  return ::fsync(fd);
}
int sahtekapat(int fd) {
  if (simdi(adim::kapat)) {
    ::close(fd);  // the descriptor is gone whatever close says
    return errno = EIO, -1;
  }
  return ::close(fd);
}
int sahteadlandir(const char* eski, const char* yeni) {
  if (simdi(adim::adlandir)) return errno = EXDEV, -1;
  return ::rename(eski, yeni);
}
// Released when the lock is asked for (the lock tests wait on it).
std::optional<std::counting_semaphore<1>> kilitbekleniyor;

// A folder on a network share without locks.
int sahtekilitle(int fd, int islem) {
  if (simdi(adim::kilit)) return errno = ENOLCK, -1;
  if (kilitbekleniyor) kilitbekleniyor->release();
  return ::flock(fd, islem);
}

class Yeniden : public Klasor {
 protected:
  void SetUp() override {
    Klasor::SetUp();
    platform::dosyaislemleri d = platform::gercekislemler();
    d.ac = sahteac;
    d.oku = sahteoku;
    d.yaz = sahteyaz;
    d.esitle = sahteesitle;
    d.kapat = sahtekapat;
    d.adlandir = sahteadlandir;
    d.kilitle = sahtekilitle;
    platform::dosya = d;
  }
  void TearDown() override {
    platform::dosya = platform::gercekislemler();
    g_ariza = nullptr;
    kilitbekleniyor.reset();
    Klasor::TearDown();
  }
};

constexpr const char* kDiskHatasi = "Erreur Dans La Disquette !";

TEST_F(Yeniden, EveryFailingStepLeavesTheOldDictionaryAndTellsTheUser) {
  const std::string eski = kayitlar({"aller", "finir", "venir"}, '~') + "xx";
  const std::string eklenmis = kayitlar({"aller", "finir"}, '~') + kayitlar({"parler"}) +
                               kayitlar({"venir"}, '~');
  const std::string silinmis = kayitlar({"aller", "venir"}, '~');
  struct Durum {
    adim hangi;
    int kacinci;
    const char* mesaj;  // none: the change is made
  };
  const std::vector<Durum> durumlar{
      {adim::kilit, 1, "Dossier Sans Verrou : Rien N'Est Écrit !"},
      {adim::oku, 1, kDiskHatasi},
      {adim::olustur, 1, kDiskHatasi},
      {adim::yaz, 1, kDiskHatasi},
      {adim::kisayaz, 0, kDiskHatasi},
      {adim::esitle, 1, kDiskHatasi},
      {adim::kapat, 2, kDiskHatasi},  // the first closes the file read
      {adim::adlandir, 1, kDiskHatasi},
      // Only the folder's flush comes after the new file is in place: the
      // change is made, and the user is not told otherwise.
      {adim::klasoresitle, 1, nullptr},
  };
  for (const bool ekleme : {true, false}) {
    for (const Durum& d : durumlar) {
      SCOPED_TRACE(std::string(ekleme ? "adding" : "deleting") + " step " +
                   std::to_string(static_cast<int>(d.hangi)));
      yaz(eski);
      Ariza ariza{d.hangi, d.kacinci};
      g_ariza = &ariza;
      console = platform::HeadlessConsole{};
      console.type(ekleme ? "parler" : "finir");
      console.press({key::kEnter, key::kEnter});
      ekleme ? ajouter() : effacer();
      g_ariza = nullptr;
      EXPECT_GT(ariza.sayac, 0) << "the step never ran";
      EXPECT_EQ(icerik(), d.mesaj == nullptr ? (ekleme ? eklenmis : silinmis) : eski);
      EXPECT_FALSE(var("cekimgec.dat"));
      ASSERT_FALSE(console.waits().empty());
      if (d.mesaj != nullptr) {
        EXPECT_EQ(sutun(console.waits().back(), 11, d.mesaj), 21);
        EXPECT_TRUE(console.tones().empty()) << "no sound of success";
      } else {
        EXPECT_FALSE(iceriyor(console.waits().back(), kDiskHatasi));
        ASSERT_FALSE(console.tones().empty());
        EXPECT_EQ(console.tones().front().hz, 2000u) << "the good sound";
      }
    }
  }
}

// A read-only dictionary, and a name that is not a file: told, and left as
// they are; a FIFO is never waited on.
TEST_F(Yeniden, AReadOnlyDictionaryOrOneThatIsNoFileIsToldAndLeftAlone) {
  const std::string once = kayitlar({"aller", "venir"});
  yaz(once);
  ::chmod("cekim.dat", 0444);
  for (const bool ekleme : {true, false}) {
    console = platform::HeadlessConsole{};
    console.type(ekleme ? "parler" : "aller");
    console.press({key::kEnter, key::kEnter});
    ekleme ? ajouter() : effacer();
    EXPECT_EQ(icerik(), once);
    EXPECT_EQ(sutun(console.waits().back(), 11, "CEKIM.DAT Est En Lecture Seule !"), 21);
  }
  EXPECT_EQ(ekle("parler"), sonuc::saltokunur);
  std::remove("cekim.dat");

  for (const bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "FIFO" : "folder");
    fifo ? (void)::mkfifo("cekim.dat", 0644) : (void)std::filesystem::create_directory("cekim.dat");
    EXPECT_EQ(ekle("parler"), sonuc::duzenlidegil);
    EXPECT_EQ(sil("aller"), sonuc::duzenlidegil);
    console = platform::HeadlessConsole{};
    console.press({key::kEnter, key::kEnter});
    voir();
    ASSERT_EQ(console.waits().size(), 2u) << "the message on counting, then no list";
    EXPECT_TRUE(iceriyor(console.waits().back(), "CEKIM.DAT N'Est Pas Un Fichier !"));
    EXPECT_FALSE(iceriyor(console.waits().back(), "┌"));
    // Adding and deleting both end on what the name is, not on the verb.
    for (const bool ekleme : {true, false}) {
      console = platform::HeadlessConsole{};
      console.press(key::kEnter);  // the message on counting
      console.type(ekleme ? "parler" : "aller");
      console.press({key::kEnter, key::kEnter});
      ekleme ? ajouter() : effacer();
      EXPECT_EQ(console.keys_left(), 0u);
      EXPECT_TRUE(iceriyor(console.waits().back(), "CEKIM.DAT N'Est Pas Un Fichier !")) << ekleme;
      EXPECT_FALSE(iceriyor(console.waits().back(), "Je Ne Connais Pas Ce Verbe !"));
    }
    std::filesystem::remove("cekim.dat");
  }
}

TEST_F(Yeniden, ALeftoverTemporaryFileIsReplacedAndALinkNeverWrittenThrough) {
  yaz("garbage", "cekimgec.dat");
  yaz(kayitlar({"aller"}));
  EXPECT_EQ(ekle("finir"), sonuc::tamam);
  EXPECT_EQ(icerik(), kayitlar({"aller", "finir"}));
  EXPECT_FALSE(var("cekimgec.dat"));

  yaz("not the dictionary", "baska");
  std::filesystem::create_symlink("baska", "cekimgec.dat");
  EXPECT_EQ(sil("aller"), sonuc::tamam);
  EXPECT_EQ(icerik(), kayitlar({"finir"}));
  EXPECT_EQ(icerik("baska"), "not the dictionary");
}

TEST_F(Yeniden, AFileBeyondTheLimitIsNeverChanged) {
  const std::string once = kayitlar(siralifiiller(600));
  yaz(once);
  EXPECT_EQ(ekle("zz"), sonuc::dolu);
  EXPECT_EQ(sil("v001"), sonuc::dolu);
  EXPECT_EQ(icerik(), once);
}

TEST_F(Yeniden, InsertPositionsIncludeAccentedLettersLast) {
  const std::string etre{"être"_cp};
  const std::string ecrire{"écrire"_cp};
  yaz(kayitlar({"aller", "finir"}));
  for (const std::string& f : {etre, std::string("zozoter"), std::string("abattre"), ecrire, std::string("fin")})
    EXPECT_EQ(ekle(f.c_str()), sonuc::tamam) << f;
  EXPECT_EQ(icerik(), kayitlar({"abattre", "aller", "fin", "finir", "zozoter", ecrire, etre}));
  EXPECT_EQ(ekle("fin"), sonuc::zatenvar);
  EXPECT_EQ(sil("finirs"), sonuc::bulunamadi);
  EXPECT_EQ(sil(etre.c_str()), sonuc::tamam);
  EXPECT_EQ(sil("abattre"), sonuc::tamam);
  EXPECT_EQ(icerik(), kayitlar({"aller", "fin", "finir", "zozoter", ecrire}));
  std::remove("cekim.dat");
  EXPECT_EQ(ekle("aller"), sonuc::dosyayok);
  EXPECT_FALSE(var("cekim.dat"));
}

TEST_F(Yeniden, TheRewriteWaitsForTheLockAndWorksFromTheFileItFinds) {
  yaz(kayitlar({"aller", "venir"}));
  // Another tutor holds the lock while it rewrites the dictionary.
  const int baska = ::open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(baska, LOCK_EX), 0);
  kilitbekleniyor.emplace(0);
  sonuc s{};
  std::thread bu([&] { s = ekle("parler"); });
  // The rewrite has reached the lock: from here on it may only wait.
  const bool geldi = kilitbekleniyor->try_acquire_for(std::chrono::seconds(10));
  EXPECT_TRUE(geldi) << "rewrote without asking for the lock";
  yaz(kayitlar({"aller", "finir", "venir"}));  // the other tutor's verb
  ::close(baska);
  bu.join();
  EXPECT_EQ(s, sonuc::tamam);
  EXPECT_EQ(icerik(), kayitlar({"aller", "finir", "parler", "venir"}));
}

}  // namespace
}  // namespace dictionary::test
