// SPDX-License-Identifier: GPL-3.0-or-later
// Marking: the forms French accepts, the comparison of a typed row with them
// and the reason a wrong row is given.
#include "engine/kabul.h"

#include <gtest/gtest.h>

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

TEST(Nedenbul, MostSpecificReasonFromTheVerb) {
  const nedendurumu durumlar[] = {
      {"aller", 5, 0, "j'ai allé", Neden::Yardimci, "Bu fiil être ile çekilir"},
      {"manger", 5, 0, "je suis mangé", Neden::Yardimci, "Bu fiil avoir ile çekilir"},
      {"se laver", 5, 0, "je m'ai lavé", Neden::Yardimci, "Bu fiil être ile çekilir"},
      // sortir takes avoir too, which never agrees with the subject
      {"sortir", 5, 3, "elle a sortie", Neden::UyumAvoir, "avoir ile ortaç özneye uymaz: sorti"},
      {"sortir", 5, 3, "elle est sorti", Neden::UyumEtre, "être ile ortaç özneye uyar: sortie"},
      {"aller", 5, 3, "elle est allé", Neden::UyumEtre, "être ile ortaç özneye uyar: allée"},
      {"manger", 5, 3, "elle a mangée", Neden::UyumAvoir, "avoir ile ortaç özneye uymaz: mangé"},
      {"se plaire", 5, 3, "elle s'est plue", Neden::UyumDonuslu, "Dönüslü zamir düz nesne degil, ortaç uymaz: plu"},
      {"se laver", 5, 3, "elle s'est lavé", Neden::UyumEtre, "être ile ortaç özneye uyar: lavée"},
      {"prendre", 1, 4, "nous prendons", Neden::Kok, "prendre gibi: nous prenons, ils prennent"},
      {"comprendre", 1, 6, "ils comprenent", Neden::Kok, "prendre gibi: ils prennent, nous prenons"},
      {"venir", 1, 6, "ils venent", Neden::Kok, "tenir gibi: ils tiennent, nous tenons"},
      {"voir", 4, 0, "je voirai", Neden::Kok, "voir gibi: je verrai, nous verrons"},
      {"parler", 1, 6, "ils parle", Neden::Ek, "Bu zaman ve kisinin eki: -ent"},
      {"finir", 2, 4, "nous finissons", Neden::Ek, "Bu zaman ve kisinin eki: -issions"},
      {"préférer", 1, 0, "je prefere", Neden::Aksan, "Aksana dikkat: é"},
      {"aimer", 1, 0, "je aime", Neden::Kesme, "Sesli harften önce kesme: j'"},
      {"s'habiller", 1, 0, "je me habille", Neden::Kesme, "Sesli harften önce kesme: m'"},
      {"haïr", 1, 0, "j'hais", Neden::HAspire, "je hais: h aspiré, j' olmaz"},
      {"parler", 1, 4, "vous parlons", Neden::Zamir, "Zamire dikkat: nous"},
      {"se laver", 1, 4, "nous lavons", Neden::Zamir, "Zamire dikkat: nous nous"},
      {"parler", 9, 2, "il parle", Neden::Que, "Subjonctif que ile kurulur: qu'il"},
      {"prendre", 6, 0, "j'ai pris", Neden::YardimciBicim, "Yardimci fiil bu zamanda: avais"},
      {"prendre", 5, 0, "j'ai prendu", Neden::Ortac, "Ortaç (participe passé): pris"},
      {"être", 1, 4, "nous êtes", Neden::Dogrusu, "Dogrusu: nous sommes"},
      {"parler", 1, 0, "", Neden::Dogrusu, "Dogrusu: je parle"},
  };
  for (const nedendurumu& d : durumlar) {
    const satirsonucu s = isaretle(d.fiil, d.t, d.r, d.yazilan);
    EXPECT_EQ(s.neden, d.neden) << d.yazilan;
    EXPECT_EQ(cp437::to_utf8(s.aciklama), d.aciklama) << d.yazilan;
  }
}

}  // namespace
}  // namespace engine::test
