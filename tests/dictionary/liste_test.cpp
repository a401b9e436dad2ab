// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped dictionary: the reviewable list and the file made from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictionary/anlamlar.h"
#include "engine/cp437.h"
#include "engine/engine.h"

namespace {

std::string dosyaicerigi(const char* yol) {
  std::ifstream f(yol, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

std::vector<std::string> listedekiler() {
  std::ifstream f(FIILLER_YOLU);
  std::vector<std::string> v;
  std::string satir;
  while (std::getline(f, satir)) {
    const cp437::Decoded d = cp437::from_utf8(satir);
    EXPECT_EQ(d.status, cp437::DecodeStatus::ok) << satir;
    v.push_back(d.text);
  }
  return v;
}

// The shipped file must be a whole number of 20-byte records; each record is then cut at its first
// zero byte to get the verb it holds.
TEST(SevkedilenSozluk, TheFileHoldsTheListSortedInRecords) {
  const std::string dat = dosyaicerigi(CEKIM_YOLU);
  ASSERT_EQ(dat.size() % 20, 0u);
  std::vector<std::string> kayitlar;
  for (std::size_t i = 0; i < dat.size(); i += 20) {
    const std::string kayit = dat.substr(i, 20);
    // Each record needs a terminator inside its 20 bytes and nothing but zero bytes after it. For
    // example, "aller" fills bytes 0-4, its terminator is byte 5, and bytes 6-19 must all be zero.
    const std::size_t son = kayit.find('\0');
    ASSERT_NE(son, std::string::npos) << "record " << i / 20 << " has no terminator";
    EXPECT_EQ(kayit.find_first_not_of('\0', son), std::string::npos) << "record " << i / 20;
    kayitlar.push_back(kayit.substr(0, son));
  }
  // The list, in the file's order (unsigned bytes): the same verbs.
  EXPECT_EQ(listedekiler(), kayitlar);
  EXPECT_GE(kayitlar.size(), 250u);
  EXPECT_LE(kayitlar.size(), 400u);
  for (std::size_t i = 0; i < kayitlar.size(); ++i) {
    const std::string& f = kayitlar[i];
    EXPECT_FALSE(f.empty());
    // 19 bytes at most leaves room for the terminator inside the 20-byte record.
    EXPECT_LE(f.size(), 19u) << f;
    EXPECT_EQ(f.find(' '), std::string::npos) << f;
    // Pronominal forms are not in the list; they take their meaning from the meanings file only.
    EXPECT_FALSE(f.starts_with("s'")) << f;
    if (i > 0) {
      const std::string& o = kayitlar[i - 1];
      // The comparison is on unsigned bytes, so CP437 accented letters (bytes above 127) sort
      // after every ASCII verb. Because the order must be strictly increasing, a duplicate verb
      // also fails here.
      EXPECT_TRUE(std::lexicographical_compare(o.begin(), o.end(), f.begin(), f.end(), [](char a, char b) {
        return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
      })) << cp437::to_utf8(o) << " before " << cp437::to_utf8(f);
    }
  }
}

TEST(SevkedilenSozluk, EveryVerbHasAConjugationModel) {
  // Every listed verb must get a non-negative result from numbul.
  for (const std::string& f : listedekiler()) EXPECT_GE(engine::numbul(f), 0) << cp437::to_utf8(f);
}

TEST(SevkedilenSozluk, EveryVerbHasItsTurkishMeaningWithinTheBox) {
  for (const std::string& f : listedekiler()) {
    const std::string_view a = dictionary::anlam(f);
    EXPECT_FALSE(a.empty()) << cp437::to_utf8(f);
    EXPECT_LE(a.size(), static_cast<std::size_t>(dictionary::kAnlamBoyu)) << cp437::to_utf8(f);
  }
}

// The meanings file gives shipped verbs only, or their pronominal use; any
// other verb, and a pronominal use without a line of its own, has none.
TEST(SevkedilenSozluk, MeaningsBelongToShippedVerbsOnly) {
  // The list is read once here, and each meanings line is checked against it with a linear find.
  const std::vector<std::string> v = listedekiler();
  auto sevkedilen = [&](const std::string& f) { return std::find(v.begin(), v.end(), f) != v.end(); };
  std::ifstream dosya(ANLAMLAR_YOLU);
  std::string satir;
  int donusluler = 0;
  while (std::getline(dosya, satir)) {
    if (satir.empty() || satir.front() == '#') continue;
    // The verb is the text before the first tab. A line with no tab is taken whole, because substr
    // with npos runs to the end of the line.
    const cp437::Decoded fiil = cp437::from_utf8(satir.substr(0, satir.find('\t')));
    ASSERT_EQ(fiil.status, cp437::DecodeStatus::ok) << satir;
    const std::string& f = fiil.text;
    EXPECT_FALSE(dictionary::anlam(f).empty()) << satir;
    // The pronominal prefix is stripped before looking for the base verb. "se lever" loses 3 bytes
    // and becomes "lever"; "s'asseoir" loses 2 and becomes "asseoir".
    if (f.starts_with("se ") || f.starts_with("s'")) {
      ++donusluler;
      EXPECT_TRUE(sevkedilen(f.substr(f.starts_with("se ") ? 3 : 2))) << satir;
    } else {
      EXPECT_TRUE(sevkedilen(f)) << satir;
    }
  }
  EXPECT_GT(donusluler, 0);
  EXPECT_EQ(dictionary::anlam("lever"), "kaldirmak");
  EXPECT_EQ(dictionary::anlam("se lever"), "kalkmak");
  EXPECT_EQ(dictionary::anlam("s'asseoir"), "oturmak");
  EXPECT_EQ(dictionary::anlam(cp437::from_utf8("être").text), "olmak");
  EXPECT_EQ(dictionary::anlam(cp437::from_utf8("se plaindre").text), cp437::from_utf8("sikâyet etmek").text);
  // Lookup is exact. A longer word, a different case, a trailing space and the empty string all
  // get no meaning. A pronominal use without its own line, such as "se parler", gets none either,
  // even though its base verb is shipped.
  for (const char* yok : {"parlementer", "se parler", "", "Parler", "parler "}) EXPECT_EQ(dictionary::anlam(yok), "") << yok;
}

TEST(SevkedilenSozluk, CoversThePatternsTheTutorTeaches) {
  const std::vector<std::string> v = listedekiler();
  auto var = [&](const char* utf8) {
    const std::string f = cp437::from_utf8(utf8).text;
    return std::find(v.begin(), v.end(), f) != v.end();
  };
  // These UTF-8 spellings are converted to CP437 before the search, so accented verbs match the
  // list's bytes.
  for (const char* f : {"être", "avoir", "aller", "finir", "commencer", "manger", "appeler", "jeter", "acheter",
                        "payer", "envoyer", "préférer", "lever", "connaître", "naître", "falloir", "pleuvoir",
                        "asseoir", "mourir", "venir", "prendre", "vaincre", "résoudre"})
    EXPECT_TRUE(var(f)) << f;
}

}  // namespace
