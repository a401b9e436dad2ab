// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "champions/sampiyon.h"
#include "engine/cp437.h"
#include "engine/fiil.h"
#include "engine/zamanlar.h"
#include "modes/duzeltme.h"
#include "modes/modlar.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "support/beklenen.h"
#include "support/ekran.h"
#include "support/klasor.h"
#include "support/klavye.h"
#include "support/makine.h"
#include "support/ses.h"
#include "toolkit/cumle.h"
#include "toolkit/yardimci.h"

namespace modes {
namespace {

namespace key = platform::key;
using testsupport::beklenen;
using testsupport::iceriyor;
using testsupport::metin;
using testsupport::sutun;

// Keys that answer one tense: row i typed right unless it is in `yanlis`
// (then left empty).
template <class Konsol>
void cevapla(Konsol& k, const engine::cekimtablo& c, std::set<int> yanlis = {}) {
  for (int i = 0; i < engine::satirsayisi(c); ++i) {
    const std::string form = yanlis.count(i) ? "" : c[static_cast<std::size_t>(i)].data();
    testsupport::satiryaz(k, form);
  }
}

class Teste : public testsupport::AnahtarliMakine {
 protected:
  testsupport::calismaklasoru klasor;

  void SetUp() override {
    AnahtarliMakine::SetUp();
    toolkit::ekranyeni();
  }
  // cekim.dat holding these texts (code page 437), in this order.
  static void sozluk(const std::vector<std::string>& fiiller) {
    std::vector<std::uint8_t> b;
    for (const auto& f : fiiller) {
      std::array<std::uint8_t, 20> kayit{};
      std::copy(f.begin(), f.end(), kayit.begin());
      b.insert(b.end(), kayit.begin(), kayit.end());
    }
    testsupport::dosyayaz("cekim.dat", b);
  }
  // champs.dat with these scores, every rating 500.
  static void sampiyonlar(std::array<int, 6> puanlar) {
    champions::sampiyontablo t{};
    for (std::size_t i = 0; i < 6; ++i) {
      t[i].ad = {'E', 'S', 'K', 'I'};
      t[i].puan = static_cast<std::int16_t>(puanlar[i]);
      t[i].binde = 500;
    }
    const auto b = champions::kodla(t);
    testsupport::dosyayaz(champions::kDosya, {b.begin(), b.end()});
  }
  static champions::sampiyontablo tablo() {
    const auto b = testsupport::baytlar(champions::kDosya);
    EXPECT_EQ(b.size(), 144u);
    std::array<std::uint8_t, 144> a{};
    std::copy_n(b.begin(), std::min<std::size_t>(b.size(), 144), a.begin());
    return champions::coz(a);
  }
  void sayi(const std::string& s) {
    console.type(s);
    console.press(key::kEnter);
  }
  // The first screen that waited with `text` on it.
  std::optional<platform::TextScreen> ilk(std::string_view text) const {
    for (const auto& s : console.waits())
      if (iceriyor(s, text)) return s;
    return std::nullopt;
  }
};

TEST_F(Teste, NoTenseSelectedDrawsTheTitleAndAsksNothing) {
  sadece({});
  sozluk({"parler"});
  console.press(key::kEnter);
  teste();
  EXPECT_TRUE(console.waits().empty());
  EXPECT_EQ(console.keys_left(), 1u);
  EXPECT_EQ(sutun(machine.screen, 3, "TEST DE CONJUGAISON"), 30);
  EXPECT_FALSE(iceriyor(machine.screen, "Combien"));
}

TEST_F(Teste, TheCountIsAskedAgainUntilItsLeadingDigitsGiveOneOrMore) {
  sadece({1});
  sozluk({"parler"});
  for (const char* s : {"0", "-5", "abc", "", "12a"}) sayi(s);
  for (int i = 0; i < 12 * 8; ++i) console.press(key::kEnter);
  console.press(key::kEsc);  // skips the review of the mistakes
  console.press(key::kEsc);  // leaves the table
  teste();
  EXPECT_EQ(console.keys_left(), 0u);

  const auto& soru = console.waits().front();
  EXPECT_EQ(sutun(soru, 6, "Combien de Verbes Voulez-vous ?"), 26);
  EXPECT_EQ(soru.cell(26, 6).attr & 0x0F, 12);
  EXPECT_EQ(metin(soru, 7, 35, 39), "╔═══╗");
  EXPECT_EQ(metin(soru, 9, 35, 39), "╚═══╝");
  // After "0" the field is empty again.
  EXPECT_EQ(metin(console.waits()[2], 8, 36, 38), "   ");

  const auto sonuc = ilk("Vous Avez Eu");
  ASSERT_TRUE(sonuc);
  EXPECT_EQ(metin(*sonuc, 4, 10, 36), " Le Nombre de Temps Est: 1 ");
  EXPECT_EQ(metin(*sonuc, 4, 41, 69), " Le Nombre de Verbes Est: 12 ");
  EXPECT_EQ(sutun(*sonuc, 5, " Les Points Maximums Étaient: 1128 "), 4);  // 12*13 + 12 + 12*80
}

TEST_F(Teste, TheWorkedExampleShows810AndStores809) {
  sadece({1});
  sozluk({"parler"});
  sampiyonlar({0, 0, 0, 0, 0, 0});
  sayi("1");
  cevapla(console, beklenen("parler", 1), {0, 5});
  console.press(key::ascii(' '));  // the review of the two mistakes
  sayi("ELEVE");
  console.press(key::kEnter);
  teste();
  EXPECT_EQ(console.keys_left(), 0u);

  // The page: title, verb box, running score on row 3 in yellow on brown.
  const auto& sayfa = console.waits()[2];
  EXPECT_EQ(sutun(sayfa, 4, "PRESENT"), 36);
  EXPECT_EQ(metin(sayfa, 7, 60, 79), "       parler       ");
  EXPECT_EQ(sutun(sayfa, 5, "Vos Points Sont: 25"), 30);
  EXPECT_EQ(sayfa.cell(30, 5).attr, 0x6E);
  EXPECT_EQ(console.tones().front().hz, 4500u);  // wrong rows: the bad sound
  EXPECT_EQ(sutun(sayfa, 5, " Verbe 1 / 1 "), 4);

  // Before the results, the review: verb, tense, what was typed, the right
  // form and the reason.
  const auto gozden = ilk("VOS FAUTES 1 / 1");
  ASSERT_TRUE(gozden);
  EXPECT_EQ(testsupport::kirpilmis(*gozden, 5, 3, 79), "parler - PRESENT");
  EXPECT_EQ(testsupport::kirpilmis(*gozden, 6, 5, 79), "-        -> je parle");
  EXPECT_EQ(testsupport::kirpilmis(*gozden, 7, 7, 79), "Dogrusu: je parle");
  EXPECT_EQ(testsupport::kirpilmis(*gozden, 9, 5, 79), "-           -> vous parlez");

  const auto sonuc = ilk("Écrivez Votre Prénom et Nom");
  ASSERT_TRUE(sonuc);
  EXPECT_EQ(metin(*sonuc, 4, 10, 36), " Le Nombre de Temps Est: 1 ");
  EXPECT_EQ(sonuc->cell(10, 4).attr, 0x3A);
  EXPECT_EQ(metin(*sonuc, 4, 41, 68), " Le Nombre de Verbes Est: 1 ");
  EXPECT_EQ(metin(*sonuc, 5, 4, 37), " Les Points Maximums Étaient: 105 ");
  EXPECT_EQ(metin(*sonuc, 5, 39, 76), " Vous Avez Eu: 85  points  810 / 1000 ");
  EXPECT_EQ(sonuc->cell(39, 5).attr, 0x5F);
  EXPECT_EQ(sutun(*sonuc, 10, "Écrivez Votre Prénom et Nom"), 24);
  EXPECT_EQ(metin(*sonuc, 11, 26, 47), "╔════════════════════╗");

  const auto t = tablo();
  EXPECT_EQ(std::string(t[0].ad.data()), "ELEVE");
  EXPECT_EQ(t[0].puan, 85);
  EXPECT_EQ(t[0].binde, 809);
  EXPECT_EQ(metin(console.waits().back(), 11, 19, 52), "ELEVE                │85    │809  ");
}

TEST_F(Teste, TheReviewShowsTheWidestFormsWholeAndPagesByWhatFits) {
  // Six mistakes on the widest forms a learner can meet: the right form on
  // its own line under the typed one, four mistakes to a page.
  const std::string fiil = "s'institutionnaliser";
  const std::string dogru = cp437::from_utf8("que nous nous soyons institutionnalisées").text;
  std::vector<testhatasi> liste;
  for (int i = 0; i < 6; ++i) liste.push_back({fiil, 10, dogru + "x", dogru, 40, "Dogrusu"});
  console.press({key::kEnter, key::kEnter});
  testgozden(liste);
  ASSERT_EQ(console.waits().size(), 2u);
  const auto& ilksayfa = console.waits()[0];
  EXPECT_EQ(testsupport::kirpilmis(ilksayfa, 4, 2, 51), "VOS FAUTES 1 / 2");
  EXPECT_EQ(testsupport::kirpilmis(ilksayfa, 5, 3, 79), "s'institutionnaliser - SUBJONCTIF PASSE");
  EXPECT_EQ(testsupport::kirpilmis(ilksayfa, 6, 5, 79), "que nous nous soyons institutionnaliséesx");
  EXPECT_EQ(testsupport::kirpilmis(ilksayfa, 7, 5, 79), "-> que nous nous soyons institutionnalisées");
  EXPECT_EQ(sutun(ilksayfa, 6, "que nous"), sutun(ilksayfa, 7, "que nous"));   // letter under letter
  EXPECT_EQ(testsupport::kirpilmis(ilksayfa, 8, 5, 79), "Dogrusu");
  EXPECT_EQ(testsupport::kirpilmis(ilksayfa, 17, 3, 79), "s'institutionnaliser - SUBJONCTIF PASSE");
  EXPECT_EQ(testsupport::kirpilmis(ilksayfa, 21, 2, 79), "");
  EXPECT_EQ(testsupport::kirpilmis(console.waits()[1], 4, 2, 51), "VOS FAUTES 2 / 2");
  EXPECT_EQ(testsupport::kirpilmis(console.waits()[1], 14, 2, 79), "");
}

// Two mistakes on a page: one right form beside its typed row, one under it.
std::vector<testhatasi> ikihata() {
  const std::string uzun = cp437::from_utf8("que nous nous soyons institutionnalisées").text;
  return {{"parler", 1, "tu parl", "tu parles", 7, "Dogrusu"},
          {"s'institutionnaliser", 10, uzun + "x", uzun, 40, "Dogrusu"}};
}

// Ctrl-P on the review speaks the right forms of the page, each marked at
// its line's left while it is heard, as on the correction page.
TEST_F(Teste, CtrlPOnTheReviewSpeaksThePagesRightForms) {
  SES_GEREKIR();
  console.press({key::kCtrlP, key::kEsc});
  testgozden(ikihata());
  EXPECT_EQ(console.keys_left(), 0u);
  const auto& duyulan = console.speech_waits();
  ASSERT_EQ(duyulan.size(), 2u);
  const auto isaretli = [](const platform::TextScreen& s) {
    std::vector<int> satirlar;
    for (int y = 5; y <= 23; ++y)
      if (metin(s, y, 3, 3) == "►") satirlar.push_back(y);
    return satirlar;
  };
  EXPECT_EQ(isaretli(duyulan[0]), std::vector<int>{6});    // tu parles, beside the typed row
  EXPECT_EQ(isaretli(duyulan[1]), std::vector<int>{10});   // the long form, under it
  const auto& sayfa = console.waits().back();
  EXPECT_EQ(metin(sayfa, 4, 61, 79), "Ctrl-P : prononcer ");
  EXPECT_EQ(testsupport::kirpilmis(sayfa, 4, 2, 51), "VOS FAUTES 1 / 1");
  EXPECT_TRUE(isaretli(sayfa).empty());
}

// Where nothing can be heard, Ctrl-P says why in the tense bar and the
// review goes on to the results.
TEST_F(Teste, WithoutASoundDeviceCtrlPOnTheReviewSaysSo) {
  if (speech::hazirla() == speech::durum::derlenmedi) GTEST_SKIP() << "built without espeak-ng";
  console.set_can_speak(false);
  console.press({key::kCtrlP, key::ascii(' ')});
  testgozden(ikihata());
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_TRUE(console.speech_waits().empty());
  ASSERT_EQ(console.waits().size(), 2u);
  EXPECT_EQ(metin(console.waits()[1], 4, 60, 79), "Pas de sortie son ! ");
  EXPECT_EQ(testsupport::kirpilmis(console.waits()[1], 6, 5, 79), "tu parl   -> tu parles");
}

TEST_F(Teste, TheNameTakesTheNineteenCharactersTheTableKeeps) {
  sadece({1});
  sozluk({"parler"});
  sampiyonlar({0, 0, 0, 0, 0, 0});
  sayi("1");
  cevapla(console, beklenen("parler", 1));
  sayi("ABCDEFGHIJKLMNOPQRSTUVWXYZ");   // the letters after S are refused
  console.press(key::kEnter);
  teste();
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_EQ(std::string(tablo()[0].ad.data()), "ABCDEFGHIJKLMNOPQRS");
}

TEST_F(Teste, EveryTenseOnceInNumberOrderWithItsWeight) {
  struct Durum {
    const char* fiil;
    int enyuksek;
    std::vector<std::string> sayfalar;
    const char* anlam;  // under the verb box
  };
  const std::vector<std::string> hepsi = {
      "PRESENT",       "IMPARFAIT",          "IMPERATIF",        "FUTUR SIMPLE",
      "PASSE COMPOSE", "PLUS-QUE-PARFAIT",   "FUTUR ANTERIEUR",  "PASSE SIMPLE",
      "SUBJONCTIF PRESENT", "SUBJONCTIF PASSE", "CONDITIONNEL PRESENT", "CONDITIONNEL PASSE"};
  std::vector<std::string> kisisiz = hepsi;
  kisisiz.erase(kisisiz.begin() + 2);
  // 13 + 12 * 12 + 718 for a normal verb, + 688 for an impersonal one.
  for (const Durum& d : {Durum{"parler", 875, hepsi, "      konusmak      "},
                         Durum{"pleuvoir", 845, kisisiz, "   yagmur yagmak    "}}) {
    console.forget_keys();
    const std::size_t once = console.waits().size();
    sozluk({d.fiil});
    std::remove(champions::kDosya);
    sayi("1");
    for (int i = 0; i < 100; ++i) console.press(key::kEnter);  // every row left empty
    console.press({key::kEsc, key::kEnter, key::kEnter});       // the review skipped
    teste();
    // Only this run's pages.
    std::vector<platform::TextScreen> bu(console.waits().begin() + static_cast<long>(once), console.waits().end());
    std::vector<std::string> basliklarim;
    for (const auto& s : bu) {
      if (iceriyor(s, "Vous Avez Eu") || iceriyor(s, "VOS FAUTES")) break;
      const std::string t = testsupport::kirpilmis(s, 4, 2, 79);
      if (!t.empty() && (basliklarim.empty() || basliklarim.back() != t)) basliklarim.push_back(t);
    }
    EXPECT_EQ(basliklarim, d.sayfalar) << d.fiil;
    const auto ilksayfa = std::find_if(bu.begin(), bu.end(), [](const platform::TextScreen& s) {
      return testsupport::kirpilmis(s, 4, 2, 79) == "PRESENT";
    });
    ASSERT_NE(ilksayfa, bu.end());
    EXPECT_EQ(metin(*ilksayfa, 8, 60, 79), d.anlam) << d.fiil;
    bool bulundu = false;
    for (const auto& s : bu)
      if (iceriyor(s, " Les Points Maximums Étaient: " + std::to_string(d.enyuksek) + " ")) bulundu = true;
    EXPECT_TRUE(bulundu) << d.fiil;
  }
}

TEST_F(Teste, AnImpersonalVerbsOneRowCountsAsEight) {
  sadece({1});
  sozluk({"pleuvoir"});
  struct Durum {
    std::set<int> yanlis;
    const char* sonuc;
  };
  for (const Durum& d : {Durum{{}, " Vous Avez Eu: 105  points  1000 / 1000 "},
                         Durum{{0}, " Vous Avez Eu: 95  points  905 / 1000 "}}) {
    console.forget_keys();
    sayi("1");
    cevapla(console, beklenen("pleuvoir", 1), d.yanlis);
    if (!d.yanlis.empty()) console.press(key::ascii(' '));  // the review
    console.press(key::kEsc);
    teste();
    EXPECT_EQ(console.keys_left(), 0u);
    // The table was shown, with the result on the screen above it.
    EXPECT_EQ(metin(console.waits().back(), 5, 39, 39 + static_cast<int>(std::string(d.sonuc).size()) - 1), d.sonuc);
    EXPECT_TRUE(iceriyor(console.waits().back(), "LES CHAMPIONS"));
  }
}

TEST_F(Teste, AScoreEqualToTheSixthDoesNotEnter) {
  sadece({1});
  sozluk({"parler"});
  sampiyonlar({900, 800, 700, 600, 500, 105});
  const auto once = testsupport::baytlar(champions::kDosya);
  sayi("1");
  cevapla(console, beklenen("parler", 1));
  console.press(key::kEnter);
  teste();
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_FALSE(ilk("Écrivez Votre Prénom et Nom"));
  EXPECT_TRUE(iceriyor(console.waits().back(), " Vous Avez Eu: 105  points  1000 / 1000 "));
  EXPECT_TRUE(iceriyor(console.waits().back(), "LES CHAMPIONS"));
  EXPECT_EQ(console.tones().front().hz, 2000u);  // all right: the good sound
  EXPECT_EQ(testsupport::baytlar(champions::kDosya), once);
}

TEST_F(Teste, EscAtEveryPromptRecordsNothing) {
  sadece({1});
  sozluk({"parler"});
  // The count prompt and the grid: no results, no champions file.
  for (int grid : {0, 1}) {
    console.forget_keys();
    if (grid) sayi("3");
    console.press(key::kEsc);
    teste();
    EXPECT_EQ(console.keys_left(), 0u);
    EXPECT_EQ(iceriyor(console.waits().back(), "PRESENT"), grid == 1);
    EXPECT_FALSE(iceriyor(console.waits().back(), "Vous Avez Eu"));
    EXPECT_FALSE(std::filesystem::exists(champions::kDosya));
  }
  // The name prompt: the table stays as it was and is not shown.
  sampiyonlar({0, 0, 0, 0, 0, 0});
  const auto once = testsupport::baytlar(champions::kDosya);
  sayi("1");
  cevapla(console, beklenen("parler", 1));
  console.type("NOM");
  console.press(key::kEsc);
  teste();
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_TRUE(iceriyor(console.waits().back(), "Écrivez Votre Prénom et Nom"));
  EXPECT_EQ(testsupport::baytlar(champions::kDosya), once);
}

TEST_F(Teste, DrawsReadPronominalEntriesAndCoverTheFile) {
  struct Durum {
    const char* girdi;
    int tur;
    const char* fiil;
  };
  for (const Durum d : {Durum{"s'asseoir", 'p', "s'asseoir"}, Durum{"se laver", 'p', "se laver"},
                        Durum{"pleuvoir", 'i', "pleuvoir"}, Durum{"parler", 'n', "parler"}}) {
    sozluk({d.girdi});
    char fiil[20] = "xxxxxxxxxxxxxxxxxxx";
    EXPECT_EQ(fiilcekilisi(1).cek(fiil), d.tur) << d.girdi;
    EXPECT_STREQ(fiil, d.fiil);
  }
  // A record without its terminator gives at most 19 bytes.
  sozluk({std::string(20, 'a')});
  char fiil[20];
  fiilcekilisi(1).cek(fiil);
  EXPECT_EQ(std::string(fiil), std::string(19, 'a'));
}

TEST_F(Teste, NoVerbComesTwiceWhileTheDictionaryHoldsOneNotDrawn) {
  // The shipped dictionary and a clock standing still: twenty different
  // verbs in a twenty-verb test.
  std::vector<std::string> fiiller;
  std::ifstream f(FIILLER);
  for (std::string s; std::getline(f, s);)
    if (!s.empty()) fiiller.push_back(cp437::from_utf8(s).text);
  ASSERT_GT(fiiller.size(), 300u);
  sozluk(fiiller);
  fiilcekilisi cekilis(static_cast<std::uint32_t>(platform::seconds()));
  std::set<std::string> cikan;
  for (int k = 0; k < 20; ++k) {
    char fiil[20];
    cekilis.cek(fiil);
    cikan.insert(fiil);
  }
  EXPECT_EQ(cikan.size(), 20u);

  // Three verbs: each once in the first three draws, then again.
  sozluk({"aimer", "finir", "parler"});
  fiilcekilisi uc(7);
  std::vector<std::set<std::string>> turlar(2);
  for (int k = 0; k < 6; ++k) {
    char fiil[20];
    uc.cek(fiil);
    turlar[static_cast<std::size_t>(k / 3)].insert(fiil);
  }
  for (const auto& tur : turlar) EXPECT_EQ(tur, (std::set<std::string>{"aimer", "finir", "parler"}));
}

TEST_F(Teste, AMissingOrEmptyDictionaryEndsTheTest) {
  sadece({1});
  // Missing: the dictionary's own messages, then back to the menu.
  sayi("1");
  for (int i = 0; i < 5; ++i) console.press(key::kEnter);
  teste();
  EXPECT_TRUE(iceriyor(console.waits().back(), "Le Fichier CEKIM.DAT N'Existe Pas Dans La Disquette !"));
  EXPECT_FALSE(ilk("Vous Avez Eu"));
  // Empty: no entry to draw, and no word is no verb.
  console.forget_keys();
  sozluk({});
  sayi("1");
  console.press(key::kEnter);
  teste();
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_TRUE(iceriyor(console.waits().back(), "Ce ne peut pas être un verbe français !"));
  EXPECT_FALSE(ilk("Vous Avez Eu"));
}

// A console that keeps only the last screens: a long test reads tens of
// thousands of keys.
class UzunKonsol : public platform::Console {
 public:
  void press(std::uint16_t k) { keys_.push_back(k); }
  void type(std::string_view s) {
    for (char c : s) press(key::ascii(c));
  }
  std::uint16_t read_key(const platform::TextScreen& screen) override {
    if (keys_.size() <= 3) son.push_back(screen);
    if (keys_.empty()) throw platform::EndOfInput{};
    const std::uint16_t k = keys_.front();
    keys_.pop_front();
    return k;
  }
  void delay(unsigned, const platform::TextScreen&) override {}
  void sound(unsigned) override {}
  void nosound() override {}
  std::int64_t now_seconds() override { return 1'700'000'000; }

  std::vector<platform::TextScreen> son;  // the screens of the last keys
  std::deque<std::uint16_t> keys_;
};

TEST_F(Teste, FortyFiveVerbsInAllTensesNeitherWrapTheResultsNorTheStoredScore) {
  UzunKonsol uzun;
  platform::Machine m{uzun};
  toolkit::ekranyeni();
  sozluk({"parler"});
  uzun.type("45");
  uzun.press(key::kEnter);
  for (int v = 0; v < 45; ++v)
    for (int t = 1; t <= 12; ++t) cevapla(uzun, beklenen("parler", t));
  uzun.type("CHAMPION");
  uzun.press(key::kEnter);
  uzun.press(key::kEsc);
  teste();
  EXPECT_TRUE(uzun.keys_.empty());
  ASSERT_EQ(uzun.son.size(), 3u);
  const auto& sonuc = uzun.son[0];  // the name prompt, at its last letter
  EXPECT_EQ(metin(sonuc, 4, 41, 69), " Le Nombre de Verbes Est: 45 ");
  // Five digits: the two texts move to the left edge, side by side.
  EXPECT_EQ(metin(sonuc, 5, 2, 37), " Les Points Maximums Étaient: 33039 ");
  EXPECT_EQ(metin(sonuc, 5, 38, 79), " Vous Avez Eu: 33039  points  1000 / 1000 ");
  EXPECT_EQ(sonuc.cell(2, 6).attr, sonuc.cell(3, 6).attr);  // nothing ran onto the next row
  const auto t = tablo();
  EXPECT_EQ(std::string(t[0].ad.data()), "CHAMPION");
  EXPECT_EQ(t[0].puan, 32767);
  EXPECT_EQ(t[0].binde, 1000);
  EXPECT_EQ(metin(uzun.son.back(), 11, 19, 52), "CHAMPION             │32767 │1000 ");
}

TEST(Puan, RatingsAreRoundedForTheScreenAndCutForTheTable) {
  EXPECT_EQ(bindegoster(85, 105), 810);
  EXPECT_EQ(bindekes(85, 105), 809);
  EXPECT_EQ(bindegoster(291, 291), 1000);
  EXPECT_EQ(bindekes(33039, 33039), 1000);
  EXPECT_EQ(bindegoster(1, 2000), 1);  // a half rounds up
  EXPECT_EQ(bindekes(1, 2000), 0);
}

}  // namespace
}  // namespace modes
