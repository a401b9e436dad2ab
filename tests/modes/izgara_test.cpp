#include "modes/izgara.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "engine/fiil.h"
#include "engine/zamanlar.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "support/ekran.h"
#include "toolkit/cumle.h"
#include "toolkit/yardimci.h"

namespace modes {
namespace {

namespace key = platform::key;
using testsupport::metin;

engine::cekimtablo tablo(const std::string& fiil, int t) {
  std::string mastar = fiil;
  const char tur = engine::fiilturubul(mastar);
  const engine::hazirfiil f = engine::fiilhazirla(mastar, tur);
  engine::cekimtablo c;
  engine::zamankur(t, f.kayit, f.auxkodu, f.fiilturu, f.mastar, c);
  return c;
}

std::vector<std::string> satirlar(const cevaptablo& a, int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.emplace_back(a[static_cast<std::size_t>(i)].data());
  return v;
}

class Izgara : public ::testing::Test {
 protected:
  platform::HeadlessConsole console;
  platform::Machine machine{console};
  cevaptablo cevap;
  hatalar hata;

  void SetUp() override { toolkit::ekranyeni(); }

  // Runs the grid on the scripted keys.
  int calistir(const engine::cekimtablo& beklenen) {
    bos(cevap, hata);
    return tumfilal("parler", beklenen, cevap, 5, 6);
  }
  // Types every expected row followed by Enter.
  void dogrular(const engine::cekimtablo& t) {
    for (int i = 0; i < engine::satirsayisi(t); ++i) {
      console.type(t[static_cast<std::size_t>(i)].data());
      if (static_cast<int>(std::strlen(t[static_cast<std::size_t>(i)].data())) < engine::enuzunsatir(t))
        console.press(key::kEnter);
    }
  }
  // Screen column of the cursor, relative to the first cell, while key i waited.
  int imlec(std::size_t i) const { return console.waits().at(i).cursor_screen_x() - 6; }
  int imlecsatiri(std::size_t i) const { return console.waits().at(i).cursor_screen_y(); }
};

TEST(IzgaraBos, EmptiesRowsToTheirLastByteAndResetsTheFaults) {
  cevaptablo a;
  for (auto& r : a) r.fill('x');
  hatalar h;
  h.fill(5);
  bos(a, h);
  for (const auto& r : a) {
    EXPECT_EQ(r[0], '\0');
    EXPECT_EQ(std::string(r.data() + 1, r.size() - 2), std::string(engine::kSatirBoyu - 2, ' '));
    EXPECT_EQ(r.back(), '\0');
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(h[static_cast<std::size_t>(i)], -1);
  EXPECT_EQ(h[8], 0);
}

TEST_F(Izgara, ParlerGeometryAndATableTypedRight) {
  const auto t = tablo("parler", 1);
  dogrular(t);
  EXPECT_EQ(calistir(t), 1);
  EXPECT_EQ(satirlar(cevap, 8), (std::vector<std::string>{"je parle", "tu parles", "il parle", "elle parle",
                                                          "nous parlons", "vous parlez", "ils parlent",
                                                          "elles parlent"}));
  // Work area (5, 6) is screen (6, 8); width 13, eight cells.
  const auto& ilk = console.waits().at(0);
  EXPECT_EQ(metin(ilk, 7, 5, 19), "┌─────────────┐");
  EXPECT_EQ(metin(ilk, 8, 5, 19), "│             │");
  EXPECT_EQ(metin(ilk, 23, 5, 19), "└─────────────┘");
  EXPECT_EQ(metin(ilk, 7, 60, 79), "       parler       ");
  // Palette letters at work-area columns 24-42 of row 14, marker on row 15,
  // frame from (23, 13) to (43, 18).
  EXPECT_EQ(metin(ilk, 16, 25, 43), "é è ê ' ô û î ï ç â");
  EXPECT_EQ(ilk.cell(25, 16).attr, toolkit::kPaletRengi);
  EXPECT_EQ(ilk.cell(24, 16).attr, ilk.cell(6, 8).attr);
  EXPECT_EQ(metin(ilk, 17, 25, 43), "»" + std::string(18, ' '));
  EXPECT_EQ(metin(ilk, 15, 24, 44), "╔═══════════════════╗");
  EXPECT_EQ(metin(ilk, 20, 24, 44), "╚═══════════════════╝");
  EXPECT_EQ(metin(ilk, 18, 34, 35), "F2");
  EXPECT_EQ(metin(ilk, 19, 26, 27), "F1");
  EXPECT_EQ(metin(ilk, 19, 41, 42), "F3");
  EXPECT_EQ(imlec(0), 0);
  EXPECT_EQ(imlecsatiri(0), 8);
  EXPECT_TRUE(ilk.cursor_visible());
  // "elles parlent" is 13 wide: it ends the grid without Enter.
  EXPECT_EQ(console.keys_left(), 0u);
  EXPECT_EQ(metin(machine.screen, 22, 6, 18), "elles parlent");
}

TEST_F(Izgara, AOneRowTableEndsOnEnterOrOnAFillingKeystroke) {
  const auto t = tablo("pleuvoir", 1);
  ASSERT_EQ(engine::satirsayisi(t), 1);
  console.type("il pl");
  console.press(key::kEnter);
  EXPECT_EQ(calistir(t), 1);
  EXPECT_EQ(satirlar(cevap, 1), (std::vector<std::string>{"il pl"}));
  // One cell at (5, 6): palette letters on work-area row 7, screen row 9.
  EXPECT_EQ(metin(console.waits().at(0), 9, 20, 38), "é è ê ' ô û î ï ç â");
  EXPECT_EQ(metin(console.waits().at(0), 9, 5, 5), "└");

  console.type("il pleutX");
  EXPECT_EQ(calistir(t), 1);
  EXPECT_EQ(satirlar(cevap, 1), (std::vector<std::string>{"il pleut"}));
  EXPECT_EQ(console.keys_left(), 1u);
}

TEST_F(Izgara, UpAndDownWrapAndARowEnteredAgainKeepsItsText) {
  const auto t = tablo("parler", 3);  // parle, parlons, parlez: width 7
  console.press(key::kUp);             // wait 0: row 0 -> row 2
  console.type("ab");                  // waits 1, 2
  console.press({key::kF3, key::kDown});  // waits 3, 4: marker moved, row 2 -> row 0
  console.press(key::kUp);                // wait 5: row 0 -> row 2 again
  console.type("c");                      // wait 6: after "ab"
  console.press({key::kDown, key::kDown});  // waits 7, 8: row 0, row 1
  console.type("x");                        // wait 9
  console.press(key::kEsc);
  EXPECT_EQ(calistir(t), -1);
  EXPECT_EQ(imlecsatiri(1), 12);  // row 2 of the grid
  EXPECT_EQ(imlecsatiri(6), 12);
  EXPECT_EQ(imlec(6), 2);  // after its text
  // Palette at work-area column 18 (screen 19), marker on screen row 12;
  // every row entered starts with the marker under é.
  EXPECT_EQ(metin(console.waits().at(4), 12, 19, 21), "  »");
  EXPECT_EQ(metin(console.waits().at(5), 12, 19, 21), "»  ");
  EXPECT_EQ(imlecsatiri(9), 10);
  EXPECT_EQ(std::string(cevap[2].data(), 3), "abc");
  EXPECT_EQ(cevap[1][0], 'x');
}

TEST_F(Izgara, ARowWhoseOnlyLetterIsAtIndexZeroStartsOnIt) {
  bos(cevap, hata);
  cevap[0][0] = 'a';
  cevap[0][7] = '\0';
  console.press(key::kEnter);
  EXPECT_EQ(cumlealtum(cevap[0].data(), toolkit::kPalet, 18, 10, 5, 6, 7), 1);
  EXPECT_EQ(imlec(0), 0);
}

TEST_F(Izgara, ThePaletteWrapsAndF2IsRefusedInAFullRow) {
  const auto t = tablo("parler", 3);  // width 7, palette at work-area column 18
  console.press({key::kF1, key::kF2});    // â
  console.press({key::kF3, key::kF2});    // é
  console.type("bcdef");                  // 7 entered: the row ends
  console.press({key::kF2});              // row 1: é
  console.type("abcdef");                 // full: 7 entered, ends the row
  console.press({key::kUp});              // row 2 -> back to row 1
  console.press({key::kF2, key::kEsc});   // entered count reached: refused
  EXPECT_EQ(calistir(t), -1);
  EXPECT_EQ(std::string(cevap[0].data(), 7), cp437::from_utf8("âébcdef").text);
  EXPECT_EQ(std::string(cevap[1].data(), 7), cp437::from_utf8("éabcdef").text);
  EXPECT_EQ(metin(console.waits().at(1), 12, 37, 37), "»");   // F1 under â
  EXPECT_EQ(metin(console.waits().at(3), 12, 19, 19), "»");   // F3 back under é
  EXPECT_EQ(imlec(console.waits().size() - 1), 7);
}

TEST_F(Izgara, LettersTypedStraightFromTheKeyboardGoInAsF2PutsThem) {
  using key::cp437_char;
  const auto t = tablo("parler", 3);  // width 7
  console.type("c");
  console.press(cp437_char(138));  // è
  console.type("de");
  console.press(key::kEnter);
  console.type("abcdef");
  console.press({cp437_char(130), cp437_char(130)});  // fills the row without ending it; then refused
  console.press({key::kEnter, key::kEsc});
  EXPECT_EQ(calistir(t), -1);
  EXPECT_EQ(std::string(cevap[0].data(), 4), cp437::from_utf8("cède").text);
  EXPECT_EQ(std::string(cevap[1].data(), 7), cp437::from_utf8("abcdefé").text);
  EXPECT_EQ(metin(console.waits().back(), 10, 6, 12), "abcdefé");
  EXPECT_EQ(imlecsatiri(console.waits().size() - 1), 12);  // Esc was read in row 2
}

TEST_F(Izgara, CursorKeysAndDeletionEditARow) {
  const auto t = tablo("parler", 3);
  console.type("pxrle");
  console.press({key::kLeft, key::kLeft, key::kLeft, key::kLeft, key::kDel});  // prle
  console.type("a");                                                          // parle
  console.press(key::kEnter);
  console.type("parlonsX");  // 7 wide: "parlons" ends row 1, X goes to row 2
  console.press({key::kBackspace, key::kRight, key::kDel, key::kEnter});
  EXPECT_EQ(calistir(t), 1);
  EXPECT_EQ(satirlar(cevap, 3), (std::vector<std::string>{"parle", "parlons", ""}));
  EXPECT_EQ(imlec(11), 2);  // after the "a" inserted where the x was
}

TEST_F(Izgara, AnEmptyExpectedTableEndsAtOnce) {
  engine::cekimtablo t;
  engine::bosalt(t);
  console.type("a");
  EXPECT_EQ(calistir(t), 1);
  EXPECT_EQ(console.keys_left(), 1u);
  karsilastir(t, cevap, hata);
  EXPECT_EQ(hata[8], 0);
}

TEST(Karsilastir, ComparesExactBytesOverTheExpectedLength) {
  const auto t = tablo("parler", 1);
  cevaptablo a;
  hatalar h;
  bos(a, h);
  const char* yanit[8] = {"je parles", "tu parl", "", "Elle parle", "nous parlons", "vous parlez ",
                          "ils  parlent", "elles parlent"};
  for (int i = 0; i < 8; ++i) std::strcpy(a[static_cast<std::size_t>(i)].data(), yanit[i]);
  h[8] = 1;  // counts add up: bos runs before each comparison
  karsilastir(t, a, h);
  EXPECT_EQ(std::vector<int>(h.begin(), h.end()), (std::vector<int>{-1, 7, 0, 0, -1, -1, 4, -1, 5}));

  // Accents compare as their code page 437 bytes.
  const auto e = tablo(cp437::from_utf8("céder").text, 1);
  bos(a, h);
  std::strcpy(a[0].data(), cp437::from_utf8("je cède").text.c_str());
  std::strcpy(a[1].data(), "tu cedes");
  karsilastir(e, a, h);
  EXPECT_EQ(h[0], -1);
  EXPECT_EQ(h[1], 4);
}

TEST_F(Izgara, TheWidestFormsFitTheirRows) {
  // Forms as wide as a row can hold: each field keeps its terminator in the
  // row's last byte, and typing never spills into the next row.
  constexpr int w = engine::kSatirBoyu - 1;
  engine::cekimtablo t{};
  for (int i = 0; i < 8; ++i) {
    auto& r = t[static_cast<std::size_t>(i)];
    std::memset(r.data(), 'A' + i, w);
    r[w] = '\0';
  }
  for (int i = 0; i < 8; ++i) console.type(std::string(w, static_cast<char>('a' + i)));
  EXPECT_EQ(calistir(t), 1);
  for (int i = 0; i < 8; ++i) {
    const auto& r = cevap[static_cast<std::size_t>(i)];
    EXPECT_EQ(std::string(r.data()), std::string(w, static_cast<char>('a' + i)));
    EXPECT_EQ(r.back(), '\0');
  }
  karsilastir(t, cevap, hata);
  EXPECT_EQ(hata[8], 8);
  // The palette box still stands inside the work area, clear of the grid.
  const auto& ilk = console.waits().at(0);
  EXPECT_EQ(metin(ilk, 7, 5 + w + 1, 5 + w + 1), "┐");
  EXPECT_EQ(metin(ilk, 16, 5 + w + 7, 5 + w + 25), "é è ê ' ô û î ï ç â");
  EXPECT_EQ(metin(ilk, 15, 5 + w + 26, 5 + w + 26), "╗");
  EXPECT_LE(5 + w + 26, 79);
}

}  // namespace
}  // namespace modes
