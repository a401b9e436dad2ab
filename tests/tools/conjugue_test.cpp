// SPDX-License-Identifier: GPL-3.0-or-later
// conjugue on the command line: output, streaming format and errors.
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct calisma {
  std::string cikti;
  std::string hata;
  int durum;
};

std::string tirnakla(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string oku(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// Runs conjugue with `argumanlar`, feeding `girdi` on standard input.
calisma calistir(const std::vector<std::string>& argumanlar, const std::string& girdi = "") {
  std::string ad = "conjugue_test_";
  ad += std::to_string(::getpid());
  const auto dizin = std::filesystem::temp_directory_path() / ad;
  std::filesystem::create_directories(dizin);
  { std::ofstream(dizin / "girdi", std::ios::binary) << girdi; }
  std::string komut = tirnakla(CONJUGUE_YOLU);
  for (const auto& a : argumanlar) {
    komut += ' ';
    komut += tirnakla(a);
  }
  komut += " < ";
  komut += tirnakla((dizin / "girdi").string());
  komut += " 2> ";
  komut += tirnakla((dizin / "hata").string());
  calisma c{};
  FILE* p = ::popen(komut.c_str(), "r");
  if (p == nullptr) {
    ADD_FAILURE() << "popen failed";
    return c;
  }
  char tampon[4096];
  std::size_t n;
  while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) c.cikti.append(tampon, n);
  const int s = ::pclose(p);
  c.durum = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  c.hata = oku(dizin / "hata");
  std::filesystem::remove_all(dizin);
  return c;
}

std::vector<std::string> satirlar(const std::string& metin) {
  std::vector<std::string> v;
  std::istringstream in(metin);
  for (std::string s; std::getline(in, s);) v.push_back(s);
  return v;
}

TEST(Conjugue, ImpersonalVerbInScreenOrderWithoutImperative) {
  const calisma c = calistir({"pleuvoir"});
  EXPECT_EQ(c.durum, 0);
  EXPECT_EQ(c.cikti,
            "pleuvoir\n"
            "\nPRESENT\n    il pleut\n"
            "\nIMPARFAIT\n    il pleuvait\n"
            "\nFUTUR SIMPLE\n    il pleuvra\n"
            "\nCONDITIONNEL PRESENT\n    il pleuvrait\n"
            "\nPASSE SIMPLE\n    il plut\n"
            "\nSUBJONCTIF PRESENT\n    qu'il pleuve\n"
            "\nPASSE COMPOSE\n    il a plu\n"
            "\nPLUS-QUE-PARFAIT\n    il avait plu\n"
            "\nFUTUR ANTERIEUR\n    il aura plu\n"
            "\nSUBJONCTIF PASSE\n    qu'il ait plu\n"
            "\nCONDITIONNEL PASSE\n    il aurait plu\n"
            "\n");
  EXPECT_EQ(c.hata, "");
}

TEST(Conjugue, PronominalTitlesAndAccentsInUtf8) {
  const calisma c = calistir({"se laver", "se aimer", "s'asseoir"});
  EXPECT_EQ(c.durum, 0);
  const auto v = satirlar(c.cikti);
  ASSERT_GT(v.size(), 12u);
  EXPECT_EQ(v[0], "se laver");
  EXPECT_EQ(v[2], "PRESENT");
  EXPECT_EQ(v[3], "    je me lave");
  EXPECT_NE(c.cikti.find("\ns'aimer\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("\ns'asseoir\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("    elle s'est assise\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("    vous vous êtes lavés\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("\nIMPERATIF\n    lave-toi\n    lavons-nous\n    lavez-vous\n"), std::string::npos);
}

TEST(Conjugue, CapitalsAreFoldedAndSEnSYVerbsTaken) {
  // Ê has no byte of its own in the code page: typed, it stands for ê.
  const calisma c = calistir({"Aimer", "ÉCRIRE", "Se Lever", "S’en Aller", "s'y prendre", "s'agir", "Être"});
  EXPECT_EQ(c.durum, 0);
  EXPECT_EQ(satirlar(c.cikti).at(0), "aimer");
  for (const char* parca : {"\nécrire\n", "    j'écris\n", "\nse lever\n", "    je me lève\n",
                            "\ns'en aller\n", "    je m'en vais\n", "\nIMPERATIF\n    va-t'en\n    allons-nous-en\n",
                            "    elle s'en est allée\n", "\ns'y prendre\n", "    il s'y est pris\n",
                            "\ns'agir\n\nPRESENT\n    il s'agit\n\nIMPARFAIT\n    il s'agissait\n\nFUTUR SIMPLE\n",
                            "\nêtre\n\nPRESENT\n    je suis\n"})
    EXPECT_NE(c.cikti.find(parca), std::string::npos) << parca;
}

TEST(Conjugue, TensesAVerbDoesNotHaveAreLeftOutAndAnInfinitiveAloneIsSaid) {
  calisma c = calistir({"gésir"});
  EXPECT_EQ(c.durum, 0);
  EXPECT_EQ(c.cikti.find("FUTUR SIMPLE"), std::string::npos);
  EXPECT_NE(c.cikti.find("\nPRESENT\n    je gis\n"), std::string::npos);
  c = calistir({"ester"});
  EXPECT_EQ(c.durum, 0);
  EXPECT_EQ(c.cikti, "ester\nCe verbe ne s'emploie qu'à l'infinitif !\n\n");
  c = calistir({"--tsv"}, "ester\naimer\n");
  EXPECT_EQ(c.durum, 0);
  EXPECT_EQ(c.cikti.rfind("aimer\t1\t0\tj'aime\n", 0), 0u);
  EXPECT_EQ(c.hata, "conjugue: line 1: ester is used in the infinitive alone\n");
}

TEST(Conjugue, WordWithoutModelIsReportedAndTheOthersStillRun) {
  const calisma c = calistir({"xyz", "aimer"});
  EXPECT_EQ(c.durum, 1);
  EXPECT_NE(c.cikti.find("xyz\nCe ne peut pas être un verbe français !\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("    j'aime\n"), std::string::npos);
}

TEST(Conjugue, BadArgumentsGetAMessageNotACrash) {
  const std::vector<std::pair<std::string, std::string>> durumlar = {
      {"abcdefghijklmnopqrstuvwxyz", "20"},  // longer than the verb field
      {"parl\xC3\x28r", "UTF-8"},            // broken sequence
      {"parl\xE2\x82\xACr", "code page"},     // € cannot be typed
  };
  for (const auto& [arg, ipucu] : durumlar) {
    const calisma c = calistir({arg, "finir"});
    EXPECT_EQ(c.durum, 1) << arg;
    EXPECT_NE(c.hata.find(ipucu), std::string::npos) << c.hata;
    EXPECT_NE(c.cikti.find("    je finis\n"), std::string::npos);
  }
}

TEST(Conjugue, UsageAndOptions) {
  const calisma yardim = calistir({"--help"});
  EXPECT_EQ(yardim.durum, 0);
  EXPECT_NE(yardim.cikti.find("usage: conjugue"), std::string::npos);
  const calisma bos = calistir({});
  EXPECT_EQ(bos.durum, 2);
  EXPECT_NE(bos.hata.find("usage"), std::string::npos);
  const calisma bilinmeyen = calistir({"--verbose"});
  EXPECT_EQ(bilinmeyen.durum, 2);
  EXPECT_NE(bilinmeyen.hata.find("--verbose"), std::string::npos);
  EXPECT_EQ(calistir({"--tsv", "aimer"}).durum, 2);
}

TEST(ConjugueTsv, EveryFormOfEveryTenseInMenuOrder) {
  const calisma c = calistir({"--tsv"}, "pleuvoir\n");
  EXPECT_EQ(c.durum, 0);
  EXPECT_EQ(c.cikti,
            "pleuvoir\t1\t0\til pleut\n"
            "pleuvoir\t2\t0\til pleuvait\n"
            "pleuvoir\t4\t0\til pleuvra\n"
            "pleuvoir\t5\t0\til a plu\n"
            "pleuvoir\t6\t0\til avait plu\n"
            "pleuvoir\t7\t0\til aura plu\n"
            "pleuvoir\t8\t0\til plut\n"
            "pleuvoir\t9\t0\tqu'il pleuve\n"
            "pleuvoir\t10\t0\tqu'il ait plu\n"
            "pleuvoir\t11\t0\til pleuvrait\n"
            "pleuvoir\t12\t0\til aurait plu\n");
}

TEST(ConjugueTsv, VariantsFollowTheShownForm) {
  const calisma c = calistir({"--tsv", "--variants"}, "payer\naller\n");
  EXPECT_EQ(c.durum, 0);
  EXPECT_NE(c.cikti.find("payer\t1\t0\tje paie\tje paye\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("payer\t1\t4\tnous payons\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("aller\t5\t5\tvous êtes allés\tvous êtes allées\tvous êtes allé\tvous êtes allée\n"),
            std::string::npos);
  // Without the option, the one form the tutor shows.
  EXPECT_EQ(calistir({"--tsv"}, "payer\n").cikti.find("je paye"), std::string::npos);
  EXPECT_EQ(calistir({"--tsv", "--variants", "payer"}).durum, 2);
}

TEST(ConjugueTsv, LinesCrlfEmptyAndBadOnes) {
  const std::string girdi =
      "se laver\r\n"
      "\n"
      "xyz\n"
      "parl\xC3\x28r\n"
      "un verbe beaucoup trop long\n"
      "\xE2\x82\xAC\n"
      "\r\n"
      "être";   // no final newline
  const calisma c = calistir({"--tsv"}, girdi);
  EXPECT_EQ(c.durum, 1);
  const auto v = satirlar(c.cikti);
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v.front(), "se laver\t1\t0\tje me lave");
  EXPECT_NE(c.cikti.find("se laver\t5\t3\telle s'est lavée\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("\nxyz\t-\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("\nêtre\t1\t0\tje suis\n"), std::string::npos);
  EXPECT_EQ(c.cikti.find('\r'), std::string::npos);
  for (const std::string& s : v) {
    if (s == "xyz\t-") continue;
    EXPECT_EQ(std::count(s.begin(), s.end(), '\t'), 3) << s;
  }
  // Lines 4, 5 and 6 are rejected, by number.
  EXPECT_NE(c.hata.find("line 4"), std::string::npos) << c.hata;
  EXPECT_NE(c.hata.find("line 5"), std::string::npos) << c.hata;
  EXPECT_NE(c.hata.find("line 6"), std::string::npos) << c.hata;
  EXPECT_EQ(satirlar(c.hata).size(), 3u) << c.hata;
}

TEST(ConjugueTsv, StreamsManyVerbs) {
  std::string girdi;
  for (int i = 0; i < 2000; ++i) girdi += i % 2 ? "finir\n" : "s'asseoir\n";
  const calisma c = calistir({"--tsv"}, girdi);
  EXPECT_EQ(c.durum, 0);
  const auto v = satirlar(c.cikti);
  // finir: 8 rows in 11 tenses + 3 imperative rows; s'asseoir likewise.
  EXPECT_EQ(v.size(), 2000u * (11 * 8 + 3));
  EXPECT_EQ(v.back(), "finir\t12\t7\telles auraient fini");
}

// The whole benchmark list, pinned by size, line count and an FNV-1a hash of
// the output: any change to a form, or to how it is written, shows here.
// After a deliberate change to the engine's forms, pin the values the
// failure reports (and review the forms through temel_fiiller.tsv).
TEST(ConjugueTsv, BenchmarkListGivesThePinnedOutput) {
  const calisma c = calistir({"--tsv"}, oku(VERBES));
  EXPECT_EQ(c.durum, 0);
  EXPECT_EQ(c.hata,
            "conjugue: line 72: accroire is used in the infinitive alone\n"
            "conjugue: line 3188: ester is used in the infinitive alone\n"
            "conjugue: line 5447: ravoir is used in the infinitive alone\n");
  std::uint64_t h = 0xcbf29ce484222325u;
  for (const char ch : c.cikti) {
    h ^= static_cast<unsigned char>(ch);
    h *= 0x100000001b3u;
  }
  EXPECT_EQ(c.cikti.size(), 20449013u);
  EXPECT_EQ(std::count(c.cikti.begin(), c.cikti.end(), '\n'), 642368);
  EXPECT_EQ(h, 0x963bd70f8704aa66u) << std::hex << h;
}

}  // namespace
