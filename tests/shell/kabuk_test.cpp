// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <string>

#include "platform/keys.h"
#include "shell/menuab.h"
#include "support/ekran.h"
#include "support/klasor.h"
#include "support/makine.h"
#include "toolkit/anahtar.h"

namespace shell {
namespace {

namespace key = platform::key;
using testsupport::metin;
using testsupport::sutun;

constexpr std::uint8_t kMenu = 0x1E;
constexpr std::uint8_t kSecim = 0x70;

class Kabuk : public testsupport::Makine {
 protected:
  // Runs the program on the scripted keys; the exit status if it quit, or
  // nothing when the keys ran out.
  std::optional<int> calistir() {
    try {
      basla();
    } catch (const platform::EndOfInput&) {
      return std::nullopt;
    } catch (const platform::ProgramExit& e) {
      return e.status;
    }
  }
  const platform::TextScreen& bekleme(std::size_t i) const { return console.waits().at(i); }
  const platform::TextScreen& son() const { return console.waits().back(); }

  // Every character of a screen, row by row: what the user reads, whatever
  // the colour of the blanks.
  static std::string yazi(const platform::TextScreen& s) {
    std::string t;
    for (int y = 1; y <= platform::kScreenRows; ++y) t += metin(s, y) + "\n";
    return t;
  }
  // The same above the main screen's view of the tenses (screen rows 1-15),
  // which a tense's switch changes.
  static std::string ustyazi(const platform::TextScreen& s) {
    std::string t;
    for (int y = 1; y <= 15; ++y) t += metin(s, y) + "\n";
    return t;
  }
  // The view's line of tense t (1..12): its mark, name and key.
  static std::string zamansatiri(const platform::TextScreen& s, int t) {
    const int x = 5 + 26 * ((t - 1) / 4);
    return metin(s, 17 + (t - 1) % 4, x, x + 21);
  }

  // The item highlighted in the open box of menu m on screen s, or -1.
  static int vurgulu(const platform::TextScreen& s, int m) {
    int bulunan = -1;
    for (int i = 0; i < menu[m].alt - 3; ++i) {
      bool hepsi = true;
      for (int x = menu[m].sol + 1; x < menu[m].sag; ++x) hepsi &= s.cell(x, i + 3).attr == kSecim;
      if (hepsi) bulunan = i;
    }
    return bulunan;
  }
};

TEST_F(Kabuk, OpeningAnimationEndsOnTheAboutScreenAfterFourSilentSeconds) {
  EXPECT_EQ(calistir(), std::nullopt);
  ASSERT_EQ(console.waits().size(), 1u);
  const auto& s = bekleme(0);
  EXPECT_EQ(console.elapsed_ms(), 4000u);
  EXPECT_TRUE(console.tones().empty());
  EXPECT_FALSE(s.cursor_visible());

  // The frame's last cell scrolled the screen: frame on rows 2-24, row 25 blank.
  EXPECT_EQ(metin(s, 2, 1, 1), "╔");
  EXPECT_EQ(metin(s, 2, 80, 80), "╗");
  EXPECT_EQ(metin(s, 24), "╚" + [] { std::string l; for (int i = 0; i < 78; ++i) l += "═"; return l; }() + "╝");
  EXPECT_EQ(metin(s, 25), std::string(80, ' '));
  // The opening screen's double line and banner stay under the about text.
  EXPECT_EQ(metin(s, 22, 2, 3), "══");
  EXPECT_EQ(s.cell(40, 23).attr, 0xCE);

  // Menu bar: titles at their columns, first letters highlighted for good.
  const char* titres[] = {"1-Les Temps", "2-Les Temps", "3-Les Temps", "Fonctions", "Verbes", "Programme"};
  const int colonnes[] = {4, 19, 34, 49, 61, 70};
  for (int m = 0; m < 6; ++m) {
    EXPECT_EQ(sutun(s, 1, titres[m]), colonnes[m]) << titres[m];
    EXPECT_EQ(s.cell(colonnes[m], 1).attr, kSecim);
    EXPECT_EQ(s.cell(colonnes[m] + 1, 1).attr, kMenu);
  }
  EXPECT_EQ(s.cell(1, 1).attr, kMenu);

  // The about screen itself.
  EXPECT_EQ(sutun(s, 3, " ══ CONJUGAISON DE TOUS LES VERBES EN FRANÇAIS ══ "), 14);
  EXPECT_EQ(s.cell(20, 3).attr, 0x4E);
  EXPECT_EQ(sutun(s, 6, "* CONJUGUER"), 3);
  EXPECT_EQ(sutun(s, 6, "n'importe quel verbe aux 12 temps:"), 15);
  EXPECT_EQ(metin(s, 11, 10, 67), "- futur simple  - passé simple      - conditionnel passé  ");
  EXPECT_EQ(sutun(s, 4, "Avec ce programme, vous pouvez : "), 22);
  EXPECT_EQ(sutun(s, 17, "des verbes à la liste du programme"), 24);
  EXPECT_TRUE(testsupport::tusbekliyor(s));

  // The animation left each menu's highlight where it stopped.
  const int secilenler[] = {3, 3, 3, 2, 2, 1};
  for (int m = 0; m < 6; ++m) EXPECT_EQ(menu[m].secilen, secilenler[m]);
}

TEST_F(Kabuk, TheKeyLeavingTheAboutScreenBringsTheMainScreenAndAnyKeyRedrawsIt) {
  console.press({key::kEnter, key::kEsc, key::ascii('x'), key::kNone});
  calistir();
  ASSERT_EQ(console.waits().size(), 5u);
  const auto& ana = bekleme(1);
  EXPECT_EQ(sutun(ana, 12, "UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION..."), 11);
  EXPECT_EQ(sutun(ana, 13, "ou"), 39);
  EXPECT_EQ(sutun(ana, 14, "Appuyez sur  ?  Pour Voir Les informations d'utilisation."), 11);
  EXPECT_EQ(ana.cell(20, 12).attr, 0x4E);
  // The first pass cleared the double line and the banner, not the frame.
  EXPECT_EQ(metin(ana, 22, 2, 79).find("═"), std::string::npos);
  EXPECT_EQ(metin(ana, 23, 2, 79), std::string(78, ' '));
  EXPECT_EQ(metin(ana, 22, 1, 1), "║");
  EXPECT_EQ(metin(ana, 23, 80, 80), "║");
  EXPECT_EQ(sutun(ana, 1, "Programme"), 70);
  // Esc, a plain key and an unknown code change nothing.
  EXPECT_EQ(yazi(bekleme(2)), yazi(ana));
  EXPECT_EQ(bekleme(3), bekleme(2));
  EXPECT_EQ(bekleme(4), bekleme(2));
}

TEST_F(Kabuk, MenusOpenAtTheirColumnsAndItemsWrapBothWays) {
  console.press({key::kEnter, key::kAlt1});  // 0: F.Simple highlighted by the animation
  console.press({key::kDown, key::kUp, key::kUp});
  console.press({key::kEsc, key::kAltF, key::kDown, key::kDown, key::kDown, key::kDown});  // Fonctions: 2, 3, 4, 5, 0
  console.press({key::kUp});
  calistir();
  const auto& acik = bekleme(2);
  EXPECT_EQ(metin(acik, 2, 2, 19), "┌────────────────┐");
  EXPECT_EQ(metin(acik, 3, 2, 19), "│ Présent   * F1 │");
  EXPECT_EQ(metin(acik, 6, 2, 19), "│ F.Simple  * F4 │");
  EXPECT_EQ(metin(acik, 7, 2, 19), "└────────────────┘");
  EXPECT_EQ(acik.cell(2, 3).attr, kMenu);
  for (int x = 4; x <= 14; ++x) EXPECT_EQ(acik.cell(x, 1).attr, kSecim);  // title lit
  EXPECT_EQ(vurgulu(acik, 0), 3);
  EXPECT_EQ(vurgulu(bekleme(3), 0), 0);  // Down on the last item
  EXPECT_EQ(vurgulu(bekleme(4), 0), 3);  // Up on the first item
  EXPECT_EQ(vurgulu(bekleme(5), 0), 2);
  // Esc closed the box: the main screen is back as it was.
  EXPECT_EQ(yazi(bekleme(6)), yazi(bekleme(1)));
  EXPECT_EQ(metin(bekleme(7), 3, 45, 67), "│ Conjugaison  Ctrl-c │");
  EXPECT_EQ(metin(bekleme(7), 6, 45, 67), "│ Révision     Ctrl-r │");
  EXPECT_EQ(metin(bekleme(7), 7, 45, 67), "│ Formes       Ctrl-f │");
  EXPECT_EQ(metin(bekleme(7), 8, 45, 67), "│ Progrès             │");
  EXPECT_EQ(metin(bekleme(7), 9, 45, 67), "└─────────────────────┘");
  EXPECT_EQ(vurgulu(bekleme(7), 3), 2);
  EXPECT_EQ(vurgulu(bekleme(8), 3), 3);
  EXPECT_EQ(vurgulu(bekleme(9), 3), 4);
  EXPECT_EQ(vurgulu(bekleme(10), 3), 5);
  EXPECT_EQ(vurgulu(bekleme(11), 3), 0);  // six items: Down on the sixth goes to the first
  EXPECT_EQ(vurgulu(bekleme(12), 3), 5);
}

TEST_F(Kabuk, LeftAndRightWrapAroundTheBarAndEachMenuKeepsItsHighlight) {
  console.press({key::kEnter, key::kAltP, key::kRight, key::kUp, key::kLeft, key::kLeft});
  console.press({key::kEsc, key::kAlt1});
  calistir();
  EXPECT_EQ(vurgulu(bekleme(2), 5), 1);
  const auto& birinci = bekleme(3);  // Right on Programme opens 1-Les Temps
  EXPECT_EQ(metin(birinci, 3, 2, 19), "│ Présent   * F1 │");
  EXPECT_EQ(birinci.cell(70, 1).attr, kSecim);  // first letter only
  EXPECT_EQ(birinci.cell(71, 1).attr, kMenu);
  EXPECT_EQ(metin(birinci, 3, 67, 79), std::string(13, ' '));  // the Programme box is gone
  EXPECT_EQ(vurgulu(bekleme(4), 0), 2);
  EXPECT_EQ(metin(bekleme(5), 3, 67, 79), "│ Voix  Off │");  // Left on 1-Les Temps
  EXPECT_EQ(metin(bekleme(6), 3, 59, 70), "│ Voir     │");
  EXPECT_EQ(vurgulu(bekleme(6), 4), 2);
  EXPECT_EQ(vurgulu(bekleme(8), 0), 2);  // reopened where it was left
}

TEST_F(Kabuk, AHotKeyInsideAnOpenMenuTogglesItsTenseWithoutTheReferenceScreen) {
  console.press({key::kEnter, key::kAltV, key::kF1, key::kAlt1, key::kEsc, key::kF1, key::kAlt1});
  console.press({key::kAlt1, key::kAlt2});  // opening keys inside a menu are ignored
  calistir();
  // F1 closed "Verbes" and ran the tense item; the next wait is the main screen.
  EXPECT_EQ(ustyazi(bekleme(3)), ustyazi(bekleme(1)));
  EXPECT_EQ(zamansatiri(bekleme(3), 1), "  Présent           F1");
  EXPECT_EQ(metin(bekleme(4), 3, 2, 19), "│ Présent     F1 │");
  EXPECT_EQ(metin(bekleme(7), 3, 2, 19), "│ Présent   * F1 │");
  EXPECT_EQ(bekleme(8), bekleme(7));
  EXPECT_EQ(bekleme(9), bekleme(7));
  EXPECT_EQ(menu[0].isaret[0], 1);
}

TEST_F(Kabuk, EnterOnATenseItemTogglesItAndShowsItsReferenceScreen) {
  console.press({key::kEnter, key::kAlt1, key::kEnter, key::kEsc, key::kAlt1});
  calistir();
  const auto& sayfa = bekleme(3);
  EXPECT_EQ(sutun(sayfa, 3, "FUTUR SIMPLE"), 32);
  EXPECT_EQ(sayfa.cell(2, 3).attr, 0x4F);
  EXPECT_EQ(metin(sayfa, 4, 4, 19), " Premier Groupe ");
  EXPECT_EQ(sayfa.cell(4, 4).attr, 0x70);
  EXPECT_EQ(metin(sayfa, 21, 4, 19), "Verbes en   -oir");
  // Group 3 beside each group heading: ai, as, a, ons, ez, ont.
  for (int y : {4, 11, 18}) {
    EXPECT_EQ(metin(sayfa, y, 28, 30), "ai ");
    EXPECT_EQ(metin(sayfa, y + 5, 28, 30), "ont");
    EXPECT_EQ(sayfa.cell(28, y).attr, 0x0C);
  }
  EXPECT_TRUE(testsupport::tusbekliyor(sayfa));
  // Any key, Esc included, leaves it; the label reads "F. Simple   F4".
  EXPECT_EQ(ustyazi(bekleme(4)), ustyazi(bekleme(1)));
  EXPECT_EQ(metin(bekleme(5), 6, 2, 19), "│ F. Simple   F4 │");
  EXPECT_EQ(menu[0].isaret[3], 0);
  EXPECT_FALSE(toolkit::zamansecili(4));
}

TEST_F(Kabuk, ReferenceScreensOfPresentImperativeAndCompoundTenses) {
  console.press({key::kEnter, key::kAlt1, key::kDown, key::kEnter, key::kEnter});  // PRESENT
  console.press({key::kAlt1, key::kDown, key::kDown, key::kEnter, key::kEnter});  // IMPERATIF
  console.press({key::kAlt2, key::kDown, key::kEnter});                              // P.Composé
  calistir();
  const auto& present = bekleme(4);
  EXPECT_EQ(sutun(present, 3, "PRESENT"), 35);
  EXPECT_EQ(metin(present, 18, 28, 51), "s         x         s   ");
  EXPECT_EQ(metin(present, 20, 28, 51), "t         t         d   ");
  EXPECT_EQ(metin(present, 14, 28, 33), "issons");
  const auto& imperatif = bekleme(9);
  EXPECT_EQ(sutun(imperatif, 3, "IMPERATIF"), 34);
  EXPECT_EQ(metin(imperatif, 11, 28, 33), "is    ");
  EXPECT_EQ(metin(imperatif, 12, 28, 33), "issons");
  EXPECT_EQ(metin(imperatif, 13, 28, 33), "issez ");
  EXPECT_EQ(metin(imperatif, 14, 28, 33), "      ");
  const auto& compose = bekleme(13);
  EXPECT_EQ(metin(compose, 7, 26, 67), " On conjugue l'auxiliaire au temps voulu  ");
  EXPECT_EQ(compose.cell(26, 7).attr, 0x3D);
  EXPECT_EQ(metin(compose, 8, 26, 67), " et on ajoute le participe passé du verbe ");
  EXPECT_EQ(compose.cell(26, 8).attr, 0x53);
  EXPECT_EQ(sutun(compose, 20, " On conjugue"), 26);
  EXPECT_EQ(metin(compose, 4, 28, 30), "   ");  // no endings
}

TEST_F(Kabuk, ThePasseSimpleReferenceScreenShowsTheThirdGroupsIsAndUs) {
  console.press({key::kEnter, key::kAlt2, key::kDown, key::kDown, key::kDown, key::kDown, key::kEnter});
  calistir();
  const auto& sayfa = bekleme(7);
  EXPECT_EQ(sutun(sayfa, 3, "PASSE SIMPLE"), 32);
  EXPECT_EQ(metin(sayfa, 4, 28, 33), "ai    ");
  EXPECT_EQ(metin(sayfa, 18, 28, 40), "is        us ");
  EXPECT_EQ(metin(sayfa, 21, 28, 41), "îmes      ûmes");
  EXPECT_EQ(metin(sayfa, 23, 28, 43), "irent     urent ");
}

TEST_F(Kabuk, TheImparfaitReferenceScreenIsTitledRight) {
  console.press({key::kEnter, key::kAlt1, key::kDown, key::kDown, key::kEnter, key::kEnter});
  calistir();
  EXPECT_EQ(metin(bekleme(5), 3, 2, 79).find("IMPARFAT"), std::string::npos);
  EXPECT_EQ(sutun(bekleme(5), 3, "IMPARFAIT"), 34);
}

TEST_F(Kabuk, VoixSwitchesTheSoundAndItsLabel) {
  // Programme is highlighted: Up reaches "Voix"; then the about screen sounds.
  console.press({key::kEnter, key::kAltP, key::kUp, key::kEnter, key::kAltP});
  console.press({key::kEsc, key::kAltP, key::kDown, key::kEnter, key::kEnter});
  calistir();
  EXPECT_EQ(metin(bekleme(5), 3, 67, 79), "│ Voix   On │");
  EXPECT_EQ(console.tones().size(), 334u);  // both sweeps on the about screen
  EXPECT_EQ(console.tones().front().hz, 2000u);
  EXPECT_EQ(console.tones().back().hz, 2010u);
}

TEST_F(Kabuk, QuitterClosesTheMenuAndEndsWithStatusZero) {
  console.press({key::kEnter, key::kAltP, key::kDown, key::kDown, key::kEnter});
  EXPECT_EQ(calistir(), 0);
  EXPECT_EQ(vurgulu(bekleme(4), 5), 3);
  EXPECT_EQ(metin(machine.screen, 3, 67, 79), std::string(13, ' '));
}

TEST_F(Kabuk, FunctionKeysAndShiftF1AreHotKeysOfTheTwelveTenses) {
  const std::uint16_t tuslar[] = {key::kF1, key::kF2, key::kF3, key::kF4, key::kF5, key::kF6,
                                   key::kF7, key::kF8, key::kF9, key::kF10, key::kShiftF1, key::kShiftF2};
  console.press(key::kEnter);
  for (std::uint16_t t : tuslar) console.press(t);
  console.press({key::kF3, key::kAlt3});
  calistir();
  for (int t = 1; t <= 12; ++t) EXPECT_EQ(toolkit::zamansecili(t), t == 3) << t;
  // A hot key never shows a reference screen; the main screen's view of the
  // tenses follows each key at once.
  for (std::size_t i = 2; i <= 13; ++i) {
    EXPECT_EQ(ustyazi(bekleme(i)), ustyazi(bekleme(1)));
    for (int t = 1; t <= 12; ++t)
      EXPECT_EQ(zamansatiri(bekleme(i), t)[0], t < static_cast<int>(i) ? ' ' : '*') << i << " " << t;
  }
  EXPECT_EQ(zamansatiri(bekleme(1), 1), "* Présent           F1");
  EXPECT_EQ(zamansatiri(bekleme(1), 12), "* Cond. Passé      SF2");
  EXPECT_EQ(bekleme(1).cell(5, 17).attr, 0x0F);
  EXPECT_EQ(bekleme(2).cell(5, 17).attr, 0x08);  // off: dark grey
  EXPECT_NE(metin(bekleme(1), 16).find(" Temps Choisis : 12 / 12 "), std::string::npos);
  EXPECT_NE(metin(bekleme(13), 16).find(" Temps Choisis : 0 / 12 "), std::string::npos);
  EXPECT_EQ(metin(son(), 5, 33, 51), "│ C.Présent   SF1 │");
}

TEST_F(Kabuk, PresetsSelectTheirTensesInOneKeyAtTheMainScreenOrInAnOpenMenu) {
  struct durum {
    std::uint16_t tus;
    bool menude;
    std::array<int, 12> secili;
  };
  const durum durumlar[] = {
      {key::kShiftF4, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {key::kShiftF5, true, {1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0}},    // simple tenses
      {key::kShiftF6, false, {0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1}},   // compound tenses
      {key::kShiftF7, true, {1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}},    // the indicative
      {key::kShiftF3, false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  console.press({key::kEnter, key::kF1, key::kF6});  // from a mixed selection
  for (const durum& d : durumlar) {
    if (d.menude) console.press(key::kAltV);
    console.press(d.tus);
  }
  console.press({key::kShiftF7, key::kAlt1});
  calistir();
  std::size_t i = 4;
  for (const durum& d : durumlar) {
    if (d.menude) ++i;
    const auto& s = bekleme(i++);
    for (int t = 1; t <= 12; ++t)
      EXPECT_EQ(zamansatiri(s, t)[0], d.secili[static_cast<std::size_t>(t - 1)] != 0 ? '*' : ' ') << d.tus << " " << t;
    EXPECT_EQ(metin(s, 3, 67, 79), metin(bekleme(1), 3, 67, 79)) << "no menu box left";
  }
  // The menus' labels follow the flags: the indicative has no imperative.
  EXPECT_EQ(metin(son(), 3, 2, 19), "│ Présent   * F1 │");
  EXPECT_EQ(metin(son(), 5, 2, 19), "│ Impératif   F3 │");
  EXPECT_EQ(metin(son(), 6, 2, 19), "│ F.Simple  * F4 │");
  EXPECT_EQ(testsupport::kirpilmis(bekleme(1), 22, 2, 79), "SF3 Tous   SF4 Aucun   SF5 Simples   SF6 Composés   SF7 Indicatif");
}

TEST_F(Kabuk, WithoutTheOpeningOrWithTheSettingOffTheMainScreenComesFirst) {
  // --sans-intro; then "intro = non" in the working folder's reglages.txt.
  testsupport::calismaklasoru klasor;
  for (const bool ayarla : {false, true}) {
    if (ayarla) std::ofstream("reglages.txt") << "# l'ouverture\n  Intro =  NON  # chaque jour\n";
    console.press(key::kEsc);
    try {
      basla(ayarla);
    } catch (const platform::EndOfInput&) {
    }
    const auto& s = son();
    EXPECT_EQ(console.waits().size(), ayarla ? 4u : 2u);
    EXPECT_EQ(console.elapsed_ms(), 0u);
    EXPECT_EQ(sutun(s, 12, "UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION..."), 11);
    EXPECT_EQ(sutun(s, 1, "Programme"), 70);
    EXPECT_EQ(metin(s, 2, 1, 1), "╔");
    EXPECT_EQ(metin(s, 23, 2, 79), std::string(78, ' '));  // no banner
    EXPECT_EQ(menu[5].secilen, 0) << "no animation moved the highlights";
  }
}

}  // namespace
}  // namespace shell
