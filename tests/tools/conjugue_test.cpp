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

// The outcome of one run: all of standard output, all of standard error, and the exit code. The
// code is -1 when the process did not exit normally.
struct calisma {
  std::string cikti;
  std::string hata;
  int durum;
};

// Single-quotes a word for /bin/sh by closing and reopening the quotes around an escaped quote.
// For example, s'asseoir becomes 's'\''asseoir', so spaces, quotes and control bytes in the tested
// words reach the program unchanged.
std::string tirnakla(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Reads in binary mode, so \r and UTF-8 bytes come back exactly as written.
std::string oku(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// Runs `program` with `argumanlar`, feeding `girdi` on standard input.
calisma calistir(const char* program, const std::vector<std::string>& argumanlar,
                 const std::string& girdi) {
  std::string ad = "conjugue_test_";
  ad += std::to_string(::getpid());
  // The folder is named after this process, so separate test processes don't share one. Every call
  // in this process reuses it and removes it before returning.
  const auto dizin = std::filesystem::temp_directory_path() / ad;
  std::filesystem::create_directories(dizin);
  { std::ofstream(dizin / "girdi", std::ios::binary) << girdi; }
  std::string komut = tirnakla(program);
  for (const auto& a : argumanlar) {
    komut += ' ';
    komut += tirnakla(a);
  }
  // Standard output is the pipe popen reads; standard error goes to a file so the two streams stay
  // apart.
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
  // pclose waits for the shell and returns its wait status. Stderr is read only after this, once
  // the program has finished writing it.
  const int s = ::pclose(p);
  c.durum = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  c.hata = oku(dizin / "hata");
  std::filesystem::remove_all(dizin);
  return c;
}

// Runs conjugue.
calisma calistir(const std::vector<std::string>& argumanlar, const std::string& girdi = "") {
  // The macro CONJUGUE_YOLU names the program to run.
  return calistir(CONJUGUE_YOLU, argumanlar, girdi);
}

// Splits on '\n' with getline. A last line without '\n' still counts, a trailing '\n' adds no
// empty line, and blank lines inside the text stay as empty strings.
std::vector<std::string> satirlar(const std::string& metin) {
  std::vector<std::string> v;
  std::istringstream in(metin);
  for (std::string s; std::getline(in, s);) v.push_back(s);
  return v;
}

// Each tense is a blank line, its title, then its forms indented four spaces, with one blank line
// closing the verb. Here PASSE SIMPLE comes after the present conditional, pleuvoir has only il
// forms, and no IMPERATIF block appears.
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
  // The title is the verb as written but with elision applied, so se aimer is titled s'aimer. v[1]
  // is the blank line before the first tense.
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

// Titles come out in lower case even when typed in capitals, and the typographic apostrophe in
// S’en is read as '. Verbs with en or y keep them through every form and in the imperative.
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
  // A verb that exists only with "se", typed without it: refused, with the
  // pronominal verb offered.
  c = calistir({"évanouir", "s'évanouir"});
  // Status 1 for the refused word, yet the next argument is still conjugated and its title opens
  // stdout.
  EXPECT_EQ(c.durum, 1);
  EXPECT_EQ(c.cikti.rfind("s'évanouir\n", 0), 0u);
  EXPECT_NE(c.cikti.find("    je m'évanouis\n"), std::string::npos);
  EXPECT_EQ(c.hata, "conjugue : « évanouir » : Vouliez-vous dire : s'évanouir ?\n");
  // A verb used in its infinitive alone: told on stderr, no refusal.
  c = calistir({"ester"});
  EXPECT_EQ(c.durum, 0);
  EXPECT_EQ(c.cikti, "");
  EXPECT_EQ(c.hata, "conjugue : « ester » : Ce verbe ne s'emploie qu'à l'infinitif !\n");
  // In the --tsv stream the same message names the input line, and aimer's rows start stdout
  // because ester writes none.
  c = calistir({"--tsv"}, "ester\naimer\n");
  EXPECT_EQ(c.durum, 0);
  EXPECT_EQ(c.cikti.rfind("aimer\t1\t0\tj'aime\n", 0), 0u);
  EXPECT_EQ(c.hata, "conjugue : ligne 1 : « ester » : Ce verbe ne s'emploie qu'à l'infinitif !\n");
}

// The command line as a filter: options in any order, "--", verbs from the
// arguments or else from stdin, and every refusal on stderr, one line each,
// with the word shown safely. `cikti` and `hata` must appear in stdout and
// stderr ("" : the stream stays empty); `hatasatiri` is stderr's line count.
TEST(Conjugue, ArgumentsStdinOutputAndStatus) {
  struct durum {
    std::vector<std::string> argumanlar;
    std::string girdi;
    std::string cikti;
    std::string hata;
    int hatasatiri;
    int kod;
  };
  // 37 z's plus er make 39 letters, one over the 38-letter limit the message names.
  const std::string uzun39 = std::string(37, 'z') + "er";
  const std::vector<durum> durumlar = {
      // Options anywhere, verbs from the arguments or from stdin.
      {{"--variants", "--tsv"}, "payer\n", "payer\t1\t0\tje paie\tje paye\n", "", 0, 0},
      {{"payer", "--variants", "--tsv"}, "", "payer\t1\t0\tje paie\tje paye\n", "", 0, 0},
      {{}, "aimer\n", "aimer\n\nPRESENT\n    j'aime\n", "", 0, 0},
      {{"--tsv"}, "finir", "finir\t12\t7\telles auraient fini\n", "", 0, 0},
      {{"-h"}, "", "Utilisation : conjugue [OPTION]... [VERBE]...\n", "", 0, 0},
      {{"aimer", "--help"}, "", "Utilisation : conjugue", "", 0, 0},
      {{"--version"}, "", "conjugue ", "", 0, 0},
      // Usage errors: one line, status 2, nothing conjugated.
      {{"-x", "aimer"}, "", "", "conjugue : option inconnue « -x » ; voir « conjugue --help »\n", 1, 2},
      {{"aimer", "-V"}, "", "", "option inconnue « -V »", 1, 2},
      {{"--tsv=oui"}, "", "", "option inconnue « --tsv=oui »", 1, 2},
      {{"--variants", "aimer"}, "", "", "--variants ne va qu'avec --tsv", 1, 2},
      // After "--" everything is a verb.
      {{"--", "-x", "aimer"}, "", "    j'aime\n",
       "conjugue : « -x » : Ce ne peut pas être un verbe français !\n", 1, 1},
      // Refused words: stderr alone, the others still conjugated, status 1.
      {{"xyz", "aimer"}, "", "aimer\n\nPRESENT\n", "conjugue : « xyz » : Ce ne peut pas être un verbe français !\n", 1, 1},
      {{"--tsv"}, "xyz\naimer\n", "aimer\t1\t0\tj'aime\n",
       "conjugue : ligne 1 : « xyz » : Ce ne peut pas être un verbe français !\n", 1, 1},
      {{"parl\xC3\x28r"}, "", "", "« parl\\xC3(r » : UTF-8 invalide à l'octet 5\n", 1, 1},
      {{"parl\xE2\x82\xACr"}, "", "", "« parl€r » : le caractère à l'octet 5 n'existe pas dans le tuteur", 1, 1},
      // Control characters are shown escaped, never sent to the terminal.
      {{"\x1B[2Jaim\ter\x07\\"}, "", "", "« \\x1B[2Jaim\\ter\\x07\\\\ » : ", 1, 1},
      {{"ai\xE2\x80\xAEmer"}, "", "", "« ai\\xE2\\x80\\xAEmer » : ", 1, 1},
      // Longer than the tutor's field but a verb; longer than any verb.
      {{"anticonstitutionnaliser"}, "", "    nous anticonstitutionnaliserions\n", "", 0, 0},
      {{"s'en " + std::string(34, 'z') + "frir"}, "", "    que nous nous en soyons " + std::string(34, 'z') + "ferts\n", "", 0, 0},
      {{uzun39}, "", "", "« " + uzun39 + " » : plus de 38 lettres, trop long pour un verbe\n", 1, 1},
      {{std::string(5000, 'a')}, "", "", "« " + std::string(40, 'a') + "… » : plus de 38 lettres", 1, 1},
      {{}, std::string(100000, 'a') + "\naimer\n" + std::string(300, 'b'), "    j'aime\n",
       "ligne 1 : « " + std::string(40, 'a') + "… » : plus de 38 lettres", 2, 1},
  };
  for (const durum& d : durumlar) {
    // ad lists the arguments in brackets, only to label a failure.
    std::string ad;
    for (const std::string& a : d.argumanlar) ad += "[" + a + "] ";
    const calisma c = calistir(d.argumanlar, d.girdi);
    EXPECT_EQ(c.durum, d.kod) << ad << c.hata;
    // An empty expectation demands an empty stream. Otherwise only the fragment must appear, so
    // each case pins just the part it tests.
    if (d.cikti.empty()) EXPECT_EQ(c.cikti, "") << ad;
    else EXPECT_NE(c.cikti.find(d.cikti), std::string::npos) << ad << c.cikti.substr(0, 300);
    if (d.hata.empty()) EXPECT_EQ(c.hata, "") << ad;
    else EXPECT_NE(c.hata.find(d.hata), std::string::npos) << ad << c.hata;
    EXPECT_EQ(std::count(c.hata.begin(), c.hata.end(), '\n'), d.hatasatiri) << ad << c.hata;
    // No byte below 0x20 except the line ends may reach stderr, so words holding ESC, tab or BEL
    // must come out escaped as \x1B, \t and \x07.
    EXPECT_TRUE(std::none_of(c.hata.begin(), c.hata.end(),
                             [](char ch) { return ch != '\n' && static_cast<unsigned char>(ch) < 0x20; }))
        << ad << c.hata;
  }
}

// The tutor's own command line, before it takes the terminal.
TEST(Conjugaison, CommandLine) {
  struct durum {
    std::vector<std::string> argumanlar;
    std::string cikti;
    std::string hata;
    int kod;
  };
  // Every case gets an empty stdin file, so the program is never on a terminal. -h and --version
  // answer before the terminal check, whatever folder --dossier names.
  const std::vector<durum> durumlar = {
      {{"--dossier", "/yok", "-h"}, "Utilisation : conjugaison [OPTION]...\n", "", 0},
      {{"--version", "--dossier=/yok"}, "conjugaison ", "", 0},
      {{"-x"}, "", "conjugaison : option inconnue « -x » ; voir « conjugaison --help »\n", 2},
      {{"--dossier"}, "", "conjugaison : il manque DOSSIER après --dossier ; voir « conjugaison --help »\n", 2},
      {{"--help=oui"}, "", "conjugaison : l'option --help ne prend pas de valeur ; voir « conjugaison --help »\n", 2},
      {{"fin\x1B[2J"}, "", "conjugaison : argument de trop « fin\\x1B[2J » ; voir « conjugaison --help »\n", 2},
      // Not on a terminal: told before anything is made or taken.
      {{"--dossier=/yok/ici"}, "", "conjugaison : l'entrée et la sortie doivent être un terminal\n", 1},
  };
  for (const durum& d : durumlar) {
    const calisma c = calistir(CONJUGAISON_YOLU, d.argumanlar, "");
    EXPECT_EQ(c.durum, d.kod) << d.argumanlar.at(0);
    if (d.cikti.empty()) EXPECT_EQ(c.cikti, "");
    else EXPECT_EQ(c.cikti.rfind(d.cikti, 0), 0u) << c.cikti;
    EXPECT_EQ(c.hata, d.hata);
  }
}

// Both programs' --help reads on an 80-column terminal without a wrap.
TEST(Conjugaison, HelpFitsAnEightyColumnTerminal) {
  for (const char* program : {CONJUGUE_YOLU, CONJUGAISON_YOLU}) {
    const calisma c = calistir(program, {"--help"}, "");
    EXPECT_EQ(c.durum, 0) << program;
    for (const std::string& satir : satirlar(c.cikti)) {
      // Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx), so é
      // is two bytes but counts once. At most 79 per line keeps the 80th column free.
      const auto karakter = std::count_if(satir.begin(), satir.end(),
                                          [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; });
      EXPECT_LE(karakter, 79) << program << ": " << satir;
    }
  }
}

TEST(ConjugueTsv, EveryFormOfEveryTenseInMenuOrder) {
  const calisma c = calistir({"--tsv"}, "pleuvoir\n");
  EXPECT_EQ(c.durum, 0);
  // Each row is verb, tense number, person field and form, separated by tabs. Tense 3 is absent
  // for pleuvoir, which has no imperative, and PASSE COMPOSE (5) follows FUTUR SIMPLE (4), unlike
  // the screen order. The person field is 0 for the single il form.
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
  // With --variants, other accepted spellings follow the shown form on the same row as further
  // columns: je paye after je paie, and the four agreements after vous êtes allés.
  EXPECT_NE(c.cikti.find("payer\t1\t0\tje paie\tje paye\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("payer\t1\t4\tnous payons\n"), std::string::npos);
  EXPECT_NE(c.cikti.find("aller\t5\t5\tvous êtes allés\tvous êtes allées\tvous êtes allé\tvous êtes allée\n"),
            std::string::npos);
  // Without the option, the one form the tutor shows.
  EXPECT_EQ(calistir({"--tsv"}, "payer\n").cikti.find("je paye"), std::string::npos);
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
  EXPECT_NE(c.cikti.find("\nêtre\t1\t0\tje suis\n"), std::string::npos);
  EXPECT_EQ(c.cikti.find('\r'), std::string::npos);
  // Every row has exactly three tabs, so no variant column appears without --variants, and the \r
  // from CRLF is dropped.
  for (const std::string& s : v) EXPECT_EQ(std::count(s.begin(), s.end(), '\t'), 3) << s;
  // Lines 3 to 6 are refused, by number, and nothing of them reaches stdout.
  EXPECT_EQ(c.hata,
            "conjugue : ligne 3 : « xyz » : Ce ne peut pas être un verbe français !\n"
            "conjugue : ligne 4 : « parl\\xC3(r » : UTF-8 invalide à l'octet 5\n"
            "conjugue : ligne 5 : « un verbe beaucoup trop long » : Ce ne peut pas être un verbe français !\n"
            "conjugue : ligne 6 : « € » : le caractère à l'octet 1 n'existe pas dans le tuteur "
            "(page de code 437)\n");
  EXPECT_EQ(c.cikti.find("xyz"), std::string::npos);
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
  // VERBES names the list file. The three infinitive-only verbs each give one stderr line, yet the
  // status stays 0.
  const calisma c = calistir({"--tsv"}, oku(VERBES));
  EXPECT_EQ(c.durum, 0);
  EXPECT_EQ(c.hata,
            "conjugue : ligne 72 : « accroire » : Ce verbe ne s'emploie qu'à l'infinitif !\n"
            "conjugue : ligne 3188 : « ester » : Ce verbe ne s'emploie qu'à l'infinitif !\n"
            "conjugue : ligne 5447 : « ravoir » : Ce verbe ne s'emploie qu'à l'infinitif !\n");
  // FNV-1a over the output bytes: xor each byte in, then multiply, starting from the 64-bit offset
  // basis and using the 64-bit prime.
  std::uint64_t h = 0xcbf29ce484222325u;
  for (const char ch : c.cikti) {
    h ^= static_cast<unsigned char>(ch);
    h *= 0x100000001b3u;
  }
  EXPECT_EQ(c.cikti.size(), 20488376u);
  EXPECT_EQ(std::count(c.cikti.begin(), c.cikti.end(), '\n'), 642278);
  EXPECT_EQ(h, 0xd62b3c5fa5e1221u) << std::hex << h;
}

// --ipa needs espeak-ng's French voice, which belongs to the machine: where
// it is missing the tests that need it are skipped and say why.
#define SESI_GEREKIR()                                                       \
  do {                                                                       \
    const calisma sinama = calistir({"--ipa", "il"});                        \
    if (sinama.durum != 0 && sinama.hata.find("espeak-ng") != std::string::npos) \
      GTEST_SKIP() << sinama.hata;                                           \
  } while (false)

TEST(ConjugueIpa, ALastColumnWithEachFormsPronunciation) {
  // Probes with --ipa il and skips only when that probe fails and mentions espeak-ng, so other
  // failures still run and are reported.
  SESI_GEREKIR();
  for (const std::vector<std::string>& secenek :
       {std::vector<std::string>{"--tsv"}, std::vector<std::string>{"--tsv", "--variants"}}) {
    const std::string girdi = "aimer\nparler\naller\nse souvenir\n";
    // The same input is run with and without --ipa, for plain and --variants output alike, to show
    // that --ipa only appends one last column.
    const calisma duz = calistir(secenek, girdi);
    std::vector<std::string> ipali = secenek;
    ipali.push_back("--ipa");
    const calisma c = calistir(ipali, girdi);
    ASSERT_EQ(c.durum, 0) << c.hata;
    const auto d = satirlar(duz.cikti);
    const auto s = satirlar(c.cikti);
    ASSERT_EQ(s.size(), d.size());
    // The lines of --tsv, each with one more column, never empty.
    for (std::size_t i = 0; i < s.size(); ++i) {
      ASSERT_TRUE(s[i].starts_with(d[i] + "\t")) << s[i];
      EXPECT_GT(s[i].size(), d[i].size() + 1) << s[i];
      // No tab follows the appended one, so the pronunciation stays a single column even when
      // variants add columns before it.
      EXPECT_EQ(s[i].find('\t', d[i].size() + 1), std::string::npos) << s[i];
    }
  }
  const std::string c = calistir({"--tsv", "--ipa"}, "aimer\nparler\n").cikti;
  // Liaison shows in the transcriptions: ils aiment and nous aimons carry z, while il parle and
  // ils parlent share one pronunciation.
  for (const char* satir : {"aimer\t1\t6\tils aiment\tilz ɛm\n", "aimer\t1\t4\tnous aimons\tnuz ɛmɔ̃\n",
                            "parler\t1\t2\til parle\til paʁl\n", "parler\t1\t6\tils parlent\til paʁl\n"})
    EXPECT_NE(c.find(satir), std::string::npos) << satir;
}

TEST(ConjugueIpa, ScreenOrderWithThePronunciationLinedUp) {
  SESI_GEREKIR();
  const calisma c = calistir({"--ipa", "aimer"});
  ASSERT_EQ(c.durum, 0) << c.hata;
  const auto s = satirlar(c.cikti);
  ASSERT_GE(s.size(), 11u);
  EXPECT_EQ(s[2], "PRESENT");
  // Pronunciations start in one column: 4 spaces + j'aime (6) + 8 blanks, and 4 + elles aiment
  // (12) + 2, both reach 18.
  EXPECT_EQ(s[3], "    j'aime        /ʒɛm/");
  EXPECT_EQ(s[10], "    elles aiment  /ɛlz ɛm/");
}

TEST(ConjugueIpa, WithoutTheVoiceNothingIsWrittenAndTheStatusSaysSo) {
  // An empty folder passed as ESPEAK_DATA_PATH through env leaves espeak-ng without voice data,
  // for these runs only.
  const auto bos = std::filesystem::temp_directory_path() / ("conjugue_sessiz_" + std::to_string(::getpid()));
  std::filesystem::create_directories(bos);
  for (const std::vector<std::string>& secenek :
       {std::vector<std::string>{"--tsv", "--ipa"}, std::vector<std::string>{"--ipa", "parler"}}) {
    std::vector<std::string> argumanlar = {"ESPEAK_DATA_PATH=" + bos.string(), CONJUGUE_YOLU};
    argumanlar.insert(argumanlar.end(), secenek.begin(), secenek.end());
    const calisma c = calistir("/usr/bin/env", argumanlar, "parler\n");
    // In both --tsv and screen mode the missing voice stops the run before any output: status 1
    // and one stderr line.
    EXPECT_EQ(c.durum, 1);
    EXPECT_EQ(c.cikti, "");
    EXPECT_NE(c.hata.find("--ipa"), std::string::npos) << c.hata;
    EXPECT_NE(c.hata.find("espeak-ng"), std::string::npos) << c.hata;
    EXPECT_EQ(std::count(c.hata.begin(), c.hata.end(), '\n'), 1) << c.hata;
  }
  std::filesystem::remove_all(bos);
  // Without --ipa the voice is not looked for.
  EXPECT_EQ(calistir("/usr/bin/env", {"ESPEAK_DATA_PATH=/", CONJUGUE_YOLU, "--tsv"}, "parler\n").durum, 0);
}

}  // namespace
