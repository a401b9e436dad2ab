// SPDX-License-Identifier: GPL-3.0-or-later
// Right French in what the marking accepts: for a row of a real verb, the
// form shown, every form accepted beside it, and wrong forms that must stay
// refused; and the rules that hold over whole families of verbs.
#include <algorithm>
#include <regex>

#include <gtest/gtest.h>

#include "engine/kabul.h"
#include "yardimci.h"

namespace engine::test {
namespace {

// Tense numbers as in the menus.
enum : int { PRE = 1, IMP = 2, IMPER = 3, FUT = 4, PC = 5, PQP = 6, FA = 7, PS = 8, SUBJ = 9,
             SUBJP = 10, COND = 11, CONDP = 12 };

// Every accepted form of row r of tense t, the shown one first, in UTF-8.
std::vector<std::string> kabuller(std::string_view fiil, int t, int r) {
  kabultablo k;
  kabulkur(t, fiilhazirla(cp(fiil)), k);
  std::vector<std::string> v;
  const kabulsatiri& s = k[static_cast<std::size_t>(r)];
  for (int i = 0; i < s.sayi; ++i) v.push_back(cp437::to_utf8(s[i]));
  return v;
}

struct satirdurumu {
  const char* fiil;
  int t;
  int r;
  std::vector<std::string> kabul;   // the shown form, then the others in any order
  std::vector<std::string> red;     // refused
};

void denetle(const std::vector<satirdurumu>& durumlar) {
  for (const satirdurumu& d : durumlar) {
    const auto k = kabuller(d.fiil, d.t, d.r);
    const std::string yer = std::string(d.fiil) + ", tense " + std::to_string(d.t) + ", row " + std::to_string(d.r);
    ASSERT_FALSE(k.empty()) << yer;
    EXPECT_EQ(k.front(), d.kabul.front()) << yer;
    auto a = k, b = d.kabul;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << yer;
    for (const std::string& r : d.red) EXPECT_EQ(std::count(k.begin(), k.end(), r), 0) << yer << ": " << r;
  }
}

TEST(DogruFransizca, WrongFormsAreNotAccepted) {
  denetle({
      // Only -ayer verbs keep y before a mute e.
      {"employer", PRE, 0, {"j'emploie"}, {"j'employe"}},
      {"essuyer", FUT, 0, {"j'essuierai"}, {"j'essuyerai"}},
      {"nettoyer", PRE, 6, {"ils nettoient"}, {"ils nettoyent"}},
      {"s'ennuyer", PRE, 0, {"je m'ennuie"}, {"je m'ennuye"}},
      {"payer", PRE, 0, {"je paie", "je paye"}, {}},
      {"essayer", COND, 4, {"nous essaierions", "nous essayerions"}, {}},
      // The passé simple keeps the circumflex of its endings; the stem's î
      // may go (1990).
      {"naître", PS, 4, {"nous naquîmes"}, {"nous naquimes"}},
      {"renaître", PS, 5, {"vous renaquîtes"}, {"vous renaquites"}},
      {"naître", PRE, 2, {"il naît", "il nait"}, {}},
      {"connaître", FUT, 0, {"je connaîtrai", "je connaitrai"}, {}},
  });
}

TEST(DogruFransizca, RightFormsAreAccepted) {
  denetle({
      // 1990: è in the futur and the conditionnel of every é-er verb.
      {"sécher", FUT, 0, {"je sécherai", "je sècherai"}, {}},
      {"régler", COND, 4, {"nous réglerions", "nous règlerions"}, {}},
      {"léguer", FUT, 6, {"ils légueront", "ils lègueront"}, {}},
      {"céder", FUT, 0, {"je céderai", "je cèderai"}, {}},
      {"célébrer", COND, 0, {"je célébrerais", "je célèbrerais"}, {"je cèlébrerais"}},
      {"sécher", PRE, 4, {"nous séchons"}, {"nous sèchons"}},
  });
}

TEST(DogruFransizca, BothAuxiliariesWhereFrenchTakesBoth) {
  denetle({
      // The table's auxiliary first; the other with its own agreement.
      {"passer", PC, 0, {"je suis passé", "je suis passée", "j'ai passé"}, {"j'ai passée"}},
      {"sortir", PC, 3, {"elle est sortie", "elle a sorti"}, {"elle a sortie", "elle est sorti"}},
      {"monter", PQP, 7, {"elles étaient montées", "elles avaient monté"}, {"elles avaient montées"}},
      {"retourner", SUBJP, 2, {"qu'il soit retourné", "qu'il ait retourné"}, {}},
      {"repasser", PC, 2, {"il a repassé", "il est repassé"}, {}},
      {"convenir", CONDP, 6, {"ils auraient convenu", "ils seraient convenus"}, {"ils seraient convenu"}},
      // One auxiliary only: aller, and every pronominal verb.
      {"aller", PC, 0, {"je suis allé", "je suis allée"}, {"j'ai allé"}},
      {"se passer", PC, 2, {"il s'est passé"}, {"il s'a passé"}},
      {"parler", PC, 2, {"il a parlé"}, {"il est parlé"}},
  });
  // The rule, where the conjugation screen shows it.
  EXPECT_EQ(cp437::to_utf8(yardimcinotu(fiilhazirla("sortir"))), "Düz nesneyle avoir: j'ai sorti la voiture");
  EXPECT_EQ(cp437::to_utf8(yardimcinotu(fiilhazirla("repasser"))), "Yine geçmek anlaminda être: il est repassé");
  EXPECT_EQ(yardimcinotu(fiilhazirla("se sortir")), "");
  EXPECT_EQ(yardimcinotu(fiilhazirla("aller")), "");
}

TEST(DogruFransizca, PronominalAgreement) {
  denetle({
      // With en or y the participle stays invariable as without them.
      {"s'y plaire", PC, 3, {"elle s'y est plu"}, {"elle s'y est plue"}},
      {"s'y plaire", PC, 6, {"ils s'y sont plu"}, {"ils s'y sont plus"}},
      {"s'en rire", PC, 3, {"elle s'en est ri"}, {"elle s'en est rie"}},
      {"s'y succéder", PC, 7, {"elles s'y sont succédé"}, {"elles s'y sont succédées"}},
      {"s'y complaire", PQP, 3, {"elle s'y était complu"}, {"elle s'y était complue"}},
      // ... but the particle may decide: s'en faire is invariable, s'y faire agrees.
      {"s'en faire", PC, 3, {"elle s'en est fait"}, {"elle s'en est faite"}},
      {"s'y faire", PC, 3, {"elle s'y est faite"}, {"elle s'y est fait"}},
      // Single verbs.
      {"s'arroger", PC, 3, {"elle s'est arrogé"}, {"elle s'est arrogée"}},
      {"se désobéir", PC, 7, {"elles se sont désobéi"}, {"elles se sont désobéies"}},
      {"s'entrenuire", PC, 3, {"elles se sont entrenui"}, {"elles se sont entrenuies"}},
      {"s'entrenuire", PRE, 0, {"nous nous entrenuisons"}, {}},
      {"s'en ficher", PC, 0, {"je m'en suis fichu", "je m'en suis fichue"}, {"je m'en suis fiché"}},
      {"s'en ficher", PRE, 0, {"je m'en fiche"}, {}},
  });
}

// The persons and tenses a verb has: the tenses that exist, then a few
// whole tables.
TEST(DogruFransizca, PersonsAndTensesThatExist) {
  struct zamanlari {
    const char* fiil;
    std::vector<int> var;   // the tenses that have a form
  };
  const std::vector<int> hepsi = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const std::vector<int> emirsiz = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (const zamanlari& z : std::vector<zamanlari>{
           {"aimer", hepsi},
           {"échoir", {1, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
           {"advenir", emirsiz},
           {"résulter", emirsiz},
           {"incomber", emirsiz},
           {"déchoir", {1, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
           {"choir", {1, 4, 5, 6, 7, 8, 10, 11, 12}},
           {"apparoir", {1}},
           {"ester", {}},
           {"quérir", {}},
           {"pluviner", emirsiz},
           {"verglacer", emirsiz},
       }) {
    const hazirfiil f = fiilhazirla(cp(z.fiil));
    std::vector<int> var;
    for (int t = 1; t <= 12; ++t)
      if (zamanvar(f, t)) var.push_back(t);
    EXPECT_EQ(var, z.var) << z.fiil;
    EXPECT_EQ(cekimvar(f), !z.var.empty()) << z.fiil;
  }
  const std::vector<std::pair<const char*, std::vector<std::pair<int, satirlistesi>>>> tablolar = {
      {"échoir", {{PRE, {"il échoit", "elle échoit", "ils échoient", "elles échoient"}},
                  {PC, {"il est échu", "elle est échue", "ils sont échus", "elles sont échues"}}}},
      {"advenir", {{PS, {"il advint", "elle advint", "ils advinrent", "elles advinrent"}}}},
      {"résulter", {{SUBJ, {"qu'il résulte", "qu'elle résulte", "qu'ils résultent", "qu'elles résultent"}}}},
      {"choir", {{PRE, {"je chois", "tu chois", "il choit", "elle choit", "nous choyons", "vous choyez",
                        "ils choient", "elles choient"}}}},
      {"apparoir", {{PRE, {"il appert"}}}},
      {"pluviner", {{PRE, {"il pluvine"}}, {PC, {"il a pluviné"}}}},
      {"verglacer", {{IMP, {"il verglaçait"}}, {PS, {"il verglaça"}}}},
  };
  for (const auto& [fiil, zamanlar] : tablolar)
    for (const auto& [t, satirlar] : zamanlar) EXPECT_EQ(cekim(fiil, t), satirlar) << fiil << ", tense " << t;
}

// A verb that exists only with "se": typed without it, it is no verb, and
// the verb it stands for is at hand for the offer.
TEST(DogruFransizca, PronominalOnlyVerbsTypedWithoutSe) {
  struct durum {
    const char* yazilan;
    bool yalniz;
    const char* baslik;
  };
  for (const durum& d : {durum{"évanouir", true, "s'évanouir"}, durum{"souvenir", true, "se souvenir"},
                         durum{"entretuer", true, "s'entretuer"}, durum{"Suicider", true, "se suicider"},
                         durum{"s'évanouir", false, "s'évanouir"}, durum{"laver", false, "laver"},
                         durum{"se laver", false, "se laver"}}) {
    const hazirfiil f = fiilhazirla(cp(d.yazilan));
    EXPECT_EQ(f.yalnizdonuslu, d.yalniz) << d.yazilan;
    EXPECT_EQ(f.model < 0, d.yalniz) << d.yazilan;
    EXPECT_EQ(cp437::to_utf8(f.baslik), d.baslik) << d.yazilan;
  }
  EXPECT_EQ(cekim("s'évanouir", PRE).at(0), "je m'évanouis");
}

TEST(DogruFransizca, SmallOnes) {
  denetle({
      // havir's h is aspirated; jogger's g stays hard.
      {"havir", PRE, 0, {"je havis"}, {"j'havis"}},
      {"havir", SUBJ, 0, {"que je havisse"}, {"que j'havisse"}},
      {"jogger", PRE, 4, {"nous joggons"}, {"nous joggeons"}},
      {"jogger", IMP, 0, {"je joggais"}, {"je joggeais"}},
      // The old spellings with an apostrophe are conjugated as written.
      {"s'entr'aimer", PRE, 0, {"nous nous entr'aimons"}, {}},
      {"s'entr'égorger", PC, 3, {"elles se sont entr'égorgées"}, {}},
      {"entr'apercevoir", PRE, 0, {"j'entr'aperçois"}, {}},
      {"entr'apercevoir", PC, 0, {"j'ai entr'aperçu"}, {}},
  });
  EXPECT_EQ(fiilhazirla("entr'aimer").model, -1);   // only pronominal
  EXPECT_EQ(cp437::to_utf8(fiilhazirla("entr'aimer").baslik), "s'entr'aimer");
  for (const char* yanlis : {"entr'", "'aimer", "en'tr", "entr''aimer", "entre'aimer"})
    EXPECT_EQ(fiilhazirla(yanlis).model, -1) << yanlis;
}

// The -oyer and -uyer verbs of Lefff: no accepted form of theirs keeps y
// before a mute e (j'emploie, j'emploierai; never j'employe).
TEST(DogruFransizca, OyerAndUyerVerbsNeverKeepYBeforeAMuteE) {
  const char* fiiller[] = {
      "aboyer", "apitoyer", "appuyer", "atermoyer", "bornoyer", "broyer", "carroyer", "charroyer", "chatoyer",
      "choyer", "convoyer", "corroyer", "coudoyer", "côtoyer", "dégravoyer", "déployer", "désennuyer",
      "dévoyer", "employer", "ennuyer", "envoyer", "essuyer", "festoyer", "flamboyer", "fossoyer", "foudroyer",
      "fourvoyer", "grossoyer", "guerroyer", "hongroyer", "jointoyer", "larmoyer", "louvoyer", "merdoyer",
      "nettoyer", "noyer", "octroyer", "ondoyer", "paumoyer", "ployer", "plussoyer", "poudroyer", "redéployer",
      "rejointoyer", "remployer", "renvoyer", "reployer", "rougeoyer", "rudoyer", "réemployer", "soudoyer",
      "tournoyer", "tutoyer", "verdoyer", "vousoyer", "voussoyer", "vouvoyer"};
  const std::regex ye("[ou]ye(s|nt|r|$|[ -])");
  for (const char* fiil : fiiller) {
    for (const std::string& yazilan : {std::string(fiil), "se " + std::string(fiil)}) {
      int gorulen = 0;
      for (int t = 1; t <= 12; ++t)
        for (int r = 0; r < kKisiSayisi; ++r)
          for (const std::string& f : kabuller(yazilan, t, r)) {
            ++gorulen;
            EXPECT_FALSE(std::regex_search(f, ye)) << yazilan << ": " << f;
          }
      EXPECT_GT(gorulen, 50) << yazilan;
    }
  }
}

}  // namespace
}  // namespace engine::test
