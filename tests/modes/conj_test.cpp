// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/modlar.h"
#include "modes/ortak.h"
#include "platform/keys.h"
#include "engine/cp437.h"
#include "support/ekran.h"
#include "support/klasor.h"
#include "support/makine.h"
#include "support/ses.h"
#include "toolkit/yardimci.h"

namespace modes {
namespace {

namespace key = platform::key;
using testsupport::metin;
using testsupport::sutun;

class Conjugaison : public testsupport::AnahtarliMakine {
 protected:
  int sayfatuslari = 0;  // page keys the last run read

  // Types the verb, then answers every page with `tus`; returns the pages
  // (the screens that waited after the verb was entered).
  std::vector<platform::TextScreen> calistir(const std::string& fiil, std::uint16_t tus = key::kEnter) {
    // Keys already scripted (a palette letter) belong to the verb entry too.
    const std::size_t once = console.waits().size() + console.keys_left() + fiil.size() + 1;
    console.type(fiil);
    console.press(key::kEnter);
    for (int i = 0; i < 14; ++i) console.press(tus);
    conjugaison();
    EXPECT_EQ(machine.screen.window(), (platform::Rect{2, 3, 79, 23}));
    sayfatuslari = 14 - static_cast<int>(console.keys_left());
    console.forget_keys();
    return {console.waits().begin() + static_cast<long>(once), console.waits().end()};
  }

  // Tense title of a page (screen row 4), without its padding.
  // Left of the Ctrl-P hint at the bar's right end.
  static std::string baslik(const platform::TextScreen& s) { return testsupport::kirpilmis(s, 4, 2, 51); }
  // Forms of a page: the grid's cells, screen column 6 of rows 8, 10, ...
  static std::vector<std::string> formlar(const platform::TextScreen& s) {
    std::vector<std::string> f;
    for (int y = 8; y <= 22 && metin(s, y, 5, 5) == "│"; y += 2) {
      std::string satir = metin(s, y, 6, 58);
      satir.erase(satir.find("│"));
      satir.erase(satir.find_last_not_of(' ') + 1);
      f.push_back(satir);
    }
    return f;
  }
};

TEST_F(Conjugaison, ShowsEverySelectedTenseInScreenOrder) {
  const auto sayfalar = calistir("parler");
  std::vector<std::string> basliklar;
  for (const auto& s : sayfalar) basliklar.push_back(baslik(s));
  EXPECT_EQ(basliklar, (std::vector<std::string>{
                           "PRESENT", "IMPARFAIT", "IMPERATIF", "FUTUR SIMPLE", "CONDITIONNEL PRESENT",
                           "PASSE SIMPLE", "SUBJONCTIF PRESENT", "PASSE COMPOSE", "PLUS-QUE-PARFAIT",
                           "FUTUR ANTERIEUR", "SUBJONCTIF PASSE", "CONDITIONNEL PASSE"}));
  const auto& present = sayfalar[0];
  EXPECT_EQ(formlar(present), (std::vector<std::string>{"je parle", "tu parles", "il parle", "elle parle",
                                                        "nous parlons", "vous parlez", "ils parlent",
                                                        "elles parlent"}));
  // Title bars, gloss line and verb box.
  EXPECT_EQ(sutun(present, 3, "CONJUGUER UN VERBE"), 31);
  EXPECT_EQ(present.cell(2, 4).attr, toolkit::kZamanRengi);
  EXPECT_EQ(sutun(present, 5, " seviyorum, severim "), 30);
  EXPECT_EQ(present.cell(30, 5).attr, 0x74);
  EXPECT_EQ(present.cell(29, 5).attr, present.cell(6, 8).attr);  // blanks keep the screen's colour
  EXPECT_EQ(metin(present, 5, 60, 79), "       VERBE        ");
  EXPECT_EQ(metin(present, 6, 60, 79), "--------------------");
  EXPECT_EQ(metin(present, 7, 60, 79), "       parler       ");
  EXPECT_EQ(present.cell(60, 7).attr, 0x3E);
  // The grid: frame from column 5, row 7; the longest form is 13 wide.
  EXPECT_EQ(metin(present, 7, 5, 19), "┌─────────────┐");
  EXPECT_EQ(metin(present, 9, 5, 19), "├─────────────┤");
  EXPECT_EQ(metin(present, 23, 5, 19), "└─────────────┘");
  EXPECT_TRUE(testsupport::tusbekliyor(present));
  EXPECT_EQ(formlar(sayfalar[2]), (std::vector<std::string>{"parle", "parlons", "parlez"}));
}

TEST_F(Conjugaison, PronominalVerbsShowTheirTitleAndReflexiveForms) {
  const auto sayfalar = calistir("se laver");
  EXPECT_EQ(metin(sayfalar[0], 7, 60, 79), "      se laver      ");
  EXPECT_EQ(formlar(sayfalar[0]).front(), "je me lave");
  EXPECT_EQ(formlar(sayfalar[2]), (std::vector<std::string>{"lave-toi", "lavons-nous", "lavez-vous"}));
  EXPECT_EQ(formlar(sayfalar[7])[3], "elle s'est lavée");
}

// Under the box, in its colours; a verb without a meaning of its own leaves
// the row empty.
TEST_F(Conjugaison, TheVerbsMeaningStandsUnderItsBox) {
  struct Durum {
    const char* yazilan;
    const char* anlam;
  };
  for (const Durum d : {Durum{"parler", "      konusmak      "}, Durum{"se lever", "      kalkmak       "},
                        Durum{"s'asseoir", "      oturmak       "}, Durum{"se parler", ""},
                        Durum{"parlementer", ""}}) {
    sadece({1});
    const auto sayfalar = calistir(d.yazilan);
    ASSERT_EQ(sayfalar.size(), 1u) << d.yazilan;
    const auto& s = sayfalar[0];
    if (*d.anlam != '\0') {
      EXPECT_EQ(metin(s, 8, 60, 79), d.anlam) << d.yazilan;
      EXPECT_EQ(s.cell(60, 8).attr, 0x3E) << d.yazilan;
      EXPECT_EQ(s.cell(79, 8).attr, 0x3E) << d.yazilan;
    } else {
      EXPECT_EQ(metin(s, 8, 60, 79), std::string(20, ' ')) << d.yazilan;
      EXPECT_NE(s.cell(60, 8).attr, 0x3E) << d.yazilan;
    }
  }
}

TEST_F(Conjugaison, TheVerbBoxCentresItsTitle) {
  struct Durum {
    const char* yazilan;
    int sutun;  // work-area column of the title
  };
  for (const Durum d : {Durum{"se aimer", 65}, Durum{"s'asseoir", 64}, Durum{"abcdefghijklmnopqrer", 59}}) {
    sadece({1});
    const auto sayfalar = calistir(d.yazilan);
    ASSERT_EQ(sayfalar.size(), 1u) << d.yazilan;
    const std::string baslikmetni = d.yazilan == std::string("se aimer") ? "s'aimer" : d.yazilan;
    EXPECT_EQ(sutun(sayfalar[0], 7, baslikmetni), d.sutun + 1) << d.yazilan;
  }
}

TEST_F(Conjugaison, AnImpersonalVerbHasNoImperativePage) {
  const auto sayfalar = calistir("pleuvoir");
  ASSERT_EQ(sayfalar.size(), 11u);
  for (const auto& s : sayfalar) EXPECT_NE(baslik(s), "IMPERATIF");
  EXPECT_EQ(formlar(sayfalar[0]), (std::vector<std::string>{"il pleut"}));
}

// A verb that takes both auxiliaries says, on its compound pages, when it
// takes the one the table does not show: on the row of the last form, flush
// right, clear of the grid.
TEST_F(Conjugaison, BothAuxiliariesTheRuleUnderTheCompoundTenses) {
  sadece({1, 5, 12});
  const auto sayfalar = calistir("sortir");
  ASSERT_EQ(sayfalar.size(), 3u);
  const std::string kural = "Düz nesneyle avoir: j'ai sorti la voiture";
  EXPECT_FALSE(testsupport::iceriyor(sayfalar[0], kural));
  for (const auto& s : {sayfalar[1], sayfalar[2]}) {
    EXPECT_EQ(sutun(s, 22, kural), 80 - 41) << baslik(s);
    EXPECT_EQ(metin(s, 22, 79, 79), "e") << baslik(s);
  }
  sadece({5});
  EXPECT_FALSE(testsupport::iceriyor(calistir("aller").at(0), "avoir"));
}

TEST_F(Conjugaison, OnlyTheSelectedTensesAndNoneAtAll) {
  sadece({3});
  const auto uc = calistir("finir");
  ASSERT_EQ(uc.size(), 1u);
  EXPECT_EQ(formlar(uc[0]), (std::vector<std::string>{"finis", "finissons", "finissez"}));
  EXPECT_EQ(metin(uc[0], 13, 5, 15), "└─────────┘");

  sadece({});
  EXPECT_TRUE(calistir("finir").empty());
  EXPECT_EQ(sayfatuslari, 0);
}

TEST_F(Conjugaison, AWordWithoutModelGetsTheMessageAndTheBadSound) {
  const auto sonra = calistir("xyz");
  ASSERT_EQ(sonra.size(), 1u);
  EXPECT_EQ(sutun(sonra[0], 17, "Ce ne peut pas être un verbe français !"), 19);
  EXPECT_EQ(console.tones().size(), 167u);
  EXPECT_EQ(console.tones().front().hz, 4500u);
  EXPECT_EQ(metin(sonra[0], 7, 28, 30), "xyz");  // the entry screen was not cleared

  // Nothing, blanks, a prefix alone, a capitalised prefix: a message, no page.
  for (const char* yazilan : {"", "   ", "s'", "se ", "Se"}) {
    const auto s = calistir(yazilan);
    ASSERT_EQ(s.size(), 1u) << '"' << yazilan << '"';
    EXPECT_EQ(sutun(s[0], 17, "Ce ne peut pas être un verbe français !"), 19);
  }
}

// A verb with its infinitive alone: a message of its own, no empty pages.
TEST_F(Conjugaison, AVerbWithoutAConjugatedFormSaysSo) {
  for (const char* fiil : {"ester", "ravoir"}) {
    const auto sonra = calistir(fiil);
    ASSERT_EQ(sonra.size(), 1u) << fiil;
    EXPECT_EQ(sutun(sonra[0], 17, "Ce verbe ne s'emploie qu'à l'infinitif !"), 19) << fiil;
    EXPECT_EQ(console.tones().front().hz, 4500u);
  }
  // apparoir has one form: one page.
  const auto sayfalar = calistir("apparoir");
  ASSERT_EQ(sayfalar.size(), 1u);
  EXPECT_EQ(formlar(sayfalar[0]), (std::vector<std::string>{"il appert"}));
}

TEST_F(Conjugaison, EscLeavesAtOnceAndDelTurnsThePage) {
  EXPECT_EQ(calistir("aimer", key::kEsc).size(), 1u);
  EXPECT_EQ(calistir("aimer", key::kDel).size(), 12u);
}

TEST_F(Conjugaison, DefectiveTensesAreSkippedWithoutAKey) {
  // é comes from the palette: F2 inserts the letter under the marker.
  console.press({key::ascii('g'), key::kF2});
  const auto sayfalar = calistir("sir");
  // gésir has only the présent and the imparfait.
  ASSERT_EQ(sayfalar.size(), 2u);
  EXPECT_EQ(baslik(sayfalar[1]), "IMPARFAIT");
}

TEST_F(Conjugaison, AVerbTypedWithARealAccentedLetterIsConjugated) {
  sadece({1});
  console.press({key::ascii('c'), key::cp437_char(130)});  // é as the terminal sends it
  const auto sayfalar = calistir("der");
  ASSERT_EQ(sayfalar.size(), 1u);
  EXPECT_EQ(formlar(sayfalar[0]).front(), "je cède");
  EXPECT_EQ(metin(sayfalar[0], 7, 60, 79), "       céder        ");
}

TEST_F(Conjugaison, TheLongestFormsStayClearOfTheVerbBox) {
  // Twenty characters typed: the longest pronominal compound forms.
  for (const auto& s : calistir("s'abcdefghijklmnoper")) {
    EXPECT_EQ(metin(s, 7, 60, 79), "s'abcdefghijklmnoper") << baslik(s);
    int sag = 0;
    for (int x = 6; x <= 59; ++x)
      if (metin(s, 7, x, x) == "┐") sag = x;
    EXPECT_GT(sag, 0);
    EXPECT_LT(sag, 60) << baslik(s);
  }
}

// A verb typed without the accents the keyboard lacks: the dictionary's verb
// is offered, and Enter takes it.
class Oneri : public Conjugaison {
 protected:
  testsupport::calismaklasoru klasor;
  void SetUp() override {
    Conjugaison::SetUp();
    std::vector<std::uint8_t> b;
    for (const char* f : {"aller", "écrire", "être", "s'asseoir", "se réveiller"}) {
      const std::string k = cp437::from_utf8(f).text;
      std::array<std::uint8_t, 20> kayit{};
      std::copy(k.begin(), k.end(), kayit.begin());
      b.insert(b.end(), kayit.begin(), kayit.end());
    }
    testsupport::dosyayaz("cekim.dat", b);
  }
};

TEST_F(Oneri, EnterTakesTheDictionaryVerbEscLeavesAnotherKeyDeclines) {
  auto sayfalar = calistir("etre");
  ASSERT_GE(sayfalar.size(), 2u);
  EXPECT_EQ(sutun(sayfalar[0], 17, " Vouliez-vous dire : être ? "), 27);
  EXPECT_EQ(metin(sayfalar[1], 7, 60, 79), "        être        ");
  EXPECT_EQ(formlar(sayfalar[1]).front(), "je suis");

  // Typed without accents but with a model of its own: offered too.
  sayfalar = calistir("ecrire", key::ascii('x'));   // x declines
  EXPECT_EQ(sutun(sayfalar[0], 17, " Vouliez-vous dire : écrire ? "), 26);
  EXPECT_EQ(formlar(sayfalar[1]).front(), "j'ecris");

  // A pronominal verb is offered whole, at the key prompt.
  sayfalar = calistir("se reveiller");
  ASSERT_GE(sayfalar.size(), 2u);
  EXPECT_EQ(testsupport::kirpilmis(sayfalar[0], 17), "Vouliez-vous dire : se réveiller ?");
  EXPECT_TRUE(testsupport::tusbekliyor(sayfalar[0]));
  EXPECT_EQ(metin(sayfalar[1], 7, 60, 79), "    se réveiller    ");

  // Esc on the offer leaves.
  sayfalar = calistir("etre", key::kEsc);
  ASSERT_EQ(sayfalar.size(), 1u);
  EXPECT_EQ(sayfatuslari, 1);

  // A verb of the dictionary, or a word no verb matches, gets no offer.
  EXPECT_EQ(oneri("aller"), "");
  EXPECT_EQ(oneri("parler"), "");
  EXPECT_EQ(oneri(cp437::from_utf8("etre").text), cp437::from_utf8("être").text);
  EXPECT_EQ(oneri("asseoir"), "");
}

// The marker in front of a row while it is spoken or chosen: screen column 3,
// two left of the grid's frame; the rows (8, 10, ...) that show it.
std::vector<int> isaretli(const platform::TextScreen& s) {
  std::vector<int> satirlar;
  for (int y = 5; y <= 23; ++y)
    if (metin(s, y, 3, 3) == "►") satirlar.push_back(y);
  return satirlar;
}

TEST_F(Conjugaison, CtrlPSpeaksTheTableRowByRowMarkingEachWhileItIsHeard) {
  SES_GEREKIR();
  sadece({1});
  console.type("parler");
  console.press({key::kEnter, key::kCtrlP, key::kEnter});
  conjugaison();
  EXPECT_EQ(console.keys_left(), 0u);
  const auto& duyulan = console.speech_waits();
  ASSERT_EQ(duyulan.size(), 8u);
  for (std::size_t i = 0; i < duyulan.size(); ++i) {
    EXPECT_EQ(isaretli(duyulan[i]), std::vector<int>{8 + 2 * static_cast<int>(i)}) << i;
    EXPECT_EQ(duyulan[i].cell(3, 8 + 2 * static_cast<int>(i)).attr & 0x0F, 14);  // yellow
    EXPECT_EQ(metin(duyulan[i], 23, 77, 79), "TUS");  // a key is awaited all along
  }
  EXPECT_GT(console.spoken().size(), 8u);  // each row in blocks
  // The hint at the right of the tense bar; after the speech no marker.
  const auto& sayfa = console.waits().back();
  EXPECT_EQ(metin(sayfa, 4, 61, 79), "Ctrl-P : prononcer ");
  EXPECT_EQ(sayfa.cell(61, 4).attr, 0x1E);
  EXPECT_EQ(baslik(sayfa), "PRESENT");
  EXPECT_TRUE(isaretli(sayfa).empty());
}

TEST_F(Conjugaison, UpAndDownChooseTheRowThatCtrlPSpeaksAlone) {
  SES_GEREKIR();
  sadece({1});
  console.type("parler");
  // Up from none: the last row; Down past it: none again, then the first.
  console.press({key::kEnter, key::kUp, key::kCtrlP, key::kDown, key::kDown, key::kDown, key::kCtrlP, key::kEsc});
  conjugaison();
  const auto& duyulan = console.speech_waits();
  ASSERT_EQ(duyulan.size(), 2u);
  EXPECT_EQ(isaretli(duyulan[0]), std::vector<int>{22});
  EXPECT_EQ(isaretli(duyulan[1]), std::vector<int>{10});
  const auto& w = console.waits();
  ASSERT_GE(w.size(), 7u);
  EXPECT_EQ(isaretli(w[w.size() - 5]), std::vector<int>{22});  // after the speech the choice stays
  EXPECT_TRUE(isaretli(w[w.size() - 4]).empty());
  EXPECT_EQ(isaretli(w[w.size() - 3]), std::vector<int>{8});
}

// Any key stops the speech at once and then does what it does on the page;
// Ctrl-P only stops it.
TEST_F(Conjugaison, AKeyStopsTheSpeechAndDoesWhatItDoes) {
  SES_GEREKIR();
  struct Durum {
    std::uint16_t kesen;
    std::vector<std::string> sayfalar;  // the pages of the keys after the verb
  };
  const Durum durumlar[] = {
      {key::kEsc, {"PRESENT", "PRESENT"}},
      {key::kEnter, {"PRESENT", "PRESENT", "IMPARFAIT"}},
      {key::kCtrlP, {"PRESENT", "PRESENT", "PRESENT", "IMPARFAIT"}},
  };
  for (const Durum& d : durumlar) {
    sadece({1, 2});
    const std::size_t once = console.waits().size();
    const std::size_t duyulmus = console.speech_waits().size();
    console.type("parler");
    console.press({key::kEnter, key::kCtrlP});
    console.press_while_speaking(d.kesen);
    console.press({key::kEnter, key::kEnter});
    try {
      conjugaison();
    } catch (const platform::EndOfInput&) {
    }
    console.forget_keys();
    // The first row only was heard.
    EXPECT_EQ(console.speech_waits().size() - duyulmus, 1u) << d.kesen;
    std::vector<std::string> basliklar;
    for (std::size_t i = once + 7; i < console.waits().size(); ++i) basliklar.push_back(baslik(console.waits()[i]));
    EXPECT_EQ(basliklar, d.sayfalar) << d.kesen;
  }
}

TEST_F(Conjugaison, WithoutASoundDeviceCtrlPSaysSoAndThePageGoesOn) {
  if (speech::hazirla() == speech::durum::derlenmedi) GTEST_SKIP() << "built without espeak-ng";
  console.set_can_speak(false);
  sadece({1, 2});
  console.type("parler");
  console.press({key::kEnter, key::kCtrlP, key::kEnter, key::kEsc});
  conjugaison();
  EXPECT_TRUE(console.speech_waits().empty());
  const auto& w = console.waits();
  ASSERT_GE(w.size(), 3u);
  const auto& mesaj = w[w.size() - 2];
  EXPECT_EQ(baslik(mesaj), "PRESENT");
  EXPECT_EQ(testsupport::kirpilmis(mesaj, 4, 52, 79), "Pas de sortie son !");
  EXPECT_EQ(metin(mesaj, 4, 60, 79), "Pas de sortie son ! ");  // the hint wholly covered
  EXPECT_EQ(baslik(w.back()), "IMPARFAIT");
}

// A verb that exists only with "se", typed without it: the pronominal verb
// is offered; Enter takes it, another key declines and the word is no verb.
TEST_F(Conjugaison, APronominalOnlyVerbTypedWithoutSeIsOffered) {
  sadece({1});
  auto sayfalar = calistir("suicider");
  ASSERT_EQ(sayfalar.size(), 2u);
  EXPECT_EQ(sutun(sayfalar[0], 17, " Vouliez-vous dire : se suicider ? "), 23);
  EXPECT_EQ(metin(sayfalar[1], 7, 60, 79), "    se suicider     ");
  EXPECT_EQ(formlar(sayfalar[1]).front(), "je me suicide");

  sayfalar = calistir("suicider", key::ascii('x'));
  ASSERT_EQ(sayfalar.size(), 2u);
  EXPECT_EQ(sutun(sayfalar[1], 17, "Ce ne peut pas être un verbe français !"), 19);

  sayfalar = calistir("suicider", key::kEsc);
  ASSERT_EQ(sayfalar.size(), 1u);
  EXPECT_EQ(sayfatuslari, 1);
}

}  // namespace
}  // namespace modes
