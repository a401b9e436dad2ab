// SPDX-License-Identifier: GPL-3.0-or-later
// Marking: the forms French accepts, the comparison of a typed row with them
// and the reason a wrong row is given.
#include "engine/kabul.h"

#include <gtest/gtest.h>

#include <tuple>

#include "yardimci.h"

namespace engine::test {
namespace {

hazirfiil hazirla(std::string_view yazilan) {
  return fiilhazirla(cp(yazilan));
}

// Marks one typed row (UTF-8) of tense t: row r of a table whose other rows
// are typed right.
satirsonucu isaretle(std::string_view fiil, int t, int r, std::string_view yazilan) {
  const hazirfiil f = hazirla(fiil);
  kabultablo k;
  kabulkur(t, f, k);
  cekimtablo cevap{};
  for (int i = 0; i < kabulsatirsayisi(k); ++i) {
    const std::string s = i == r ? cp(yazilan) : std::string(k[static_cast<std::size_t>(i)][0]);
    std::memcpy(cevap[static_cast<std::size_t>(i)].data(), s.c_str(), s.size() + 1);
  }
  const denetim d = denetle(f, t, k, cevap);
  EXPECT_EQ(d.yanlis, d.satir[static_cast<std::size_t>(r)].fark >= 0 ? 1 : 0) << yazilan;
  return d.satir[static_cast<std::size_t>(r)];
}

struct durum {
  const char* fiil;
  int t;
  int r;
  const char* yazilan;
  int fark;   // -1: right
};

TEST(Denetle, WholeFormsTidiedBlanksAndCapitalFirstLetter) {
  const durum durumlar[] = {
      {"parler", 1, 0, "je parle", -1},
      {"parler", 1, 0, "je parle   ", -1},
      {"parler", 1, 0, "  je   parle", -1},
      {"parler", 1, 0, "Je parle", -1},
      {"aller", 2, 1, "Tu allais", -1},
      {"écrire", 1, 0, "J'écris", -1},
      {"parler", 1, 2, "il parlent", 8},
      {"parler", 1, 1, "tu parless", 9},
      {"finir", 1, 0, "je finisZZZ", 8},
      {"parler", 1, 0, "je parl", 7},
      {"parler", 1, 0, "", 0},
      {"plonger", 12, 3, "elle aurait plongée", 18},
      {"aller", 4, 4, "nous allerons", 5},
      {"parler", 1, 0, "JE PARLE", 1},
  };
  for (const durum& d : durumlar) EXPECT_EQ(isaretle(d.fiil, d.t, d.r, d.yazilan).fark, d.fark) << d.yazilan;
}

TEST(Kabulkur, VariantsFrenchAccepts) {
  const durum durumlar[] = {
      // -ayer
      {"payer", 1, 0, "je paye", -1},
      {"payer", 1, 0, "je paie", -1},
      {"essayer", 4, 0, "j'essayerai", -1},
      {"payer", 3, 0, "paye", -1},
      // asseoir
      {"s'asseoir", 1, 0, "je m'assois", -1},
      {"s'asseoir", 1, 0, "je m'assieds", -1},
      {"s'asseoir", 4, 4, "nous nous assoirons", -1},
      {"s'asseoir", 3, 0, "assois-toi", -1},
      {"rasseoir", 1, 4, "nous rassoyons", -1},
      // pouvoir
      {"pouvoir", 1, 0, "je puis", -1},
      {"pouvoir", 1, 1, "tu puis", 4},
      // 1990 spellings
      {"connaître", 1, 2, "il connait", -1},
      {"paraître", 4, 0, "je paraitrai", -1},
      {"plaire", 1, 2, "il plait", -1},
      {"naître", 1, 3, "elle nait", -1},
      {"croître", 1, 2, "il croit", 6},
      {"empaqueter", 1, 0, "j'empaquète", -1},
      {"empaqueter", 1, 0, "j'empaquette", -1},
      {"jeter", 1, 0, "je jète", 4},
      {"renouveler", 1, 0, "je renouvèle", -1},
      {"appeler", 1, 0, "j'appèle", 5},
      {"céder", 4, 0, "je cèderai", -1},
      {"préférer", 11, 0, "je préfèrerais", -1},
      {"émouvoir", 5, 0, "j'ai ému", -1},
      {"mouvoir", 5, 0, "j'ai mu", -1},
      {"échoir", 4, 0, "il échoira", -1},
      // être agreement
      {"aller", 5, 0, "je suis allée", -1},
      {"aller", 5, 2, "il est allée", 11},
      {"aller", 5, 4, "nous sommes allées", -1},
      {"aller", 5, 5, "vous êtes allé", -1},
      {"aller", 5, 5, "vous êtes allée", -1},
      {"aller", 5, 5, "vous êtes allées", -1},
      {"aller", 5, 6, "ils sont allées", 13},
      {"s'asseoir", 5, 7, "elles se sont assises", -1},
      {"s'asseoir", 5, 4, "nous nous sommes assis", -1},
      {"se lever", 10, 5, "que vous vous soyez levée", -1},
      {"naître", 12, 4, "nous serions nées", -1},
      // pronominal agreement: invariable where the pronoun is no direct
      // object, both where the sentence decides
      {"se plaire", 5, 3, "elle s'est plu", -1},
      {"se plaire", 5, 3, "elle s'est plue", 14},
      {"se parler", 5, 7, "elles se sont parlées", 19},
      {"se dire", 5, 7, "elles se sont dit", -1},
      {"se dire", 5, 7, "elles se sont dites", -1},
      {"se faire", 5, 3, "elle s'est faite", -1},
      {"se faire", 5, 3, "elle s'est fait", -1},
      {"s'imaginer", 6, 5, "vous vous étiez imaginé", -1},
      {"se laver", 5, 3, "elle s'est lavé", 15},
  };
  for (const durum& d : durumlar) EXPECT_EQ(isaretle(d.fiil, d.t, d.r, d.yazilan).fark, d.fark) << d.yazilan;
}

TEST(Kabulkur, ShownFormFirstAndTheWidthCoversEveryForm) {
  const hazirfiil f = hazirla("aller");
  kabultablo k;
  kabulkur(5, f, k);
  EXPECT_EQ(cp437::to_utf8(k[5][0]), "vous êtes allés");
  EXPECT_EQ(kabulgenisligi(k), static_cast<int>(cp("nous sommes allées").size()));
  EXPECT_EQ(kabulsatirsayisi(k), 8);
  kabulkur(1, hazirla("pleuvoir"), k);
  EXPECT_EQ(kabulsatirsayisi(k), 1);
}

struct nedendurumu {
  const char* fiil;
  int t;
  int r;
  const char* yazilan;
  Neden neden;
  const char* aciklama;
};

void nedenler(std::initializer_list<nedendurumu> durumlar) {
  for (const nedendurumu& d : durumlar) {
    const satirsonucu s = isaretle(d.fiil, d.t, d.r, d.yazilan);
    EXPECT_EQ(s.neden, d.neden) << d.fiil << ": " << d.yazilan;
    EXPECT_EQ(cp437::to_utf8(s.aciklama), d.aciklama) << d.fiil << ": " << d.yazilan;
  }
}

TEST(Nedenbul, EachKindNamesTheMistakeMade) {
  nedenler({
      {"parler", 1, 0, "", Neden::Dogrusu, "Dogrusu: je parle"},
      // Cut short after right words: the pronoun is not what is wrong.
      {"rappeler", 6, 2, "il", Neden::Dogrusu, "Dogrusu: il avait rappelé"},
      {"se lever", 5, 4, "nous nous", Neden::Dogrusu, "Dogrusu: nous nous sommes levés"},
      {"aimer", 1, 3, "Elle Aime", Neden::Buyuk, "Küçük harfle yazilir: elle aime"},
      {"aimer", 1, 4, "NOUS AIMONS", Neden::Buyuk, "Küçük harfle yazilir: nous aimons"},
      {"aimer", 1, 0, "j' aime", Neden::KesmeBosluk, "Kesmeden sonra bosluk olmaz: j'aime"},
      {"parler", 9, 2, "il parle", Neden::Que, "Subjonctif que ile kurulur: qu'il"},
      {"parler", 3, 0, "tu parles", Neden::EmirOzne, "Emir kipinde özne zamiri yazilmaz: parle"},
      {"parler", 3, 0, "parle tu", Neden::EmirOzne, "Emir kipinde özne zamiri yazilmaz: parle"},
      {"se lever", 3, 2, "vous vous levez", Neden::EmirOzne, "Emir kipinde özne zamiri yazilmaz: levez-vous"},
      {"se lever", 3, 0, "te lève", Neden::EmirZamir, "Emir kipinde zamir fiilden önce gelmez: lève-toi"},
      {"parler", 1, 4, "vous parlons", Neden::Zamir, "Zamire dikkat: nous"},
      {"se laver", 1, 4, "nous lavons", Neden::Zamir, "Zamire dikkat: nous nous"},
      {"haïr", 1, 0, "j'hais", Neden::HAspire, "je hais: h aspiré, j' olmaz"},
      {"s'habiller", 1, 0, "je me habille", Neden::KesmeH, "Okunmayan h önünde de kesme: m'"},
      {"aimer", 1, 0, "je aime", Neden::Kesme, "Sesli harften önce kesme: j'"},
      {"se lever", 3, 0, "lève-tu", Neden::EmirZamir, "Emir kipinde fiilden sonra -toi gelir: lève-toi"},
      {"s'en aller", 3, 0, "va-toi", Neden::EmirZamir, "Emir kipinde fiilden sonra -t'en gelir: va-t'en"},
      {"se lever", 5, 1, "tu t'as levé", Neden::DonusluYardimci, "Dönüslü fiiller être ile çekilir: tu t'es"},
      {"aller", 5, 0, "j'ai allé", Neden::Yardimci, "Bu fiil être ile çekilir"},
      {"manger", 5, 0, "je suis mangé", Neden::Yardimci, "Bu fiil avoir ile çekilir"},
      {"manger", 5, 3, "elle a mangée", Neden::UyumAvoir, "avoir ile ortaç özneye uymaz: mangé"},
      {"se plaire", 5, 3, "elle s'est plue", Neden::UyumDonuslu, "Dönüslü zamir düz nesne degil, ortaç uymaz: plu"},
      {"aller", 5, 3, "elle est allé", Neden::UyumEtre, "être ile ortaç özneye uyar: allée"},
      {"parler", 1, 3, "elle parlé", Neden::Aksan, "Aksana dikkat: parle (e)"},
      {"préférer", 1, 0, "je prefere", Neden::Aksan, "Aksana dikkat: préfère (é)"},
      {"prendre", 6, 0, "j'ai pris", Neden::YardimciBicim, "Yardimci fiil bu zamanda: avais"},
      {"prendre", 5, 0, "j'ai prendu", Neden::Ortac, "Ortaç (participe passé): pris"},
      {"venir", 9, 0, "que je viens", Neden::Subjonctif,
       "Subjonctif ister, indicatif degil: que je vienne, que nous venions"},
      {"jeter", 1, 4, "nous jettons", Neden::Kok, "Kök (okunmayan e önünde tt): nous jetons, ils jettent"},
      {"parler", 1, 6, "ils parle", Neden::Ek, "Bu zaman ve kisinin eki: -ent"},
      {"être", 1, 4, "nous êtes", Neden::Dogrusu, "Dogrusu: nous sommes"},
  });
}

// The stem is compared before the ending: a right ending on a wrong stem
// names the stem, with the verb's own telling forms and the model's rule;
// when both are wrong, the stem is named first, and its forms show the
// ending too.
TEST(Nedenbul, TheStemIsComparedBeforeTheEnding) {
  nedenler({
      {"appeler", 1, 4, "nous appellons", Neden::Kok, "Kök (okunmayan e önünde ll): nous appelons, ils appellent"},
      {"manger", 2, 4, "nous mangeions", Neden::Kok, "Kök (a ve o önünde ge): nous mangions, ils mangeaient"},
      {"nager", 1, 4, "nous nagons", Neden::Kok, "Kök (a ve o önünde ge): nous nageons, ils nagent"},
      {"être", 4, 3, "elle serra", Neden::Kok, "Kök: elle sera, nous serons"},
      {"payer", 1, 7, "elles paiyent", Neden::Kok, "Kök (okunmayan e önünde y yerine i): elles paient, nous payons"},
      {"voir", 4, 0, "je voirai", Neden::Kok, "Kök: je verrai, nous verrons"},
      {"comprendre", 1, 6, "ils comprenent", Neden::Kok, "Kök (prendre gibi): ils comprennent, nous comprenons"},
      {"venir", 1, 6, "ils venent", Neden::Kok, "Kök (tenir gibi): ils viennent, nous venons"},
      // Both wrong: the stem first.
      {"jeter", 1, 4, "nous jettez", Neden::Kok, "Kök (okunmayan e önünde tt): nous jetons, ils jettent"},
      // The right stem, and only the start of the ending or another ending.
      {"protéger", 9, 5, "que vous protégie", Neden::Ek, "Bu zaman ve kisinin eki: -iez"},
      {"finir", 2, 4, "nous finissons", Neden::Ek, "Bu zaman ve kisinin eki: -issions"},
      {"aimer", 1, 4, "NOUS AIMEZ", Neden::Ek, "Bu zaman ve kisinin eki: -ons"},
      {"se répondre", 1, 1, "tu te répond", Neden::Ek, "Bu zaman ve kisinin eki: -s"},
      {"dire", 8, 6, "ils diren", Neden::Ek, "Bu zaman ve kisinin eki: -irent"},
      {"se dépêcher", 3, 2, "dépêche-toi", Neden::Ek, "Bu zaman ve kisinin eki: -ez"},
      // The examples are of the spelling the learner is shown.
      {"s'asseoir", 1, 6, "ils s'assoyent", Neden::Kok, "Kök: ils s'assoient, nous nous assoyons"},
  });
}

// Each reason names what the learner got wrong, never a part he wrote right:
// the elision he made where French makes none, the hyphen or the pronoun of
// a pronominal impératif, a short stem that only begins the typed one.
TEST(Nedenbul, NeverBlamesWhatWasWrittenRight) {
  nedenler({
      {"parler", 1, 0, "j'parle", Neden::KesmeUnsuz, "Ünsüzden önce kesme olmaz: je parle"},
      {"se lever", 1, 0, "je m'lève", Neden::KesmeUnsuz, "Ünsüzden önce kesme olmaz: me lève"},
      {"parler", 9, 0, "qu'je parle", Neden::KesmeUnsuz, "Ünsüzden önce kesme olmaz: que je"},
      // the h aspiré of hâter is not what follows m' here
      {"se hâter", 5, 0, "je m'suis hâté", Neden::KesmeUnsuz, "Ünsüzden önce kesme olmaz: me suis"},
      {"se hâter", 1, 0, "je m'hâte", Neden::HAspire, "me hâte: h aspiré, m' olmaz"},
      {"se lever", 3, 0, "lève", Neden::EmirZamir, "Emir kipinde fiilden sonra -toi gelir: lève-toi"},
      {"se lever", 3, 1, "levons", Neden::EmirZamir, "Emir kipinde fiilden sonra -nous gelir: levons-nous"},
      {"se lever", 3, 0, "lèves-toi", Neden::Ek, "Bu zaman ve kisinin eki: -e"},
      {"se lever", 3, 0, "toi lève", Neden::EmirZamir, "Emir kipinde zamir fiilden önce gelmez: lève-toi"},
      {"se lever", 3, 1, "levons nous", Neden::EmirTire, "Emir kipinde fiil ve zamir tireyle yazilir: levons-nous"},
      {"se lever", 3, 0, "lève toi", Neden::EmirTire, "Emir kipinde fiil ve zamir tireyle yazilir: lève-toi"},
      {"s'en aller", 3, 1, "allons-nous en", Neden::EmirTire,
       "Emir kipinde fiil ve zamir tireyle yazilir: allons-nous-en"},
      {"s'en aller", 3, 0, "va-t-en", Neden::Kesme, "Sesli harften önce kesme: t'"},
      {"faire", 8, 2, "il fasa", Neden::Kok, "Kök: il fit, nous fîmes"},
      {"venir", 8, 2, "il vena", Neden::Kok, "Kök (tenir gibi): il vint, nous vînmes"},
      {"pleuvoir", 8, 0, "il pleuvit", Neden::Kok, "Kök: il plut"},
      {"parler", 4, 2, "il parlerat", Neden::Ek, "Bu zaman ve kisinin eki: -a"},
      // words after a right form: not the auxiliary or the ending written
      {"sortir", 5, 0, "j'ai sorti la voiture", Neden::Fazla, "Yalniz fiilin çekimi yazilir: j'ai sorti"},
      {"parler", 1, 0, "Je parle Français", Neden::Fazla, "Yalniz fiilin çekimi yazilir: je parle"},
      // another tense's form on the right stem: the ending (not the ç of
      // forcer), even after a stem of two letters (ri-s)
      {"forcer", 1, 6, "ils forcèrent", Neden::Ek, "Bu zaman ve kisinin eki: -ent"},
      {"baisser", 1, 6, "ils baissaient", Neden::Ek, "Bu zaman ve kisinin eki: -ent"},
      {"se rire", 2, 0, "je me ris", Neden::Ek, "Bu zaman ve kisinin eki: -ais"},
      // ...on another stem, the stem: il fait is fai-t, not f-ait
      {"faire", 8, 2, "il fait", Neden::Kok, "Kök: il fit, nous fîmes"},
  });
}

TEST(Nedenbul, CompactedTablesTakeEachRowsPerson) {
  // Rows of a table without every person: the ending and the examples are
  // the row's own person's.
  nedenler({
      {"s'entraider", 1, 0, "nous nous entraidez", Neden::Ek, "Bu zaman ve kisinin eki: -ons"},
      {"s'entraider", 3, 0, "entraidez-nous", Neden::Ek, "Bu zaman ve kisinin eki: -ons"},
      {"seoir", 1, 2, "ils sied", Neden::Kok, "Kök: ils siéent, il sied"},
      {"falloir", 2, 0, "il fallut", Neden::Ek, "Bu zaman ve kisinin eki: -ait"},
      {"parler", 3, 1, "parlez", Neden::Ek, "Bu zaman ve kisinin eki: -ons"},
  });
}

// A pronominal verb takes être; a participle's agreement is named as the
// marking accepts it: both forms where the sentence decides (se dire).
TEST(Nedenbul, AuxiliaryAndAgreementAsTheMarkingAcceptsThem) {
  nedenler({
      {"se lever", 5, 4, "nous nous avons levés", Neden::DonusluYardimci,
       "Dönüslü fiiller être ile çekilir: nous nous sommes"},
      {"se lever", 5, 7, "elles s'ont levées", Neden::DonusluYardimci, "Dönüslü fiiller être ile çekilir: elles se sont"},
      {"se souvenir", 12, 2, "il se aurait souvenu", Neden::DonusluYardimci,
       "Dönüslü fiiller être ile çekilir: il se serait"},
      {"se laver", 5, 0, "je m'ai lavé", Neden::DonusluYardimci, "Dönüslü fiiller être ile çekilir: je me suis"},
      // sortir takes avoir too, which never agrees with the subject
      {"sortir", 5, 3, "elle a sortie", Neden::UyumAvoir, "avoir ile ortaç özneye uymaz: sorti"},
      {"monter", 5, 4, "nous avons montés", Neden::UyumAvoir, "avoir ile ortaç özneye uymaz: monté"},
      // the présent's s, no agreement with a singular subject
      {"réfléchir", 5, 1, "tu as réfléchis", Neden::Ortac, "Ortaç (participe passé): réfléchi"},
      {"finir", 5, 0, "j'ai finis", Neden::Ortac, "Ortaç (participe passé): fini"},
      {"sortir", 5, 3, "elle est sorti", Neden::UyumEtre, "être ile ortaç özneye uyar: sortie"},
      {"se dire", 5, 0, "je me suis dits", Neden::UyumEtre, "être ile ortaç özneye uyar: dit / dite"},
      {"se dire", 5, 2, "il s'est dite", Neden::UyumEtre, "être ile ortaç özneye uyar: dit"},
      {"aller", 5, 0, "je suis allés", Neden::UyumEtre, "être ile ortaç özneye uyar: allé / allée"},
      {"se laver", 5, 3, "elle s'est lavé", Neden::UyumEtre, "être ile ortaç özneye uyar: lavée"},
      {"se parler", 5, 4, "nous nous sommes parlés", Neden::UyumDonuslu,
       "Dönüslü zamir düz nesne degil, ortaç uymaz: parlé"},
  });
  // Every participle an agreement reason names makes the row right.
  for (const auto& [fiil, t, r, yazilan] : {std::tuple{"se dire", 5, 0, "je me suis dits"},
                                            std::tuple{"se dire", 5, 2, "il s'est dite"},
                                            std::tuple{"aller", 5, 4, "nous sommes allé"},
                                            std::tuple{"s'asseoir", 10, 7, "qu'elles se soient assis"},
                                            std::tuple{"naître", 12, 0, "je serais nés"}}) {
    const satirsonucu s = isaretle(fiil, t, r, yazilan);
    const std::string y = cp(yazilan);
    const std::string bas = y.substr(0, y.rfind(' ') + 1);
    ASSERT_EQ(s.neden, Neden::UyumEtre) << yazilan;
    const std::string adlar = s.aciklama.substr(s.aciklama.find(": ") + 2);
    std::size_t k = 0;
    for (std::size_t son; k != std::string::npos; k = son == std::string::npos ? son : son + 3) {
      son = adlar.find(" / ", k);
      const std::string ortac = adlar.substr(k, son == std::string::npos ? son : son - k);
      EXPECT_LT(isaretle(fiil, t, r, cp437::to_utf8(bas + ortac)).fark, 0) << fiil << ": " << ortac;
    }
  }
}

}  // namespace
}  // namespace engine::test
