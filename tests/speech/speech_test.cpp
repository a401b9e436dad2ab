// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speech.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/cp437.h"

namespace speech {
namespace {

using namespace cp437::literals;

// The voice is part of the machine, not of the build: where its data is
// missing the tests that need it are skipped and say why.
#define SESI_GEREKIR()                                                                        \
  do {                                                                                        \
    if (hazirla() == durum::derlenmedi) GTEST_SKIP() << "built without espeak-ng";            \
    if (hazirla() != durum::hazir) GTEST_SKIP() << "espeak-ng's French voice data is missing"; \
  } while (false)

// What the learner must hear: the silent endings and the liaisons.
TEST(Pronunciation, SilentEndingsAndLiaisonsAsFrenchSaysThem) {
  SESI_GEREKIR();
  struct durum {
    std::string_view form;
    std::string_view ipa;
  };
  const durum durumlar[] = {
      {"ils parlent", "il paʁl"},         // the -ent is silent...
      {"il parle", "il paʁl"},            // ...so the two are heard alike
      {"tu parles", "ty paʁl"},
      {"ils aiment", "ilz ɛm"},           // liaison in z
      {"nous avons", "nuz avɔ̃"},
      {"vous êtes allés"_cp, "vuz ɛtz ale"},
      {"que nous ayons", "kə nuz ɛjɔ̃"},
      {"nous sommes allés"_cp, "nu sɔmz ale"},
      {"j'ai parlé"_cp, "ʒe paʁle"},      // the elided pronoun
  };
  for (const auto& d : durumlar) EXPECT_EQ(ipa(d.form), d.ipa) << cp437::to_utf8(d.form);
  EXPECT_EQ(ipa("ils parlent"), ipa("il parle"));
}

// Root mean square of the samples, 0 for silence.
double rms(const std::vector<std::int16_t>& s) {
  double toplam = 0;
  for (std::int16_t x : s) toplam += static_cast<double>(x) * x;
  return s.empty() ? 0.0 : std::sqrt(toplam / static_cast<double>(s.size()));
}

TEST(Synthesis, ARowGivesSpeechOfAPlausibleLength) {
  SESI_GEREKIR();
  const unsigned hiz = ornekhizi();
  ASSERT_GT(hiz, 8000u);
  const std::vector<std::int16_t> kisa = seslendir("il parle");
  const std::vector<std::int16_t> uzun = seslendir("nous nous sommes souvenus");
  // A few syllables take a few tenths of a second to say.
  EXPECT_GT(kisa.size(), hiz * 2 / 10);
  EXPECT_LT(kisa.size(), hiz * 2);
  EXPECT_GT(uzun.size(), kisa.size() * 3 / 2);
  // Not silence: speech is some thousands in amplitude.
  EXPECT_GT(rms(kisa), 500.0);
  EXPECT_GT(rms(uzun), 500.0);
}

TEST(Synthesis, StopsWhenTheReceiverSaysSo) {
  SESI_GEREKIR();
  const std::size_t tumu = seslendir("que nous nous souvenions").size();
  std::size_t alinan = 0;
  int bloklar = 0;
  EXPECT_FALSE(seslendir("que nous nous souvenions", [&](std::span<const std::int16_t> b) {
    alinan += b.size();
    return ++bloklar < 2;
  }));
  EXPECT_EQ(bloklar, 2);
  EXPECT_LT(alinan, tumu / 2);
}

// espeak-ng is loaded once in a process, so the missing data is seen from a
// fresh one.
TEST(SpeechDeathTest, WithoutItsDataItSaysSoAndWritesNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string bos = (std::filesystem::temp_directory_path() / "conj-espeak-yok").string();
  EXPECT_EXIT(
      {
        std::filesystem::create_directories(bos);
        ::setenv("ESPEAK_DATA_PATH", bos.c_str(), 1);
        const durum d = hazirla();
        const bool sessiz = ipa("il parle").empty() && seslendir("il parle").empty() && ornekhizi() == 0;
        std::exit(d == durum::veriyok && sessiz ? 0 : d == durum::derlenmedi ? 2 : 1);
      },
      [](int status) {
        return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 2);
      },
      "^$");  // nothing on standard error, which is the user's screen
}

}  // namespace
}  // namespace speech
