// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "help/help.h"
#include "platform/dosya.h"
#include "platform/keys.h"
#include "support/ekran.h"
#include "support/klasor.h"
#include "support/makine.h"
#include "support/satirlar.h"
#include "toolkit/yardimci.h"

namespace help {
namespace {

namespace key = platform::key;
using testsupport::metin;
using testsupport::satirlar;
using testsupport::sutun;

// The viewer runs in a folder of its own, holding only the files a test
// writes there.
class Yardim : public testsupport::Makine {
 protected:
  testsupport::calismaklasoru klasor;

  void SetUp() override { toolkit::ekranyeni(); }

  void yaz(const char* ad, const std::string& icerik) { std::ofstream(ad, std::ios::binary) << icerik; }

  // Runs the viewer on the scripted keys; true when it returned (Esc), false
  // when the keys ran out first.
  bool calistir() {
    try {
      help();
      return true;
    } catch (const platform::EndOfInput&) {
      return false;
    }
  }
  // The file of one topic on screen: the list, Down to it, Enter.
  const platform::TextScreen& goster(int k) {
    for (int i = 0; i < k; ++i) console.press(key::kDown);
    console.press(key::kEnter);
    EXPECT_FALSE(calistir());
    return console.waits().back();
  }

  const platform::TextScreen& bekleme(std::size_t i) const { return console.waits().at(i); }

  // The highlighted topic of a list screen, or -1 (none or more than one).
  static int vurgulu(const platform::TextScreen& s) {
    int bulunan = -1;
    for (int k = 0; k < kKonuSayisi; ++k) {
      if (s.cell(33, 6 + k).attr != 0x4F) continue;
      if (bulunan >= 0) return -1;
      bulunan = k;
    }
    return bulunan;
  }
  static bool liste(const platform::TextScreen& s) { return metin(s, 6, 33, 46) == "Genel Bilgiler"; }
};

TEST_F(Yardim, TheListItsFrameAndFooter) {
  EXPECT_FALSE(calistir());
  const auto& s = bekleme(0);
  EXPECT_EQ(sutun(s, 3, "PROGRAMIN AÇIKLAMASI"), 30);
  EXPECT_EQ(s.cell(2, 3).attr, toolkit::kIslevRengi);
  EXPECT_EQ(metin(s, 5, 32, 48), "╔═══════════════╗");
  EXPECT_EQ(metin(s, 5 + kKonuSayisi + 1, 32, 48), "╚═══════════════╝");
  for (int k = 0; k < kKonuSayisi; ++k) {
    const std::string_view ad = konular[k].ad;  // code page 437: one byte a cell
    EXPECT_EQ(metin(s, 6 + k, 32, 48), "║" + cp437::to_utf8(ad) + std::string(15 - ad.size(), ' ') + "║");
    // Highlighted at its own length only.
    EXPECT_EQ(s.cell(33 + static_cast<int>(ad.size()) - 1, 6 + k).attr, k == 0 ? 0x4F : 0x0F) << cp437::to_utf8(ad);
    EXPECT_EQ(s.cell(33 + static_cast<int>(ad.size()), 6 + k).attr, 0x0F) << cp437::to_utf8(ad);
  }
  EXPECT_EQ(sutun(s, 23, "Ana Seçim Ekranina Dönmek Için  ESC  Tusuna Basiniz"), 14);
  EXPECT_EQ(vurgulu(s), 0);
}

TEST_F(Yardim, UpAndDownWrapAroundAndEscLeavesInWhite) {
  console.press({key::kUp, key::kUp, key::kDown, key::kDown, key::kDown, key::kLeft, key::ascii('x'),
                 key::kEsc, key::kDown});
  EXPECT_TRUE(calistir());
  EXPECT_EQ(console.keys_left(), 1u);  // nothing read after Esc
  std::vector<int> yol;
  for (const auto& s : console.waits()) yol.push_back(vurgulu(s));
  constexpr int son = kKonuSayisi - 1;
  EXPECT_EQ(yol, (std::vector<int>{0, son, son - 1, son, 0, 1, 1, 1}));
  EXPECT_EQ(platform::currentattr(), 0x0F);
}

TEST_F(Yardim, EveryOpeningStartsOnTheFirstTopic) {
  console.press({key::kDown, key::kDown, key::kEsc});
  EXPECT_TRUE(calistir());
  EXPECT_FALSE(calistir());
  EXPECT_EQ(vurgulu(console.waits().back()), 0);
}

TEST_F(Yardim, AFileUnderItsTopicThenAnyKeyBackToTheSameTopic) {
  yaz("conj.hlp", "Birinci satir\nikinci satir\n");
  console.press({key::kDown, key::kDown, key::kDown, key::kEnter, key::kEsc});
  EXPECT_FALSE(calistir());
  const auto& dosya = bekleme(4);
  EXPECT_EQ(sutun(dosya, 3, "PROGRAMIN AÇIKLAMASI"), 30);
  EXPECT_EQ(sutun(dosya, 4, "Conjugaison"), 34);
  EXPECT_EQ(dosya.cell(34, 4).attr, 0x0F);
  EXPECT_EQ(metin(dosya, 5, 2, 79), "Birinci satir" + std::string(65, ' '));
  EXPECT_EQ(metin(dosya, 6, 2, 15), "ikinci satir  ");
  EXPECT_EQ(dosya.cell(2, 5).attr, 0x0F);
  EXPECT_TRUE(testsupport::tusbekliyor(dosya));
  // Esc in a file only closes the file.
  const auto& sonra = console.waits().back();
  ASSERT_EQ(console.waits().size(), 6u);
  EXPECT_TRUE(liste(sonra));
  EXPECT_EQ(vurgulu(sonra), 3);
}

// The shipped help is read where the working folder has no file of the
// topic's name; the learner's own file of that name is shown instead.
TEST_F(Yardim, TheShippedHelpUnlessTheLearnerHasHisOwn) {
  const std::filesystem::path veri = klasor.yol() / "veri";
  std::filesystem::create_directories(veri);
  std::ofstream(veri / "conj.hlp") << "Programla gelen\n";
  yardimklasoru(veri.string());
  for (const bool kendi : {false, true}) {
    if (kendi) yaz("conj.hlp", "Benim notlarim\n");
    console = platform::HeadlessConsole{};
    EXPECT_EQ(metin(goster(3), 5, 2, 16), kendi ? "Benim notlarim " : "Programla gelen");
  }
  yardimklasoru("");
}

TEST_F(Yardim, AMissingFileIsToldAndTheListComesBackOnTheSameTopic) {
  // Missing, then a FIFO in its place: told the same way, never waited on.
  for (const bool fifo : {false, true}) {
    if (fifo) {
      ASSERT_EQ(::mkfifo(konular[kKonuSayisi - 1].dosya, 0644), 0);
    }
    console = platform::HeadlessConsole{};
    console.press({key::kUp, key::kEnter, key::ascii(' ')});
    EXPECT_FALSE(calistir());
    ASSERT_EQ(console.waits().size(), 4u);
    const auto& mesaj = bekleme(2);
    EXPECT_EQ(sutun(mesaj, 18, "Açiklama Dosyalari Diskette Yok!"), 10);
    EXPECT_EQ(metin(mesaj, 3), std::string(80, ' '));  // no title bar
    EXPECT_TRUE(testsupport::tusbekliyor(mesaj));
    EXPECT_EQ(vurgulu(bekleme(3)), kKonuSayisi - 1);
  }
}

// Each step of reading a help file through the file layer (the choice of
// the learner's or the shipped file, open, status, read, close) made to fail
// in turn: the page is the whole file or the viewer's message, never part of
// the file shown as if it were all of it.
enum class adim { bagbilgi, ac, bilgi, oku, kapat };
struct Ariza {
  adim hangi;
  int kacinci;  // the n-th call of that step fails
  int sayac = 0;
};
Ariza* g_ariza = nullptr;
bool simdi(adim a) { return g_ariza != nullptr && g_ariza->hangi == a && ++g_ariza->sayac == g_ariza->kacinci; }

platform::dosyaislemleri arizali() {
  platform::dosyaislemleri d = platform::gercekislemler();
  d.baglantibilgi = [](const char* ad, struct stat* st) {
    if (simdi(adim::bagbilgi)) return errno = EIO, -1;
    return ::lstat(ad, st);
  };
  d.ac = [](const char* ad, int bayraklar, int kip) {
    if (simdi(adim::ac)) return errno = EIO, -1;
    return ::open(ad, bayraklar, static_cast<mode_t>(kip));
  };
  d.bilgi = [](int fd, struct stat* st) {
    if (simdi(adim::bilgi)) return errno = EIO, -1;
    return ::fstat(fd, st);
  };
  d.oku = [](int fd, void* t, std::size_t n) -> ssize_t {
    if (simdi(adim::oku)) return errno = EIO, -1;
    return ::read(fd, t, n);
  };
  d.kapat = [](int fd) {
    if (simdi(adim::kapat)) {
      ::close(fd);
      return errno = EIO, -1;
    }
    return ::close(fd);
  };
  return d;
}

TEST_F(Yardim, EveryFailingReadShowsTheMessageOrTheWholePage) {
  const std::filesystem::path veri = klasor.yol() / "veri";
  std::filesystem::create_directories(veri);
  yardimklasoru(veri.string());
  // A first line longer than one read, so that the rows under it come from
  // a later read.
  std::string sayfa = std::string(5000, 'x') + "\n";
  for (int i = 2; i <= kSatirSayisi; ++i) sayfa += "satir " + std::to_string(i) + "\n";
  for (const bool kendi : {false, true}) {
    std::ofstream(kendi ? klasor.yol() / "genel.hlp" : veri / "genel.hlp", std::ios::binary) << sayfa;
    const auto calis = [&] {
      console = platform::HeadlessConsole{};
      console.press({key::kEnter, key::ascii(' '), key::kEsc});
      EXPECT_TRUE(calistir());
      return console.waits();
    };
    const std::vector<platform::TextScreen> dogru = calis();
    ASSERT_EQ(dogru.size(), 3u);
    ASSERT_EQ(metin(dogru[1], 5 + kSatirSayisi - 1, 2, 10), "satir 19 ");
    for (const adim a : {adim::bagbilgi, adim::ac, adim::bilgi, adim::oku, adim::kapat}) {
      int n = 1;
      for (;; ++n) {
        SCOPED_TRACE("own file " + std::to_string(kendi) + ", step " + std::to_string(static_cast<int>(a)) +
                     ", call " + std::to_string(n));
        Ariza ariza{a, n};
        g_ariza = &ariza;
        platform::dosya = arizali();
        const std::vector<platform::TextScreen> bekleyisler = calis();
        platform::dosya = platform::gercekislemler();
        g_ariza = nullptr;
        if (ariza.sayac < n) break;  // fewer such calls: every one has failed
        ASSERT_EQ(bekleyisler.size(), 3u);
        const auto& s = bekleyisler[1];
        if (!(s == dogru[1])) {
          EXPECT_EQ(sutun(s, 18, "Açiklama Dosyalari Diskette Yok!"), 10);
          EXPECT_FALSE(testsupport::iceriyor(s, "satir"));
        }
        EXPECT_TRUE(liste(bekleyisler[2]));
      }
      EXPECT_GT(n, 1) << "step " << static_cast<int>(a) << " never taken";
    }
  }
  yardimklasoru("");
}

TEST_F(Yardim, AnEmptyFileShowsTheTitlesAndNothingElse) {
  yaz("genel.hlp", "");
  const auto& s = goster(0);
  EXPECT_EQ(sutun(s, 4, "Genel Bilgiler"), 33);
  for (int y = 5; y <= 22; ++y) EXPECT_EQ(metin(s, y, 2, 79), std::string(78, ' ')) << y;
}

TEST_F(Yardim, TextModeReadingDropsCarriageReturnsAndStopsAtCtrlZ) {
  yaz("genel.hlp", "bir\r\nik\ri\r\n\r\nuc\x1A" "gizli\nsatir\n");
  const auto& s = goster(0);
  EXPECT_EQ(metin(s, 5, 2, 6), "bir  ");
  EXPECT_EQ(metin(s, 6, 2, 6), "iki  ");
  EXPECT_EQ(metin(s, 7, 2, 6), "     ");
  EXPECT_EQ(metin(s, 8, 2, 79), "uc" + std::string(76, ' '));
  EXPECT_EQ(metin(s, 9, 2, 79), std::string(78, ' '));
}

TEST_F(Yardim, ControlCharactersAreNotWritten) {
  const char ham[] = "a\tb\x01\x1B[2Jc\x7F\x07 d\n\x0C\x00x\n";
  yaz("genel.hlp", std::string(ham, sizeof ham - 1));
  const auto& s = goster(0);
  EXPECT_EQ(metin(s, 5, 2, 10), "ab[2Jc d ");
  EXPECT_EQ(metin(s, 6, 2, 4), "x  ");
}

TEST_F(Yardim, AFileTooWideOrTooTallStaysInsideTheWorkArea) {
  std::string icerik;
  for (int i = 1; i <= 30; ++i) {
    std::string satir = std::to_string(i) + ":";
    while (satir.size() < 100) satir += static_cast<char>('a' + satir.size() % 26);
    icerik += satir + "\n";
  }
  icerik += std::string(500, 'z');  // a last line without its line end
  yaz("genel.hlp", icerik);
  // The frame of the main screen around the work area.
  machine.screen.set_window(1, 1, 80, 25);
  machine.screen.set_attr(0x0F);
  toolkit::cerceve(1, 2, 80, 24);
  toolkit::ekranyeni();
  const platform::TextScreen once = machine.screen;

  const auto& s = goster(0);
  const auto satir = satirlar(icerik);
  for (int r = 1; r <= 18; ++r) EXPECT_EQ(metin(s, r + 4, 2, 79), satir[r - 1].substr(0, 78)) << r;
  EXPECT_EQ(sutun(s, 3, "PROGRAMIN AÇIKLAMASI"), 30);  // nothing scrolled
  for (int y = 1; y <= 25; ++y)
    for (int x : {1, 80}) EXPECT_EQ(s.cell(x, y), once.cell(x, y)) << x << "," << y;
  for (int y : {1, 2, 24, 25})
    for (int x = 1; x <= 80; ++x) EXPECT_EQ(s.cell(x, y), once.cell(x, y)) << x << "," << y;
  // The last row is the file's 19th line, its end under the key prompt.
  EXPECT_EQ(metin(s, 23, 2, 79), satir[18].substr(0, 75) + "TUS");
}

TEST_F(Yardim, AUtf8FileShowsLikeItsCodePage437Twin) {
  using namespace cp437::literals;
  const std::string utf8 =
      "Fiil çekimi: şu ağaç, ılık İzmir, ŞUBAT, ĞĞ; été, forêt, où, « Œuvre », Ça\r\n"
      "\xEF\xBB\xBF" "ö ü Ö Ü ç Ç é è ê à â î ï ô û ù ’ “”—…\n";
  const std::string cp =
      std::string("Fiil çekimi: su agaç, ilik Izmir, SUBAT, GG; été, forêt, où, « OEuvre », Ça"_cp) + "\n" +
      std::string("ö ü Ö Ü ç Ç é è ê à â î ï ô û ù ' \"\"-..."_cp) + "\n";
  EXPECT_EQ(dosyametni(utf8), cp);
  EXPECT_EQ(dosyametni(cp), cp);

  yaz("genel.hlp", utf8);
  yaz("inerm.hlp", cp);
  console.press({key::kEnter, key::kEnter, key::kDown, key::kEnter});
  EXPECT_FALSE(calistir());
  ASSERT_EQ(console.waits().size(), 5u);
  EXPECT_EQ(metin(bekleme(1), 5, 2, 12), "Fiil çekimi");
  for (int y = 5; y <= 23; ++y) EXPECT_EQ(metin(bekleme(1), y), metin(bekleme(4), y)) << y;

  // A huge file is read in part, never cut inside a UTF-8 sequence.
  std::string dev = "çok büyük\n";
  dev.resize(64 * 1024 - 1, 'a');
  dev += "ş";
  yaz("zaman.hlp", dev + "\n");
  console.press({key::kDown, key::kDown, key::kEnter});
  EXPECT_FALSE(calistir());
  EXPECT_EQ(metin(console.waits().back(), 5, 2, 11), "çok büyük ");

  // Invalid UTF-8 is taken as code page 437 bytes, every byte a character.
  EXPECT_EQ(dosyametni("caf\x82 \xC3"), "caf\x82 \xC3");
}

}  // namespace
}  // namespace help
