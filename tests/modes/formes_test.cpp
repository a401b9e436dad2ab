// SPDX-License-Identifier: GPL-3.0-or-later
// The quick drill on the headless console: a round of the présent of
// parler, the only verb of the dictionary, in the order the drawer gives
// for the console's clock.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/fiil.h"
#include "engine/kabul.h"
#include "modes/modlar.h"
#include "modes/sorular.h"
#include "platform/keys.h"
#include "record/karne.h"
#include "support/ekran.h"
#include "support/klasor.h"
#include "support/klavye.h"
#include "support/makine.h"
#include "support/ses.h"
#include "toolkit/yardimci.h"

namespace modes {
namespace {

namespace key = platform::key;
using testsupport::iceriyor;
using testsupport::kirpilmis;

class Formes : public testsupport::AnahtarliMakine {
 protected:
  testsupport::calismaklasoru klasor;
  std::vector<soru> tur;   // the round formes() will ask
  engine::kabultablo kabul;

  void SetUp() override {
    AnahtarliMakine::SetUp();
    toolkit::ekranyeni();
    sadece({1});
    std::string kayit(20, '\0');
    kayit.replace(0, 6, "parler");
    std::ofstream("cekim.dat", std::ios::binary) << kayit;
    std::array<bool, 12> present{};
    present[0] = true;
    std::mt19937 r(static_cast<std::uint32_t>(console.now_seconds()));
    tur = sorucek({}, {"parler"}, present, record::gun(console.now_seconds()), r);
    engine::kabulkur(1, engine::fiilhazirla("parler"), kabul);
  }
  // The right form of the round's prompt i.
  std::string form(std::size_t i) const { return std::string(kabul[static_cast<std::size_t>(tur[i].satir)][0]); }
  static record::satir kayitli() {
    record::karne k;
    EXPECT_EQ(record::oku(k), platform::degisim::degismedi);
    EXPECT_EQ(k.satirlar.size(), 1u);
    return k.satirlar.empty() ? record::satir{} : k.satirlar[0];
  }
  // The first screen that waited with `metin` on it.
  const platform::TextScreen& ilk(const std::string& metin) const {
    for (const auto& s : console.waits())
      if (iceriyor(s, metin)) return s;
    ADD_FAILURE() << "no screen with " << metin;
    return console.waits().front();
  }
  // The person a prompt's page shows.
  static std::string kisi(const platform::TextScreen& s) { return kirpilmis(s, 8, 15, 30); }
  // What the field of a prompt's page holds.
  static std::string alan(const platform::TextScreen& s) {
    std::string a = testsupport::metin(s, 11, 6, 50);
    a = a.substr(0, a.find("│"));
    return a.substr(0, a.find_last_not_of(' ') + 1);
  }
};

TEST_F(Formes, AWrongAnswerIsCorrectedComesBackLaterAndIsRecorded) {
  ASSERT_EQ(tur.size(), 8u);
  console.press(key::kEnter);                                 // the first screen
  testsupport::satiryaz(console, "nous parlez");              // prompt 0, wrong
  console.press(key::kEnter);                                 // its correction
  for (std::size_t i : {1, 2, 3}) testsupport::satiryaz(console, form(i));
  testsupport::satiryaz(console, form(0));                    // back after three
  for (std::size_t i : {4, 5, 6, 7}) testsupport::satiryaz(console, form(i));
  console.press(key::kEnter);                                 // the summary
  formes();
  EXPECT_EQ(console.keys_left(), 0u);

  EXPECT_TRUE(iceriyor(console.waits().front(), " 8 Formes, Une Par Une "));
  const auto& soru0 = ilk("FORMES  :  1 / 8");
  EXPECT_EQ(kirpilmis(soru0, 4, 2, 79), "PRESENT");
  EXPECT_TRUE(iceriyor(soru0, "F4 Indice   F5 Réponse   F6 Passer   Esc Fin"));
  EXPECT_EQ(form(0).rfind(kisi(soru0), 0), 0u) << kisi(soru0) << " / " << form(0);
  const auto& duzeltme = ilk("C'est Faux !");
  // Typed, and the right form after the arrow.
  const std::string satir = kirpilmis(duzeltme, 8, 2, 79);
  EXPECT_EQ(satir.rfind("nous parlez ", 0), 0u) << satir;
  EXPECT_TRUE(satir.ends_with(" -> " + form(0))) << satir;
  EXPECT_TRUE(iceriyor(duzeltme, "Cette Forme Reviendra Plus Tard."));
  // Three prompts later the same one: one more in the round.
  EXPECT_EQ(kisi(ilk("FORMES  :  2 / 9")), kisi(ilk("FORMES  :  2 / 9")));
  EXPECT_EQ(kisi(ilk("FORMES  :  5 / 9")), kisi(soru0));
  EXPECT_NE(kisi(ilk("FORMES  :  4 / 9")), kisi(soru0));

  const auto& ozet = console.waits().back();
  EXPECT_TRUE(iceriyor(ozet, " 7 / 8 Justes Du Premier Coup "));
  // The time from the clock: the fake one runs while the sounds play.
  EXPECT_GT(console.elapsed_ms(), 1000u);
  EXPECT_TRUE(iceriyor(ozet, "Indices : 0     Temps : " + std::to_string(console.elapsed_ms() / 1000) + " s"));
  EXPECT_TRUE(iceriyor(ozet, "Formes Manquées :"));
  EXPECT_EQ(kirpilmis(ozet, 11, 2, 79), form(0) + std::string(39 - form(0).size(), ' ') + "parler, PRESENT");
  // Each prompt a table of parler's présent, counted at its first answer.
  const record::satir k = kayitli();
  EXPECT_EQ(k.fiil, "parler");
  EXPECT_EQ(k.zaman, 1);
  EXPECT_EQ(k.soruldu, 8);
  EXPECT_EQ(k.ilkte, 7);
}

TEST_F(Formes, AHintShowsTheNextLetterAndTheFormNoLongerCountsAsRightAtTheFirstTry) {
  console.press(key::kEnter);
  const std::string dogru = form(0);
  const std::size_t k = dogru.find(' ') + 2;                  // the pronoun and the verb's first letter
  console.type(dogru.substr(0, k) + "#");                     // then a wrong letter
  console.press(key::kF4);                                    // the right one instead
  console.type(dogru.substr(k + 1));
  console.press(key::kEnter);
  console.press(key::kF6);                                    // prompt 1 skipped
  const std::string basi = form(2).substr(0, form(2).find(' ') + 4);
  console.type(basi);                                         // prompt 2 begun right,
  console.press(key::kF5);                                    // then revealed
  console.press(key::kEsc);                                   // Esc on its page ends the round
  console.press(key::kEnter);                                 // the summary
  formes();
  EXPECT_EQ(console.keys_left(), 0u);
  // The hint replaced the wrong letter with the right one, and the rest
  // typed made the form, right but not at the first try: no "C'est Faux !".
  bool ipucu = false;
  for (const auto& s : console.waits()) ipucu |= alan(s) == dogru.substr(0, k + 1);
  EXPECT_TRUE(ipucu);
  const auto& gosterilen = ilk("Voici La Réponse.");
  EXPECT_EQ(kirpilmis(gosterilen, 8, 2, 79).rfind(basi + " ", 0), 0u);
  EXPECT_TRUE(iceriyor(gosterilen, "-> " + form(2)));
  // A right beginning is not blamed: no stem or ending named.
  EXPECT_TRUE(iceriyor(gosterilen, "Dogrusu: " + form(2))) << basi;
  EXPECT_FALSE(iceriyor(ilk("FORMES  :  2 / 8"), "C'est Faux !"));
  const auto& ozet = console.waits().back();
  EXPECT_TRUE(iceriyor(ozet, " 0 / 2 Justes Du Premier Coup "));
  EXPECT_TRUE(iceriyor(ozet, "Indices : 1     Temps : " + std::to_string(console.elapsed_ms() / 1000) + " s     Passées : 1"));
  // The hinted form and the revealed one: two tables, none right at the
  // first try; the skipped one is not recorded.
  const record::satir kayit = kayitli();
  EXPECT_EQ(kayit.soruldu, 2);
  EXPECT_EQ(kayit.ilkte, 0);
}

TEST_F(Formes, WithNoTenseSelectedOrNothingToAskTheDrillSaysSo) {
  sadece({});
  console.press(key::kEnter);
  formes();
  EXPECT_TRUE(iceriyor(console.waits().back(), "Aucun Temps N'Est Choisi."));
  sadece({1});
  std::ofstream("cekim.dat", std::ios::binary | std::ios::trunc);
  console.press(key::kEnter);
  formes();
  EXPECT_TRUE(iceriyor(console.waits().back(), "Pas De Verbe A Demander : Le Dictionnaire Est Vide."));
  EXPECT_EQ(console.keys_left(), 0u);
}

TEST_F(Formes, DictationSpeaksTheFormInsteadOfShowingItsPersonWhereSpeechCanBeHad) {
  SES_GEREKIR();
  console.press({key::kF7, key::kEnter});                     // dictation on, then the round
  // Heard, "ils parlent" and "il parle" are one: the other person is right.
  const std::map<std::string, std::string> ayni = {{"il parle", "ils parlent"}, {"ils parlent", "il parle"},
                                                   {"elle parle", "elles parlent"}, {"elles parlent", "elle parle"}};
  const auto a = ayni.find(form(0));
  const std::string duyulan = a == ayni.end() ? form(0) : a->second;
  console.type(duyulan.substr(0, 2));
  console.press(key::kF7);                                    // hear it again
  console.type(duyulan.substr(2));
  console.press(key::kEnter);
  console.press(key::kEsc);                                   // in the next prompt
  console.press(key::kEnter);                                 // the summary
  formes();
  EXPECT_EQ(console.keys_left(), 0u);
  const auto& ilkekran = console.waits().front();
  EXPECT_TRUE(iceriyor(ilkekran, "F7 Dictée : Non"));
  EXPECT_TRUE(iceriyor(console.waits()[1], "F7 Dictée : Oui, La Forme Est Entendue Et Non Lue"));
  const auto& soru0 = ilk("FORMES  :  1 / 8");
  EXPECT_EQ(kirpilmis(soru0, 8, 2, 40), "Dictée :    Écoutez Et Écrivez");
  EXPECT_FALSE(iceriyor(soru0, "Personne"));
  EXPECT_TRUE(iceriyor(soru0, "F7 Réécouter   F4 Indice"));
  // Spoken on the page, again on F7, and on the next page.
  EXPECT_GE(console.spoken().size(), 3u);
  EXPECT_TRUE(iceriyor(console.waits().back(), " 1 / 1 Justes Du Premier Coup ")) << duyulan;
}

TEST_F(Formes, WithoutSpeechDictationIsNotOfferedAndTheSettingTurnsItOnWhereItIs) {
  console.set_can_speak(false);
  std::ofstream("reglages.txt") << "dictee = oui\n";
  console.press({key::kF7, key::kEsc});                       // F7 only starts the round
  formes();
  EXPECT_FALSE(iceriyor(console.waits().front(), "Dictée"));
  EXPECT_TRUE(iceriyor(console.waits().back(), "Personne :"));
  EXPECT_TRUE(console.spoken().empty());
  if (!testsupport::sesyoksa().empty()) return;
  console.set_can_speak(true);
  console.press({key::kEsc});
  formes();
  EXPECT_TRUE(iceriyor(console.waits().back(), "F7 Dictée : Oui"));
}

}  // namespace
}  // namespace modes
