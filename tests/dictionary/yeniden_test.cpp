// The rewrite of cekim.dat: each file step made to fail in turn, the lock
// between two tutors, the plain insert and delete positions.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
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
using testsupport::sutun;

// Which step fails, and after how many calls of it.
enum class adim { olustur, yaz, kisayaz, esitle, kapat, adlandir, klasoresitle };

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

int sahteolustur(const char* ad, int kip) {
  if (simdi(adim::olustur)) return errno = ENOSPC, -1;
  return platform::gercekislemler().olustur(ad, kip);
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

class Yeniden : public Klasor {
 protected:
  void SetUp() override {
    Klasor::SetUp();
    platform::dosya = {sahteolustur, sahteyaz, sahteesitle, sahtekapat, sahteadlandir};
  }
  void TearDown() override {
    platform::dosya = platform::gercekislemler();
    g_ariza = nullptr;
    Klasor::TearDown();
  }
};

TEST_F(Yeniden, EveryFailingStepLeavesTheOldDictionaryAndTellsTheUser) {
  const std::string eski = kayitlar({"aller", "finir", "venir"}, '~') + "xx";
  const std::string eklenmis = kayitlar({"aller", "finir"}, '~') + kayitlar({"parler"}) +
                               kayitlar({"venir"}, '~');
  const std::string silinmis = kayitlar({"aller", "venir"}, '~');
  struct Durum {
    adim hangi;
    int kacinci;
    bool yenisi;  // only the folder sync comes after the new file is in place
  };
  const std::vector<Durum> durumlar{
      {adim::olustur, 1, false}, {adim::yaz, 1, false},       {adim::kisayaz, 0, false},
      {adim::esitle, 1, false},  {adim::kapat, 1, false},     {adim::adlandir, 1, false},
      {adim::klasoresitle, 1, true},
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
      EXPECT_EQ(icerik(), d.yenisi ? (ekleme ? eklenmis : silinmis) : eski);
      EXPECT_FALSE(var("cekimgec.dat"));
      ASSERT_FALSE(console.waits().empty());
      EXPECT_EQ(sutun(console.waits().back(), 11, "Erreur Dans La Disquette !"), 21);
      EXPECT_TRUE(console.tones().empty()) << "no sound of success";
    }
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
  std::atomic<bool> bitti{false};
  sonuc s{};
  std::thread bu([&] {
    s = ekle("parler");
    bitti = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(bitti) << "rewrote without the lock";
  yaz(kayitlar({"aller", "finir", "venir"}));  // the other tutor's verb
  ::close(baska);
  bu.join();
  EXPECT_EQ(s, sonuc::tamam);
  EXPECT_EQ(icerik(), kayitlar({"aller", "finir", "parler", "venir"}));
}

}  // namespace
}  // namespace dictionary::test
