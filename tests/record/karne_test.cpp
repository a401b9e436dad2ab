// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record: the review schedule, the text file, and the file
// kept safe through kills, damage and two tutors at once.
#include "record/karne.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>

#include "engine/cp437.h"
#include "platform/dosya.h"
#include "support/klasor.h"

namespace record {
namespace {

using namespace cp437::literals;

constexpr int kGun = 20000;  // 2024-10-04
constexpr platform::degisim kOkundu = platform::degisim::degismedi;
constexpr platform::degisim kYazildi = platform::degisim::yenisi;

TEST(Takvim, BoxesMoveUpWhenDueAndFallBackOnAMistake) {
  // Each step: the day of the table, right at the first try or not, and the
  // box and due day that follow.
  struct Adim {
    int gun;
    bool dogru;
    int kutu;
    int vade;
  };
  const Adim adimlar[] = {
      {0, true, 1, 1},     // new and right: back the next day
      {0, true, 1, 1},     // again the same day: not hurried on
      {1, true, 2, 3},     // due and right: up a box, 2 days
      {5, true, 3, 9},     // overdue and right: 4 days from the day it was done
      {9, true, 4, 17},    // 8 days
      {17, true, 5, 33},   // 16 days
      {33, true, 6, 65},   // 32 days
      {65, true, 6, 97},   // the last box stays
      {70, false, 1, 70},  // a mistake: box 1, due again the same day
      {70, true, 1, 71},   // mended later that day: no higher than box 1
      {71, true, 2, 73},   // right the next day: up again
      {72, false, 1, 72},
  };
  satir s{"parler", 1};
  bool yeni = true;
  int dogru = 0;
  for (const Adim& a : adimlar) {
    SCOPED_TRACE(a.gun);
    isle(s, a.dogru, kGun + a.gun, yeni);
    yeni = false;
    dogru += a.dogru;
    EXPECT_EQ(s.kutu, a.kutu);
    EXPECT_EQ(s.vade, kGun + a.vade);
    EXPECT_EQ(s.songun, kGun + a.gun);
  }
  EXPECT_EQ(s.soruldu, 12);
  EXPECT_EQ(s.ilkte, dogru);
  // A new pair answered wrong is due at once.
  satir y{"finir", 2};
  isle(y, false, kGun, true);
  EXPECT_EQ(y.kutu, 1);
  EXPECT_EQ(y.vade, kGun);
}

TEST(Takvim, APairMendedTheDayItWasFailedNeverRanksAboveOneKnownAtOnce) {
  karne k;
  ekle(k, "prendre", 1, true, kGun);   // right at the first try
  ekle(k, "aller", 1, false, kGun);    // wrong...
  ekle(k, "aller", 1, true, kGun);     // ...then right in the review that day
  ASSERT_EQ(k.satirlar.size(), 2u);
  const satir& prendre = k.satirlar[0];
  const satir& aller = k.satirlar[1];
  EXPECT_EQ(prendre.kutu, 1);
  EXPECT_EQ(prendre.vade, kGun + 1);
  EXPECT_EQ(aller.kutu, 1);
  EXPECT_EQ(aller.vade, kGun + 1);
  // A pair known for days and failed today starts again from box 1 too.
  satir s{"venir", 5, 6, 6, kGun - 8, 4, kGun};
  isle(s, false, kGun, false);
  isle(s, true, kGun, false);
  EXPECT_EQ(s.kutu, 1);
  EXPECT_EQ(s.vade, kGun + 1);
}

// The local time zone set for one test, the one before coming back after.
class saatdilimi {
 public:
  explicit saatdilimi(const char* tz) {
    if (const char* e = std::getenv("TZ")) eski_ = e;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~saatdilimi() {
    if (eski_) ::setenv("TZ", eski_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }
  saatdilimi(const saatdilimi&) = delete;
  saatdilimi& operator=(const saatdilimi&) = delete;

 private:
  std::optional<std::string> eski_;
};

TEST(Takvim, DaysFollowTheLocalCalendar) {
  EXPECT_EQ(tarih(0), "1970-01-01");
  EXPECT_EQ(tarih(kGun), "2024-10-04");
  EXPECT_EQ(tarih(11016), "2000-02-29");
  karne k;
  EXPECT_TRUE(coz("conjugaison karne 1\ngun\t2000-02-29\t3\n", k));
  ASSERT_EQ(k.gunler.size(), 1u);
  EXPECT_EQ(k.gunler[0].gun, 11016);
  // The day turns at local midnight, not at midnight UTC: 2024-10-04 04:30
  // UTC is still the 3rd five hours west and already the 4th nine hours
  // east, and 23:59:59 and 00:00:00 local fall on two days.
  const std::int64_t utc = std::int64_t{kGun} * 86400 + 4 * 3600 + 30 * 60;
  {
    const saatdilimi tz("EST5");
    EXPECT_EQ(gun(utc), kGun - 1);
    const std::int64_t geceyarisi = std::int64_t{kGun} * 86400 + 5 * 3600;
    EXPECT_EQ(gun(geceyarisi - 1), kGun - 1);
    EXPECT_EQ(gun(geceyarisi), kGun);
  }
  {
    const saatdilimi tz("JST-9");
    EXPECT_EQ(gun(utc - 5 * 3600), kGun);  // 23:30 UTC the day before
    const std::int64_t geceyarisi = std::int64_t{kGun} * 86400 - 9 * 3600;
    EXPECT_EQ(gun(geceyarisi - 1), kGun - 1);
    EXPECT_EQ(gun(geceyarisi), kGun);
  }
}

TEST(Takvim, WhatIsWrittenIsAlwaysReadBack) {
  // West of UTC the epoch is still 1969 locally, before the first day the
  // record reads; a count at the reader's limit is one table away from it.
  const saatdilimi tz("EST5");
  karne k;
  ekle(k, "parler", 1, true, gun(0));
  ekle(k, "finir", 2, false, 3'000'000);  // far beyond the year 9999
  k.satirlar.push_back({"voir", 3, kEnCokSayi, kEnCokSayi, kGun - 40, 6, kGun});
  ekle(k, "voir", 3, true, kGun);
  for (gunluk& g : k.gunler) g.tablo = kEnCokSayi;
  ekle(k, "voir", 3, true, kGun);
  karne geri;
  ASSERT_TRUE(coz(metin(k), geri)) << metin(k);
  EXPECT_EQ(geri.satirlar[0].songun, 0);
  EXPECT_EQ(geri.satirlar[2].soruldu, kEnCokSayi);
  EXPECT_EQ(geri.satirlar[2].ilkte, kEnCokSayi);
}

TEST(Takvim, DuePairsComeMostOverdueFirstThenTheWeakest) {
  karne k;
  auto koy = [&](const char* fiil, int soruldu, int ilkte, int kutu, int vade) {
    k.satirlar.push_back({fiil, 1, soruldu, ilkte, kGun, kutu, kGun + vade});
  };
  koy("aimer", 4, 4, 3, 2);    // not due
  koy("finir", 4, 3, 2, 0);    // due today, strong
  koy("venir", 4, 1, 1, 0);    // due today, weak
  koy("aller", 2, 2, 2, -3);   // three days overdue
  koy("voir", 5, 0, 1, 1);     // the weakest, not due
  std::vector<std::string> sira;
  for (const satir& s : vadesigelenler(k, kGun)) sira.push_back(s.fiil);
  EXPECT_EQ(sira, (std::vector<std::string>{"aller", "venir", "finir"}));
  sira.clear();
  for (const satir& s : enzayiflar(k, 3)) sira.push_back(s.fiil);
  EXPECT_EQ(sira, (std::vector<std::string>{"voir", "venir", "finir"}));
}

TEST(Metin, RoundTripsInReadableUtf8) {
  karne k;
  ekle(k, "se lever", 1, false, kGun);
  ekle(k, "céder"_cp, 12, true, kGun);
  ekle(k, "se lever", 1, true, kGun + 1);
  const std::string m = metin(k);
  EXPECT_EQ(m,
            "conjugaison karne 1\n"
            "fiil\tse lever\t1\t2\t1\t2024-10-05\t2\t2024-10-07\n"
            "fiil\tcéder\t12\t1\t1\t2024-10-04\t1\t2024-10-05\n"
            "gun\t2024-10-04\t2\n"
            "gun\t2024-10-05\t1\n");
  karne geri;
  ASSERT_TRUE(coz(m, geri));
  EXPECT_EQ(metin(geri), m);
  // Days older than the chart needs are dropped.
  ekle(geri, "aimer", 3, true, kGun + kGunSayisi);
  ASSERT_EQ(geri.gunler.size(), 2u);
  EXPECT_EQ(geri.gunler[0].gun, kGun + 1);
}

TEST(Metin, ARecordMendedInATextEditorReadsAsWritten) {
  karne k;
  ekle(k, "se rendre compte", 5, true, kGun);
  ekle(k, "céder"_cp, 12, false, kGun);
  const std::string m = metin(k);
  std::string bosluklu = m;  // tabs turned into blanks, a few or one
  for (std::size_t i = 0; (i = bosluklu.find('\t', i)) != std::string::npos;) bosluklu.replace(i, 1, i % 2 ? "    " : " ");
  const std::string ornekler[] = {
      "\xEF\xBB\xBF" + m,          // a byte-order mark first
      m.substr(0, m.size() - 1),  // no newline after the last line
      bosluklu,
      "conjugaison karne 1\r\nfiil\tse rendre compte \t5\t1\t1\t2024-10-04\t1\t2024-10-05\r\n"
      "fiil \t céder\t12\t1\t0\t2024-10-04\t1\t2024-10-04\ngun\t2024-10-04\t2",
  };
  for (const std::string& o : ornekler) {
    karne geri;
    int satir = -1;
    EXPECT_TRUE(coz(o, geri, &satir)) << o << " line " << satir;
    EXPECT_EQ(metin(geri), m) << o;
  }
}

TEST(Metin, AnythingElseIsDamagedAndItsFirstBadLineNamed) {
  const std::string iyi = "fiil\taimer\t1\t2\t1\t2024-10-04\t1\t2024-10-05\n";
  struct Durum {
    std::string metin;
    int satir;
  };
  const Durum durumlar[] = {
      {"conjugaison karne 1\n" + iyi + "\n" + iyi + "gun\t2024-10-04\n", 4},  // twice, after a blank line
      {"conjugaison karne 1\n" + iyi + "fiil\tparler\t1\t2\t1\t2024-10\n", 3},  // cut short
      {"\xEF\xBB\xBF" "conjugaison karne 2\n" + iyi, 1},
      {"conjugaison karne 1\n" + iyi + "gun 2024-10-04 3 4\n", 3},
  };
  for (const Durum& d : durumlar) {
    karne k;
    int satir = 0;
    EXPECT_FALSE(coz(d.metin, k, &satir)) << d.metin;
    EXPECT_EQ(satir, d.satir) << d.metin;
  }
  const char* bozuklar[] = {
      "conjugaison karne 2\n",                                             // a later version
      "karne\n",                                                           // another header
      "conjugaison karne 1\nfiil\tparler\t1\t2\t1\t2024-10-04\t1",       // cut short
      "conjugaison karne 1\nfiil\tparler\t13\t2\t1\t2024-10-04\t1\t2024-10-05\n",  // tense 13
      "conjugaison karne 1\nfiil\tparler\t1\t2\t3\t2024-10-04\t1\t2024-10-05\n",   // 3 of 2 right
      "conjugaison karne 1\nfiil\tparler\t1\t2\t1\t2024-10-04\t7\t2024-10-05\n",   // box 7
      "conjugaison karne 1\nfiil\tparler\t1\t2\t1\t2024-02-30\t1\t2024-10-05\n",   // no such day
      "conjugaison karne 1\nfiil\tparler\t1\t2\t1\t2024-10-04\t1\n",              // a field short
      "conjugaison karne 1\nfiil\tpar\xff\t1\t2\t1\t2024-10-04\t1\t2024-10-05\n",  // not UTF-8
      "conjugaison karne 1\nfiil\tparler\t1\t1\t1\t2024-10-04\t1\t2024-10-05\n"
      "fiil\tparler\t1\t1\t1\t2024-10-04\t1\t2024-10-05\n",  // twice
      "conjugaison karne 1\ngun\t2024-10-05\t1\ngun\t2024-10-04\t1\n",  // days out of order
      "conjugaison karne 1\nnot\ta record\n",
  };
  for (const char* b : bozuklar) {
    karne k;
    EXPECT_FALSE(coz(b, k)) << b;
  }
  karne k;
  EXPECT_TRUE(coz("", k)) << "an empty file holds nothing to lose";
  EXPECT_TRUE(coz("conjugaison karne 1\r\n\r\n", k)) << "saved by a DOS editor";
}

// --- the file ---------------------------------------------------------------

class Dosya : public ::testing::Test {
 protected:
  testsupport::calismaklasoru klasor;
  void TearDown() override { platform::dosya = platform::gercekislemler(); }

  static std::string icerik() {
    std::ifstream f(kDosya, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static void yaz(const std::string& s) { std::ofstream(kDosya, std::ios::binary) << s; }
};

TEST_F(Dosya, AMissingRecordIsMadeAndEachTableAdded) {
  karne k;
  EXPECT_EQ(oku(k), kOkundu);
  EXPECT_TRUE(k.satirlar.empty());
  EXPECT_EQ(kaydet("parler", 1, false, kGun), kYazildi);
  EXPECT_EQ(kaydet("parler", 1, true, kGun), kYazildi);
  EXPECT_EQ(kaydet("finir", 2, true, kGun), kYazildi);
  ASSERT_EQ(oku(k), kOkundu);
  ASSERT_EQ(k.satirlar.size(), 2u);
  EXPECT_EQ(k.satirlar[0].soruldu, 2);
  EXPECT_EQ(k.satirlar[0].ilkte, 1);
  EXPECT_EQ(k.gunler.back().tablo, 3);
  EXPECT_FALSE(std::filesystem::exists(kGecici));
}

TEST_F(Dosya, ADamagedRecordIsNeverOverwritten) {
  const std::string bozuk = "conjugaison karne 1\nfiil\tparler\t1\t2\n";
  yaz(bozuk);
  karne k;
  EXPECT_EQ(oku(k), platform::degisim::bozuk);
  EXPECT_EQ(kaydet("parler", 1, true, kGun), platform::degisim::bozuk);
  EXPECT_EQ(icerik(), bozuk);

  std::filesystem::remove(kDosya);
  std::filesystem::create_directory(kDosya);
  EXPECT_EQ(oku(k), platform::degisim::duzenlidegil);
  EXPECT_EQ(kaydet("parler", 1, true, kGun), platform::degisim::duzenlidegil);
  std::filesystem::remove(kDosya);

  ASSERT_EQ(kaydet("parler", 1, true, kGun), kYazildi);
  const std::string once = icerik();
  ::chmod(kDosya, 0444);
  EXPECT_EQ(kaydet("parler", 1, true, kGun), platform::degisim::saltokunur);
  EXPECT_EQ(icerik(), once);
}

// The process dies at each step of a replacement in turn: the record on the
// disk is the old one or the new one, never a mix, and the next run goes on.
TEST_F(Dosya, AKillAtAnyStepLeavesAWholeRecord) {
  struct olum {};
  static int kalan = 0;  // calls before the kill
  static const platform::dosyaislemleri gercek = platform::gercekislemler();
  bool hepsi = false;
  for (int adim = 1; adim < 40 && !hepsi; ++adim) {
    SCOPED_TRACE(adim);
    std::filesystem::remove(kDosya);
    ASSERT_EQ(kaydet("aimer", 1, true, kGun), kYazildi);
    const std::string eski = icerik();
    kalan = adim;
    platform::dosyaislemleri d = gercek;
    // Every call counts down; the one that reaches zero kills the process.
    d.ac = [](const char* a, int b, int k) { if (--kalan == 0) throw olum{}; return gercek.ac(a, b, k); };
    d.oku = [](int f, void* t, std::size_t n) { if (--kalan == 0) throw olum{}; return gercek.oku(f, t, n); };
    d.yaz = [](int f, const void* v, std::size_t n) { if (--kalan == 0) throw olum{}; return gercek.yaz(f, v, n); };
    d.esitle = [](int f) { if (--kalan == 0) throw olum{}; return gercek.esitle(f); };
    d.adlandir = [](const char* a, const char* b) { if (--kalan == 0) throw olum{}; return gercek.adlandir(a, b); };
    d.sil = [](const char* a) { if (--kalan == 0) throw olum{}; return gercek.sil(a); };
    d.izin = [](int f, mode_t m) { if (--kalan == 0) throw olum{}; return gercek.izin(f, m); };
    platform::dosya = d;
    bool oldu = false;
    try {
      kaydet("finir", 2, false, kGun);
    } catch (const olum&) {
      oldu = true;
    }
    platform::dosya = gercek;
    karne k;
    ASSERT_EQ(oku(k), kOkundu);
    if (!oldu) {
      EXPECT_EQ(k.satirlar.size(), 2u);
      EXPECT_GT(adim, 10) << "a replacement makes more calls than that";
      hepsi = true;  // every step has been killed in turn
      continue;
    }
    EXPECT_TRUE(icerik() == eski || k.satirlar.size() == 2u);
    // The next run removes what the dead one left and records.
    EXPECT_EQ(kaydet("venir", 3, true, kGun), kYazildi);
    ASSERT_EQ(oku(k), kOkundu);
    EXPECT_EQ(k.satirlar.back().fiil, "venir");
    EXPECT_FALSE(std::filesystem::exists(kGecici));
  }
  EXPECT_TRUE(hepsi);
}

TEST_F(Dosya, TwoTutorsKeepEachOthersTables) {
  ASSERT_EQ(kaydet("aimer", 1, true, kGun), kYazildi);
  // Another tutor holds the lock while it records its own table.
  const int baska = ::open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(baska, LOCK_EX), 0);
  static std::binary_semaphore kilitistendi{0};
  platform::dosya.kilitle = [](int fd, int islem) {
    kilitistendi.release();
    return ::flock(fd, islem);
  };
  platform::degisim s{};
  std::thread bu([&] { s = kaydet("finir", 2, true, kGun); });
  EXPECT_TRUE(kilitistendi.try_acquire_for(std::chrono::seconds(10))) << "recorded without the lock";
  karne k;
  ASSERT_EQ(oku(k), kOkundu);
  ekle(k, "venir", 3, false, kGun);
  yaz(metin(k));  // the other tutor's table
  ::close(baska);
  bu.join();
  EXPECT_EQ(s, kYazildi);
  ASSERT_EQ(oku(k), kOkundu);
  ASSERT_EQ(k.satirlar.size(), 3u);
  EXPECT_EQ(k.satirlar[1].fiil, "venir");
  EXPECT_EQ(k.satirlar[2].fiil, "finir");

  // A folder that refuses the lock: nothing is written.
  platform::dosya.kilitle = [](int, int) { return errno = ENOLCK, -1; };
  const std::string once = icerik();
  EXPECT_EQ(kaydet("voir", 4, true, kGun), platform::degisim::kilityok);
  EXPECT_EQ(icerik(), once);
}

}  // namespace
}  // namespace record
