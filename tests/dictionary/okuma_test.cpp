// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary's reads under the file layer's fault table: each step of
// every read (open, status, read, close) made to fail in turn, in every
// screen that reads cekim.dat. A failed read is told and never taken for an
// answer, and the file is never changed into anything but what the screen
// was asked for.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "dictionary/klasor.h"
#include "dictionary/sozluk.h"
#include "platform/dosya.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "support/ekran.h"

namespace dictionary::test {
namespace {

namespace key = platform::key;
using testsupport::iceriyor;

// Answers every key prompt "TUS" with Enter, and otherwise types its script;
// past the script, Esc. So a screen reaches its end whatever messages a
// fault adds on the way.
class Klavye : public platform::HeadlessConsole {
 public:
  explicit Klavye(std::string yazi) : yazi_(std::move(yazi)) {}
  std::uint16_t read_key(const platform::TextScreen& ekran) override {
    if (ekran.text(23, 77, 79) == "TUS") {
      press(key::kEnter);
    } else if (i_ < yazi_.size()) {
      const char c = yazi_[i_++];
      press(c == '\n' ? key::kEnter : key::ascii(c));
    } else {
      press(key::kEsc);
    }
    return HeadlessConsole::read_key(ekran);
  }

 private:
  std::string yazi_;
  std::size_t i_ = 0;
};

enum class adim { ac, bilgi, oku, kapat };
constexpr adim kAdimlar[] = {adim::ac, adim::bilgi, adim::oku, adim::kapat};

struct Ariza {
  adim hangi;
  int kacinci;  // the n-th call of that step fails
  int sayac = 0;
};
Ariza* g_ariza = nullptr;

bool simdi(adim a) { return g_ariza != nullptr && g_ariza->hangi == a && ++g_ariza->sayac == g_ariza->kacinci; }

platform::dosyaislemleri arizali() {
  platform::dosyaislemleri d = platform::gercekislemler();
  // Opens for reading only: the rewrite's own steps have their test.
  d.ac = [](const char* ad, int bayraklar, int kip) {
    const bool okuma = (bayraklar & O_ACCMODE) == O_RDONLY && (bayraklar & O_DIRECTORY) == 0;
    if (okuma && simdi(adim::ac)) return errno = EIO, -1;
    return platform::gercekislemler().ac(ad, bayraklar, kip);
  };
  d.bilgi = [](int fd, struct stat* st) {
    if (simdi(adim::bilgi)) return errno = EIO, -1;
    return ::fstat(fd, st);
  };
  d.oku = [](int fd, void* t, std::size_t n) -> ssize_t {
    if (simdi(adim::oku)) return errno = EIO, -1;
    return ::read(fd, t, n);
  };
  d.konumoku = [](int fd, void* t, std::size_t n, off_t k) -> ssize_t {
    if (simdi(adim::oku)) return errno = EIO, -1;
    return ::pread(fd, t, n, k);
  };
  d.kapat = [](int fd) {
    const bool okunan = (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY;
    if (okunan && simdi(adim::kapat)) {
      ::close(fd);
      return errno = EIO, -1;
    }
    return ::close(fd);
  };
  return d;
}

struct Ekran {
  const char* ad;
  std::function<void()> calistir;
  std::string yazi;
};

class Okuma : public Klasor {
 protected:
  void TearDown() override {
    platform::dosya = platform::gercekislemler();
    g_ariza = nullptr;
    Klasor::TearDown();
  }
  // Runs a screen on its own console; the screens shown while it waited.
  static std::vector<platform::TextScreen> calistir(const Ekran& e) {
    Klavye k(e.yazi);
    const platform::Machine m(k);
    e.calistir();
    return k.waits();
  }
};

TEST_F(Okuma, EveryFailingReadIsToldAndTheDictionaryKept) {
  // 30 records: the list has two pages, the search five probes.
  std::vector<std::string> fiiller = siralifiiller(29);
  fiiller.emplace_back("zoo");
  const std::string eski = kayitlar(fiiller, '~');
  const Ekran ekranlar[] = {
      {"voir", voir, ""},
      {"chercher, known", chercher, "v013\n"},
      {"chercher, unknown", chercher, "v0135\n"},
      {"ajouter", ajouter, "v0135\n"},
      {"effacer", effacer, "v013\n"},
  };
  for (const Ekran& e : ekranlar) {
    yaz(eski);
    const std::vector<platform::TextScreen> dogru = calistir(e);
    const std::string beklenen = icerik();
    ASSERT_FALSE(dogru.empty());
    for (const adim a : kAdimlar) {
      int n = 1;
      for (;; ++n) {
        SCOPED_TRACE(std::string(e.ad) + ", step " + std::to_string(static_cast<int>(a)) + ", call " +
                     std::to_string(n));
        yaz(eski);
        Ariza ariza{a, n};
        g_ariza = &ariza;
        platform::dosya = arizali();
        const std::vector<platform::TextScreen> bekleyisler = calistir(e);
        platform::dosya = platform::gercekislemler();
        g_ariza = nullptr;
        if (ariza.sayac < n) break;  // the screen makes fewer such calls: every one has failed
        // The old dictionary or the one asked for, nothing else.
        EXPECT_TRUE(icerik() == eski || icerik() == beklenen);
        // An answer other than the true one only after the failure was told.
        bool soylendi = false;
        for (const auto& s : bekleyisler) soylendi |= iceriyor(s, "Erreur Dans La Disquette !");
        if (!(bekleyisler.back() == dogru.back()) || icerik() != beklenen) {
          EXPECT_TRUE(soylendi);
        }
      }
      EXPECT_GT(n, 1) << e.ad << ": step " << static_cast<int>(a) << " never taken";
    }
  }
}

}  // namespace
}  // namespace dictionary::test
