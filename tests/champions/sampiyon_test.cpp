// SPDX-License-Identifier: GPL-3.0-or-later
#include "champions/sampiyon.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <semaphore>
#include <thread>
#include <vector>

#include "platform/dosya.h"
#include "platform/keys.h"
#include "support/ekran.h"
#include "support/klasor.h"
#include "support/makine.h"
#include "toolkit/yardimci.h"

namespace champions {
namespace {

namespace key = platform::key;
using testsupport::baytlar;
using testsupport::dosyayaz;
using testsupport::iceriyor;
using testsupport::metin;
using testsupport::sutun;

// Each test runs in the working folder held by klasor. SetUp resets the screen so that the
// previous test's drawing does not show in captured screens.
class Sampiyonlar : public testsupport::Makine {
 protected:
  testsupport::calismaklasoru klasor;

  void SetUp() override { toolkit::ekranyeni(); }

  static std::vector<std::uint8_t> dosya() { return baytlar(kDosya); }
  static void yazdosya(const sampiyontablo& t) {
    const auto b = kodla(t);
    dosyayaz(kDosya, {b.begin(), b.end()});
  }
  // A file of the wrong size fails the size check, but only the bytes that exist are copied before
  // decoding, so the test reports the failure instead of reading past the end.
  static sampiyontablo oku() {
    const auto b = dosya();
    EXPECT_EQ(b.size(), static_cast<std::size_t>(kDosyaBoyu));
    std::array<std::uint8_t, kDosyaBoyu> a{};
    std::copy_n(b.begin(), std::min(b.size(), a.size()), a.begin());
    return coz(a);
  }
  static std::vector<int> puanlar(const sampiyontablo& t) {
    std::vector<int> p;
    for (const auto& s : t) p.push_back(s.puan);
    return p;
  }
  static std::string ad(const sampiyon& s) { return s.ad.data(); }

  // The table shown with its first cell at work-area (18, 5): the names at
  // screen column 19 of rows 11, 13, ..., 21.
  static std::string satir(const platform::TextScreen& s, int rank) {
    // Rank r lies on row 9 + 2r (rank 1 on row 11, rank 6 on row 21), across columns 19 to 52.
    return metin(s, 9 + 2 * rank, 19, 52);
  }
  // Whether the last key awaited was under the disk message, and no other
  // key was awaited since the previous call.
  bool hatagosterdi() {
    // This counts awaited screens against the count kept at the last call. It must therefore be
    // called after each step that should show the message, or the next call sees more than one new
    // wait and fails.
    const std::size_t n = console.waits().size();
    const bool yeni = n == bekleme_ + 1;
    bekleme_ = n;
    return yeni && sutun(console.waits().back(), 11, "Erreur Dans La Disquette !") == 21;
  }
  std::size_t bekleme_ = 0;
};

// The only key, Enter, answers the single table screen, after which sampiyonlar returns 0.
TEST_F(Sampiyonlar, AMissingFileIsCreatedWithTheDefaultsAndShown) {
  console.press(key::kEnter);
  EXPECT_EQ(sampiyonlar(18, 5), 0);
  const auto varsayilanlar = kodla(varsayilan());
  EXPECT_EQ(dosya(), std::vector<std::uint8_t>(varsayilanlar.begin(), varsayilanlar.end()));
  EXPECT_FALSE(std::filesystem::exists("champs.tmp"));

  ASSERT_EQ(console.waits().size(), 1u);
  const auto& s = console.waits()[0];
  // Frame from screen column 18, row 6 to column 53, row 22; column lines at 40 and 47.
  EXPECT_EQ(metin(s, 6, 18, 53), "┌" + [] { std::string l; for (int i = 0; i < 34; ++i) l += "─"; return l; }() + "┐");
  EXPECT_EQ(metin(s, 7, 18, 53), "│         LES CHAMPIONS            │");
  EXPECT_EQ(metin(s, 8, 39, 48), "─┬──────┬─");
  EXPECT_EQ(metin(s, 9, 18, 53), "│Noms et Prénoms      │Points│/1000│");
  EXPECT_EQ(metin(s, 10, 40, 40), "┼");
  EXPECT_EQ(metin(s, 22, 18, 53), "└─────────────────────┴──────┴─────┘");
  const char* beklenen[] = {"LE MAITRE            │1000  │1000 ", "XXX YYYYY            │450   │394  ",
                            "XXX YYYYY            │400   │388  ", "XXX YYYYY            │350   │382  ",
                            "XXX YYYYY            │300   │376  ", "XXX YYYYY            │250   │370  "};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(satir(s, r), beklenen[r - 1]) << r;
  // Only the texts take the red colours.
  EXPECT_EQ(s.cell(28, 7).attr, 0x4E);
  EXPECT_EQ(s.cell(19, 9).attr, 0x4E);
  EXPECT_EQ(s.cell(19, 11).attr, 0x4F);
  EXPECT_EQ(s.cell(41, 21).attr, 0x4F);
  EXPECT_EQ(s.cell(28, 11).attr, s.cell(18, 6).attr);
  EXPECT_TRUE(testsupport::tusbekliyor(s));
}

// The default scores are 1000, 450, 400, 350, 300 and 250. A score enters only above the last one,
// and it goes after the equal ones: 250 stays out, while 400 lands after the old 400. sampiyonayaz
// is called even when sampiyonmu says no, and the table must then stay as it was.
TEST_F(Sampiyonlar, ScoresEnterAfterEqualOnesAndTheSixthDropsOut) {
  struct Durum {
    long puan;
    int girer;
    std::vector<int> sonra;
  };
  const Durum durumlar[] = {
      {251, 1, {1000, 450, 400, 350, 300, 251}},
      {250, 0, {1000, 450, 400, 350, 300, 250}},
      {1000, 1, {1000, 1000, 450, 400, 350, 300}},
      {400, 1, {1000, 450, 400, 400, 350, 300}},
      {-5, 0, {1000, 450, 400, 350, 300, 250}},
  };
  for (const Durum& d : durumlar) {
    sampiyonsifirla();
    EXPECT_EQ(sampiyonmu(d.puan), d.girer) << d.puan;
    sampiyonayaz("YENI", d.puan, 777);
    const auto t = oku();
    EXPECT_EQ(puanlar(t), d.sonra) << d.puan;
    if (d.girer) {
      int yeri = 0;
      while (ad(t[static_cast<std::size_t>(yeri)]) != "YENI") ++yeri;
      EXPECT_EQ(t[static_cast<std::size_t>(yeri)].binde, 777);
      if (d.puan == 400) {
        EXPECT_EQ(yeri, 3);
        // 382 and 376 were ranks 3 and 4 with 350 and 300, moved down one place.
        EXPECT_EQ(t[2].binde, 388);  // the older 400 keeps its place
        EXPECT_EQ(t[4].binde, 382);
        EXPECT_EQ(t[5].binde, 376);
      }
    }
  }
  // No key wait means no error message was shown.
  EXPECT_TRUE(console.waits().empty());
}

// Six entries of 24 bytes each: a 20-byte name, then the score and the rating, two bytes each. 11
// ranks between 13 and 10, so it takes index 4, the old index 4 moves to 5, and -1 drops out.
TEST_F(Sampiyonlar, EveryByteValueRoundTripsInExactly144Bytes) {
  // Scores and ratings whose bytes are line ends and the DOS end of file, and
  // names holding them too.
  const std::int16_t puan[] = {30000, 2573, 26, 13, 10, -1};
  const std::int16_t binde[] = {10, 13, 26, 2573, 3338, 6666};
  const char adi[] = {'a', '\n', '\r', '\x1a', static_cast<char>(0xFF), static_cast<char>(0x82), '\0'};
  sampiyontablo t{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    std::memcpy(t[i].ad.data(), adi, sizeof adi);
    t[i].ad[19] = static_cast<char>(0x0A);  // after the terminator: kept as it is
    t[i].puan = puan[i];
    t[i].binde = binde[i];
  }
  yazdosya(t);
  sampiyonayaz("\n\r\x1a", 11, 13);
  const auto b = dosya();
  ASSERT_EQ(b.size(), 144u);
  const auto okunan = oku();
  EXPECT_EQ(puanlar(okunan), (std::vector<int>{30000, 2573, 26, 13, 11, 10}));
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u}) {
    const std::size_t once = i == 5 ? 4 : i;
    EXPECT_EQ(okunan[i].ad, t[once].ad) << i;
    EXPECT_EQ(okunan[i].binde, binde[once]) << i;
  }
  EXPECT_EQ(ad(okunan[4]), "\n\r\x1a");
  EXPECT_EQ(okunan[4].binde, 13);
  // Low byte first: 10 is 0A 00, 2573 is 0D 0A.
  EXPECT_EQ(b[5 * 24 + 20], 0x0A);
  EXPECT_EQ(b[5 * 24 + 21], 0x00);
  EXPECT_EQ(b[1 * 24 + 20], 0x0D);
  EXPECT_EQ(b[1 * 24 + 21], 0x0A);
}

// One byte short, and empty. Each of the three calls waits one key on the disk message, and the
// last of those keys is Del. sampiyonlar passes that key back, the table is never drawn, and the
// file keeps its bytes.
TEST_F(Sampiyonlar, AShortFileIsToldAndLeftAlone) {
  auto b = kodla(varsayilan());
  const std::vector<std::uint8_t> kisa(b.begin(), b.end() - 1);
  for (const auto& icerik : {kisa, std::vector<std::uint8_t>{}}) {
    dosyayaz(kDosya, icerik);
    console.press({key::kEnter, key::kEnter, key::kDel});
    EXPECT_EQ(sampiyonmu(5000), 0);
    EXPECT_TRUE(hatagosterdi());
    sampiyonayaz("A", 5000, 900);
    EXPECT_TRUE(hatagosterdi());
    // The table is not shown and Del is no reset here.
    EXPECT_EQ(sampiyonlar(18, 5), toolkit::kSil);
    EXPECT_TRUE(hatagosterdi());
    EXPECT_EQ(console.keys_left(), 0u);
    EXPECT_FALSE(testsupport::iceriyor(console.waits().back(), "CHAMPIONS"));
    EXPECT_EQ(dosya(), icerik);
  }
}

// Each Del on the table screen resets the file and redraws it: the first screen still shows ALI
// VELI at rank 2, and the next two show the defaults. Esc then leaves with kIptal.
TEST_F(Sampiyonlar, DelResetsTheDefaultsEachTime) {
  sampiyonsifirla();
  sampiyonayaz("ALI VELI", 900, 850);
  console.press({key::kDel, key::kDel, key::kEsc});
  EXPECT_EQ(sampiyonlar(18, 5), toolkit::kIptal);
  ASSERT_EQ(console.waits().size(), 3u);
  EXPECT_EQ(satir(console.waits()[0], 2), "ALI VELI             │900   │850  ");
  for (int i : {1, 2}) EXPECT_EQ(satir(console.waits()[static_cast<std::size_t>(i)], 2), "XXX YYYYY            │450   │394  ");
  const auto v = kodla(varsayilan());
  EXPECT_EQ(dosya(), std::vector<std::uint8_t>(v.begin(), v.end()));
}

// Name byte 19 always holds the terminator, so 20 letters become 19. A score of 600 ranks second,
// after 1000.
TEST_F(Sampiyonlar, ATwentyCharacterNameKeepsNineteenAndTheScore) {
  sampiyonsifirla();
  sampiyonayaz("ABCDEFGHIJKLMNOPQRST", 600, 512);
  const auto t = oku();
  EXPECT_EQ(ad(t[1]), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(t[1].ad[19], '\0');
  EXPECT_EQ(t[1].puan, 600);
  EXPECT_EQ(t[1].binde, 512);
  console.press(key::kEnter);
  sampiyonlar(18, 5);
  EXPECT_EQ(satir(console.waits().back(), 2), "ABCDEFGHIJKLMNOPQRS  │600   │512  ");
}

// 33039 is stored as 32767, which is above 1000, so it takes rank 0 and LE MAITRE moves to rank 1.
// 70000 clamps to the same 32767 and ranks after it, at index 1.
TEST_F(Sampiyonlar, ScoresPast16BitsAreStoredClampedNeverWrapped) {
  sampiyonsifirla();
  EXPECT_EQ(sampiyonmu(33039), 1);
  sampiyonayaz("GRAND", 33039, 1000);
  EXPECT_EQ(oku()[0].puan, 32767);
  EXPECT_EQ(ad(oku()[1]), "LE MAITRE");
  // Kept as 32767, a second such score ranks after the first.
  EXPECT_EQ(sampiyonmu(70000), 1);
  sampiyonayaz("SECOND", 70000, 1000);
  EXPECT_EQ(ad(oku()[1]), "SECOND");
  EXPECT_EQ(kirp(65536 + 10), 32767);
  EXPECT_EQ(kirp(-40000), -32768);
}

// A directory named champs.tmp keeps the temporary file from being made.
TEST_F(Sampiyonlar, AFailedWriteLeavesTheOldTableAndSaysSo) {
  sampiyonsifirla();
  const auto once = dosya();

  // The temporary file cannot be created.
  std::filesystem::create_directory("champs.tmp");
  console.press({key::kEnter, key::kEnter});
  sampiyonayaz("PERDU", 900, 900);
  EXPECT_TRUE(hatagosterdi());
  EXPECT_EQ(dosya(), once);
  std::filesystem::remove("champs.tmp");

  // The disk fills up in the middle of the table: only 100 bytes fit.
  auto eski = std::signal(SIGXFSZ, SIG_IGN);
  rlimit sinir{};
  getrlimit(RLIMIT_FSIZE, &sinir);
  rlimit dar = sinir;
  dar.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &dar), 0);
  sampiyonayaz("PERDU", 900, 900);
  setrlimit(RLIMIT_FSIZE, &sinir);
  std::signal(SIGXFSZ, eski);
  EXPECT_TRUE(hatagosterdi());
  EXPECT_EQ(dosya(), once);
  EXPECT_FALSE(std::filesystem::exists("champs.tmp"));
}

TEST_F(Sampiyonlar, ANameThatIsNoFileOrAReadOnlyTableIsToldAndLeftAlone) {
  for (const bool fifo : {false, true}) {
    // kDosya is made a directory on the first pass and a FIFO on the second. Neither should be
    // opened as the table, replaced or reset.
    fifo ? (void)::mkfifo(kDosya, 0644) : (void)std::filesystem::create_directory(kDosya);
    console.press({key::kEnter, key::kEnter});
    EXPECT_EQ(sampiyonmu(5000), 0);  // a FIFO is never waited on
    EXPECT_TRUE(iceriyor(console.waits().back(), "CHAMPS.DAT N'Est Pas Un Fichier !"));
    sampiyonsifirla();
    EXPECT_EQ(std::filesystem::status(kDosya).type(),
              fifo ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
    std::filesystem::remove(kDosya);
  }
  sampiyonsifirla();
  ::chmod(kDosya, 0444);
  const auto once = dosya();
  console.press({key::kEnter, key::kEnter});
  sampiyonayaz("PERDU", 900, 900);
  EXPECT_EQ(sutun(console.waits().back(), 11, "CHAMPS.DAT Est En Lecture Seule !"), 21);
  sampiyonsifirla();
  EXPECT_EQ(dosya(), once);
}

// The test holds flock on the folder. The hooked kilitle releases the semaphore before calling
// flock, so once the semaphore is taken, the thread is blocked on the lock. The table written
// meanwhile puts OTEKI (700) at rank 1. Closing the descriptor frees the lock, and BU must then
// read that table, not an earlier one, and place 600 after OTEKI.
TEST_F(Sampiyonlar, AnEntryWaitsForAnotherTutorsAndKeepsIt) {
  sampiyonsifirla();
  ::chmod(kDosya, 0600);
  // Another tutor in the same folder holds the lock and enters its result.
  const int kilitli = ::open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(kilitli, LOCK_EX), 0);
  static std::binary_semaphore kilitistendi{0};
  platform::dosya.kilitle = [](int fd, int islem) {
    kilitistendi.release();
    return ::flock(fd, islem);
  };
  std::thread bu([] { sampiyonayaz("BU", 600, 600); });
  // The entry has reached the lock: from here on it may only wait.
  EXPECT_TRUE(kilitistendi.try_acquire_for(std::chrono::seconds(10))) << "entered without the lock";
  sampiyontablo t = varsayilan();
  t[1] = {{'O', 'T', 'E', 'K', 'I'}, 700, 700};
  yazdosya(t);
  ::close(kilitli);
  bu.join();
  // This puts back the real file operations for the tests that follow.
  platform::dosya = platform::gercekislemler();
  const auto son = oku();
  EXPECT_EQ(ad(son[1]), "OTEKI");
  EXPECT_EQ(ad(son[2]), "BU");
  struct stat st {};
  ::stat(kDosya, &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // the user's permissions stay
}

}  // namespace
}  // namespace champions
