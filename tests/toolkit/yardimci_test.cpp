// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/yardimci.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "support/ekran.h"
#include "support/makine.h"
#include "toolkit/anahtar.h"

namespace toolkit {
namespace {

namespace key = platform::key;
using testsupport::metin;

// The switches bound with the sound off, as unbound ones are, until a test
// turns it on.
class Yardimci : public testsupport::AnahtarliMakine {
 protected:
  // Runs before the base fixture's SetUp binds the switches, so the sound byte already reads 0
  // once it is bound. A test turns the sound on by writing 1 to this same byte.
  Yardimci() { ses = 0; }
};

// Each key is pressed with another window and colour current, so each check sees tusbekle restore
// the work area and keep the caller's colour. Esc gives kIptal, Del gives kSil and every other key
// gives 0.
TEST_F(Yardimci, TusbekleReportsEscAndDelAndLeavesTheWorkAreaCurrent) {
  struct Durum {
    std::uint16_t tus;
    int sonuc;
  };
  const Durum durumlar[] = {{key::kEsc, kIptal},   {key::kDel, kSil},  {key::kEnter, 0},
                            {key::ascii('a'), 0},  {key::kF1, 0}};
  for (const Durum& d : durumlar) {
    platform::window(30, 10, 40, 12);  // some other window is current
    platform::textattr(0x17);
    console.press(d.tus);
    EXPECT_EQ(tusbekle(), d.sonuc) << std::hex << d.tus;
    // The prompt showed at screen column 77, row 23, in red on green...
    const auto& bekleme = console.waits().back();
    EXPECT_TRUE(testsupport::tusbekliyor(bekleme));
    EXPECT_EQ(bekleme.cell(77, 23).attr, kTusRengi);
    EXPECT_FALSE(bekleme.cursor_visible());
    // ...and is erased in the caller's colour, with the work area current.
    EXPECT_EQ(metin(ekran, 23, 77, 79), "   ");
    EXPECT_EQ(ekran.cell(77, 23).attr, 0x17);
    EXPECT_EQ(ekran.attr(), 0x17);
    // The work area spans screen columns 2 to 79 and rows 3 to 23, whatever window was current
    // before the call.
    EXPECT_EQ(ekran.window().x1, 2);
    EXPECT_EQ(ekran.window().y1, 3);
    EXPECT_EQ(ekran.window().x2, 79);
    EXPECT_EQ(ekran.window().y2, 23);
  }
}

TEST_F(Yardimci, FiilcizDrawsNothingForAnEmptyGridAndOneCellWithoutSeparator) {
  ekraneski();
  const platform::TextScreen bos = ekran;
  fiilciz(5, 5, 0, 10);
  fiilciz(5, 5, 3, 0);
  // Both empty calls leave every cell as it was but still hide the cursor. So the expected screen
  // is the saved copy with only the cursor turned off.
  EXPECT_EQ(ekran, [&] { auto s = bos; s.set_cursor_visible(false); return s; }());

  // One cell of width 3 at (5, 5): its frame takes columns 4 to 8 and rows 4 to 6, one cell out
  // from the inside on each side. Row 7 stays blank, so a single cell draws no separator.
  fiilciz(5, 5, 1, 3);
  EXPECT_EQ(metin(ekran, 4, 4, 8), "┌───┐");
  EXPECT_EQ(metin(ekran, 5, 4, 8), "│   │");
  EXPECT_EQ(metin(ekran, 6, 4, 8), "└───┘");
  EXPECT_EQ(metin(ekran, 7, 4, 8), "     ");
}

TEST_F(Yardimci, FiilcizSeparatesCellsAndStacksThemTwoRowsApart) {
  ekraneski();
  // Two cells of width 2 at (3, 2): their insides are on rows 2 and 4 with the ├──┤ row between
  // them, and the frame runs from column 2 to 5.
  fiilciz(3, 2, 2, 2);
  EXPECT_EQ(metin(ekran, 1, 2, 5), "┌──┐");
  EXPECT_EQ(metin(ekran, 2, 2, 5), "│  │");
  EXPECT_EQ(metin(ekran, 3, 2, 5), "├──┤");
  EXPECT_EQ(metin(ekran, 4, 2, 5), "│  │");
  EXPECT_EQ(metin(ekran, 5, 2, 5), "└──┘");
}

TEST_F(Yardimci, CerceveSurroundsAMessageOfItsInsideWidth) {
  ekranyeni();
  // The work area also starts two rows down, so rows 15 to 17 land on screen rows 17 to 19. 57 −
  // 21 − 1 gives the 35 inside cells.
  cerceve(21, 15, 57, 17);
  // Work-area column 22 is screen column 23; the inside holds 35 characters.
  EXPECT_EQ(metin(ekran, 17, 22, 58), "╔═══════════════════════════════════╗");
  EXPECT_EQ(metin(ekran, 18, 22, 22), "║");
  EXPECT_EQ(metin(ekran, 18, 23, 57), std::string(35, ' '));
  EXPECT_EQ(metin(ekran, 18, 58, 58), "║");
  EXPECT_EQ(metin(ekran, 19, 22, 58), "╚═══════════════════════════════════╝");
}

TEST_F(Yardimci, TitleBarsAreCentredInTheirColourAndKeepTheCallersAttribute) {
  ekranyeni();
  platform::textattr(0x07);
  islevyaz("CHERCHER UN VERBE");
  zamanyaz("PRESENT");
  EXPECT_EQ(ekran.attr(), 0x07);
  // A 17-character title starts at work-area column 30, screen column 31.
  EXPECT_EQ(testsupport::sutun(ekran, 3, "CHERCHER UN VERBE"), 31);
  EXPECT_EQ(ekran.cell(2, 3).attr, kIslevRengi);
  EXPECT_EQ(ekran.cell(79, 3).attr, kIslevRengi);
  EXPECT_EQ(ekran.cell(1, 3).attr, 0x07);  // the frame column is not touched
  EXPECT_EQ(ekran.cell(2, 4).attr, kZamanRengi);
  EXPECT_EQ(testsupport::sutun(ekran, 4, "PRESENT"), 36);
}

TEST_F(Yardimci, GuardsGiveBackTheColourAndTheWindowHoweverTheScopeEnds) {
  platform::window(30, 10, 40, 12);
  platform::textattr(0x17);
  const auto yaz = [](bool erken) {
    // The guards set colour 0x4E and the full-screen window, so gotoxy(5, 2) is screen cell (5,
    // 2). On either way out of the lambda they put back 0x17 and the window (30, 10, 40, 12).
    const renkkoru renk(0x4E);
    const pencerekoru pencere(1, 1, 80, 25);
    platform::gotoxy(5, 2);
    platform::cputs("X");
    if (erken) return;
    platform::textattr(0x1F);
    platform::cputs("Y");
  };
  for (const bool erken : {true, false}) {
    yaz(erken);
    EXPECT_EQ(ekran.cell(5, 2).attr, 0x4E);
    EXPECT_EQ(ekran.attr(), 0x17);
    EXPECT_EQ(ekran.window(), (platform::Rect{30, 10, 40, 12}));
  }
  // Restoring the colour does not repaint cells: Y, written in 0x1F inside the guards, keeps that
  // attribute.
  EXPECT_EQ(ekran.cell(6, 2).attr, 0x1F);
  // A rectangle blanked in the current colour; the window around it stays.
  alantemizle(4, 2, 5, 3);
  EXPECT_EQ(metin(ekran, 2, 4, 6), "  Y");
  EXPECT_EQ(ekran.cell(5, 3).attr, 0x17);
  EXPECT_EQ(ekran.window(), (platform::Rect{30, 10, 40, 12}));
}

TEST_F(Yardimci, SweepsPlayOnlyWhileTheSoundSwitchIsOn) {
  sesiyi();
  seskotu();
  EXPECT_TRUE(console.tones().empty());

  ses = 1;
  sesiyi();
  // Each sweep is 167 steps of 10 ms, 15 Hz apart: up from 2000 to 4490 Hz, then down from 4500 to
  // 2010 Hz. The two together take 334 × 10 = 3340 ms.
  ASSERT_EQ(console.tones().size(), 167u);
  EXPECT_EQ(console.tones().front(), (platform::HeadlessConsole::Tone{2000, 10}));
  EXPECT_EQ(console.tones().back(), (platform::HeadlessConsole::Tone{4490, 10}));
  EXPECT_EQ(console.silences(), 1);  // silenced once, after the last step
  seskotu();
  ASSERT_EQ(console.tones().size(), 334u);
  EXPECT_EQ(console.tones()[167].hz, 4500u);
  EXPECT_EQ(console.tones().back().hz, 2010u);
  EXPECT_EQ(console.elapsed_ms(), 3340u);
}

// With no switches bound, zamansecili is true for tenses 1 to 12 only, and sesacik is false.
TEST(Anahtar, UnboundSwitchesSelectEveryTenseWithTheSoundOff) {
  anahtarcoz();
  for (int t = 1; t <= 12; ++t) EXPECT_TRUE(zamansecili(t));
  EXPECT_FALSE(zamansecili(0));
  EXPECT_FALSE(zamansecili(13));
  EXPECT_FALSE(sesacik());
}

}  // namespace
}  // namespace toolkit
