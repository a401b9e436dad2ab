// SPDX-License-Identifier: GPL-3.0-or-later
// Every model on a verb of its own. The forms were checked by hand against
// the model's line and against French grammar, so a change to the table
// shows here.
#include <gtest/gtest.h>

#include "yardimci.h"

namespace engine::test {
namespace {

// One row of kOrnekler. It holds the verb, the model index fiilhazirla must give it, and the
// expected key forms. The forms are joined with "|" in exactly the order anaformlar builds them,
// so the two must change together.
struct ornek {
  // The infinitive as written in UTF-8. The test passes it through cp() before fiilhazirla, the
  // same way kabul_test does.
  const char* fiil;
  // The expected model index. EachModelOnAVerbOfItsOwn also requires it to equal the row's
  // position in kOrnekler, so rows must stay sorted 0, 1, 2, … with no gaps.
  int model;
  // présent je, nous, ils | imparfait je | futur je | passé composé je |
  // subjonctif je | impératif 2sg | passé simple il; "-" for a missing form.
  const char* formlar;
};

// The first row that begins with `bas`, or "-".
std::string bul(const cekimtablo& t, std::string_view bas) {
  // Rows are scanned in table order and the first match wins. The table's row order (je, tu, il,
  // elle, nous, vous, ils, elles, judging by the indexes OtherSlots reads) therefore decides which
  // form a prefix picks.
  for (const auto& s : t) {
    // A row is a fixed-size char array. strnlen stops at the first zero byte but never reads past
    // s.size(), so a row with no terminator yields at most the array's length.
    const std::string metin(s.data(), strnlen(s.data(), s.size()));
    // Empty rows are skipped. An empty prefix therefore picks the first filled row rather than a
    // blank slot. For example, pleuvoir's imparfait has only the il row filled, so "" yields "il
    // pleuvait".
    if (!metin.empty() && metin.starts_with(bas)) return cp437::to_utf8(metin);
  }
  // "-" is returned when no row matches, the same marker kOrnekler uses. A defective verb such as
  // faillir in the présent then compares as "-|-|-|…" instead of shifting later slots left.
  return "-";
}

// Builds the nine-slot key string for one verb: présent je/nous/ils, then the first filled row of
// imparfait, futur, passé composé, subjonctif and impératif, then the passé simple il row. For
// parler this gives "je parle|nous parlons|ils parlent|je parlais|…|il parla".
std::string anaformlar(std::string_view fiil) {
  // Same path as the model check below. If fiilhazirla resolves the verb to another model, this
  // string shows that model's forms and both expectations fail.
  const hazirfiil f = fiilhazirla(cp(fiil));
  cekimtablo t;
  std::string s;
  // A separator is written only before a non-first form, so nine slots always give eight "|". A
  // "-" counts as a form, so a missing form still holds its slot.
  auto ekle = [&s](const std::string& form) { s += (s.empty() ? "" : "|") + form; };
  // Tense 1 is the présent. The prefix is "j" rather than "je " so that elided rows such as "j'ai"
  // or "j'assieds" match too.
  zamankur(1, f, t);
  ekle(bul(t, "j"));
  // The trailing space keeps the prefix tied to the pronoun as a separate word. Each nous row in
  // kOrnekler reads "nous " followed by the form.
  ekle(bul(t, "nous "));
  // "ils " with its space cannot match the il row, which comes earlier in table order.
  ekle(bul(t, "ils "));
  // The order of this list is the slot order of formlar: 2 imparfait, 4 futur, 5 passé composé, 9
  // subjonctif, 3 impératif. Reordering it means reordering every expected string.
  for (const int z : {2, 4, 5, 9, 3}) {
    // The same table t is refilled for each tense, and bul reads it straight after. The order of
    // fill-then-read matters: swapping the calls would read the previous tense.
    zamankur(z, f, t);
    // The empty prefix takes the first filled row. This is the je row for most verbs, "il …" for
    // impersonal ones such as falloir, and the 2sg impératif such as "aie" or "fiche-t'en", since
    // the impératif carries no subject pronoun.
    ekle(bul(t, ""));
  }
  // Tense 8 is the passé simple, read on the third person.
  zamankur(8, f, t);
  // The space after "il" stops an "ils …" row from ever matching. A verb with no il row, such as
  // traire, therefore gives "-" rather than its plural.
  ekle(bul(t, "il "));
  // The string is compared whole, so a failure prints the full expected and actual key forms side
  // by side.
  return s;
}

// One sample verb per model, at the position equal to its model number. Its size must equal
// kModelSayisi. Rows made entirely of "-", such as ravoir or apparoir, still pin down the
// verb-to-model mapping.
const std::vector<ornek> kOrnekler = {
    {"avoir", 0, "j'ai|nous avons|ils ont|j'avais|j'aurai|j'ai eu|que j'aie|aie|il eut"},
    {"être", 1, "je suis|nous sommes|ils sont|j'étais|je serai|j'ai été|que je sois|sois|il fut"},
    {"lever", 2, "je lève|nous levons|ils lèvent|je levais|je lèverai|j'ai levé|que je lève|lève|il leva"},
    {"semer", 3, "je sème|nous semons|ils sèment|je semais|je sèmerai|j'ai semé|que je sème|sème|il sema"},
    {"promener", 4, "je promène|nous promenons|ils promènent|je promenais|je promènerai|j'ai promené|que je promène|promène|il promena"},
    {"parler", 5, "je parle|nous parlons|ils parlent|je parlais|je parlerai|j'ai parlé|que je parle|parle|il parla"},
    {"commencer", 6, "je commence|nous commençons|ils commencent|je commençais|je commencerai|j'ai commencé|que je commence|commence|il commença"},
    {"nager", 7, "je nage|nous nageons|ils nagent|je nageais|je nagerai|j'ai nagé|que je nage|nage|il nagea"},
    {"peser", 8, "je pèse|nous pesons|ils pèsent|je pesais|je pèserai|j'ai pesé|que je pèse|pèse|il pesa"},
    {"céder", 9, "je cède|nous cédons|ils cèdent|je cédais|je céderai|j'ai cédé|que je cède|cède|il céda"},
    {"jeter", 10, "je jette|nous jetons|ils jettent|je jetais|je jetterai|j'ai jeté|que je jette|jette|il jeta"},
    {"geler", 11, "je gèle|nous gelons|ils gèlent|je gelais|je gèlerai|j'ai gelé|que je gèle|gèle|il gela"},
    {"appeler", 12, "j'appelle|nous appelons|ils appellent|j'appelais|j'appellerai|j'ai appelé|que j'appelle|appelle|il appela"},
    {"protéger", 13, "je protège|nous protégeons|ils protègent|je protégeais|je protégerai|j'ai protégé|que je protège|protège|il protégea"},
    {"repaître", 14, "je repais|nous repaissons|ils repaissent|je repaissais|je repaîtrai|j'ai repu|que je repaisse|repais|il reput"},
    {"payer", 15, "je paie|nous payons|ils paient|je payais|je paierai|j'ai payé|que je paie|paie|il paya"},
    {"gésir", 16, "je gis|nous gisons|ils gisent|je gisais|-|-|-|-|-"},
    {"envoyer", 17, "j'envoie|nous envoyons|ils envoient|j'envoyais|j'enverrai|j'ai envoyé|que j'envoie|envoie|il envoya"},
    {"finir", 18, "je finis|nous finissons|ils finissent|je finissais|je finirai|j'ai fini|que je finisse|finis|il finit"},
    {"haïr", 19, "je hais|nous haïssons|ils haïssent|je haïssais|je haïrai|j'ai haï|que je haïsse|hais|il haït"},
    {"taire", 20, "je tais|nous taisons|ils taisent|je taisais|je tairai|j'ai tu|que je taise|tais|il tut"},
    {"aller", 21, "je vais|nous allons|ils vont|j'allais|j'irai|je suis allé|que j'aille|va|il alla"},
    {"venir", 22, "je viens|nous venons|ils viennent|je venais|je viendrai|je suis venu|que je vienne|viens|il vint"},
    {"conquérir", 23, "je conquiers|nous conquérons|ils conquièrent|je conquérais|je conquerrai|j'ai conquis|que je conquière|conquiers|il conquit"},
    {"mentir", 24, "je mens|nous mentons|ils mentent|je mentais|je mentirai|j'ai menti|que je mente|mens|il mentit"},
    {"vêtir", 25, "je vêts|nous vêtons|ils vêtent|je vêtais|je vêtirai|j'ai vêtu|que je vête|vêts|il vêtit"},
    {"ouvrir", 26, "j'ouvre|nous ouvrons|ils ouvrent|j'ouvrais|j'ouvrirai|j'ai ouvert|que j'ouvre|ouvre|il ouvrit"},
    {"accueillir", 27, "j'accueille|nous accueillons|ils accueillent|j'accueillais|j'accueillerai|j'ai accueilli|que j'accueille|accueille|il accueillit"},
    {"faillir", 28, "-|-|-|-|je faillirai|j'ai failli|-|-|il faillit"},
    {"bouillir", 29, "je bous|nous bouillons|ils bouillent|je bouillais|je bouillirai|j'ai bouilli|que je bouille|bous|il bouillit"},
    {"endormir", 30, "j'endors|nous endormons|ils endorment|j'endormais|j'endormirai|j'ai endormi|que j'endorme|endors|il endormit"},
    {"parcourir", 31, "je parcours|nous parcourons|ils parcourent|je parcourais|je parcourrai|j'ai parcouru|que je parcoure|parcours|il parcourut"},
    {"mourir", 32, "je meurs|nous mourons|ils meurent|je mourais|je mourrai|je suis mort|que je meure|meurs|il mourut"},
    {"servir", 33, "je sers|nous servons|ils servent|je servais|je servirai|j'ai servi|que je serve|sers|il servit"},
    {"fuir", 34, "je fuis|nous fuyons|ils fuient|je fuyais|je fuirai|j'ai fui|que je fuie|fuis|il fuit"},
    {"ouïr", 35, "j'ois|nous oyons|ils oient|j'oyais|j'ouïrai|j'ai ouï|que j'oie|ois|il ouït"},
    {"apercevoir", 36, "j'aperçois|nous apercevons|ils aperçoivent|j'apercevais|j'apercevrai|j'ai aperçu|que j'aperçoive|aperçois|il aperçut"},
    {"voir", 37, "je vois|nous voyons|ils voient|je voyais|je verrai|j'ai vu|que je voie|vois|il vit"},
    {"pourvoir", 38, "je pourvois|nous pourvoyons|ils pourvoient|je pourvoyais|je pourvoirai|j'ai pourvu|que je pourvoie|pourvois|il pourvut"},
    {"savoir", 39, "je sais|nous savons|ils savent|je savais|je saurai|j'ai su|que je sache|sache|il sut"},
    {"devoir", 40, "je dois|nous devons|ils doivent|je devais|je devrai|j'ai dû|que je doive|dois|il dut"},
    {"pouvoir", 41, "je peux|nous pouvons|ils peuvent|je pouvais|je pourrai|j'ai pu|que je puisse|-|il put"},
    {"mouvoir", 42, "je meus|nous mouvons|ils meuvent|je mouvais|je mouvrai|j'ai mû|que je meuve|meus|il mut"},
    {"pleuvoir", 43, "-|-|-|il pleuvait|il pleuvra|il a plu|qu'il pleuve|-|il plut"},
    {"falloir", 44, "-|-|-|il fallait|il faudra|il a fallu|qu'il faille|-|il fallut"},
    {"valoir", 45, "je vaux|nous valons|ils valent|je valais|je vaudrai|j'ai valu|que je vaille|vaux|il valut"},
    {"vouloir", 46, "je veux|nous voulons|ils veulent|je voulais|je voudrai|j'ai voulu|que je veuille|veuille|il voulut"},
    {"asseoir", 47, "j'assieds|nous asseyons|ils asseyent|j'asseyais|j'assiérai|j'ai assis|que j'asseye|assieds|il assit"},
    {"rapiécer", 48, "je rapièce|nous rapiéçons|ils rapiècent|je rapiéçais|je rapiécerai|j'ai rapiécé|que je rapièce|rapièce|il rapiéça"},
    {"surseoir", 49, "je sursois|nous sursoyons|ils sursoient|je sursoyais|je surseoirai|j'ai sursis|que je sursoie|sursois|il sursit"},
    {"déchoir", 50, "je déchois|nous déchoyons|ils déchoient|-|je décherrai|j'ai déchu|que je déchoie|-|il déchut"},
    {"attendre", 51, "j'attends|nous attendons|ils attendent|j'attendais|j'attendrai|j'ai attendu|que j'attende|attends|il attendit"},
    {"espérer", 52, "j'espère|nous espérons|ils espèrent|j'espérais|j'espérerai|j'ai espéré|que j'espère|espère|il espéra"},
    {"combattre", 53, "je combats|nous combattons|ils combattent|je combattais|je combattrai|j'ai combattu|que je combatte|combats|il combattit"},
    {"permettre", 54, "je permets|nous permettons|ils permettent|je permettais|je permettrai|j'ai permis|que je permette|permets|il permit"},
    {"peindre", 55, "je peins|nous peignons|ils peignent|je peignais|je peindrai|j'ai peint|que je peigne|peins|il peignit"},
    {"répéter", 56, "je répète|nous répétons|ils répètent|je répétais|je répéterai|j'ai répété|que je répète|répète|il répéta"},
    {"craindre", 57, "je crains|nous craignons|ils craignent|je craignais|je craindrai|j'ai craint|que je craigne|crains|il craignit"},
    {"convaincre", 58, "je convaincs|nous convainquons|ils convainquent|je convainquais|je convaincrai|j'ai convaincu|que je convainque|convaincs|il convainquit"},
    {"traire", 59, "je trais|nous trayons|ils traient|je trayais|je trairai|j'ai trait|que je traie|trais|-"},
    {"faire", 60, "je fais|nous faisons|ils font|je faisais|je ferai|j'ai fait|que je fasse|fais|il fit"},
    {"plaire", 61, "je plais|nous plaisons|ils plaisent|je plaisais|je plairai|j'ai plu|que je plaise|plais|il plut"},
    {"reconnaître", 62, "je reconnais|nous reconnaissons|ils reconnaissent|je reconnaissais|je reconnaîtrai|j'ai reconnu|que je reconnaisse|reconnais|il reconnut"},
    {"naître", 63, "je nais|nous naissons|ils naissent|je naissais|je naîtrai|je suis né|que je naisse|nais|il naquit"},
    {"paître", 64, "je pais|nous paissons|ils paissent|je paissais|je paîtrai|-|que je paisse|pais|-"},
    {"croître", 65, "je croîs|nous croissons|ils croissent|je croissais|je croîtrai|j'ai crû|que je croisse|croîs|il crût"},
    {"croire", 66, "je crois|nous croyons|ils croient|je croyais|je croirai|j'ai cru|que je croie|crois|il crut"},
    {"boire", 67, "je bois|nous buvons|ils boivent|je buvais|je boirai|j'ai bu|que je boive|bois|il but"},
    {"clore", 68, "je clos|-|ils closent|-|je clorai|j'ai clos|que je close|clos|-"},
    {"conclure", 69, "je conclus|nous concluons|ils concluent|je concluais|je conclurai|j'ai conclu|que je conclue|conclus|il conclut"},
    {"absoudre", 70, "j'absous|nous absolvons|ils absolvent|j'absolvais|j'absoudrai|j'ai absous|que j'absolve|absous|-"},
    {"coudre", 71, "je couds|nous cousons|ils cousent|je cousais|je coudrai|j'ai cousu|que je couse|couds|il cousit"},
    {"moudre", 72, "je mouds|nous moulons|ils moulent|je moulais|je moudrai|j'ai moulu|que je moule|mouds|il moulut"},
    {"poursuivre", 73, "je poursuis|nous poursuivons|ils poursuivent|je poursuivais|je poursuivrai|j'ai poursuivi|que je poursuive|poursuis|il poursuivit"},
    {"vivre", 74, "je vis|nous vivons|ils vivent|je vivais|je vivrai|j'ai vécu|que je vive|vis|il vécut"},
    {"lire", 75, "je lis|nous lisons|ils lisent|je lisais|je lirai|j'ai lu|que je lise|lis|il lut"},
    {"dire", 76, "je dis|nous disons|ils disent|je disais|je dirai|j'ai dit|que je dise|dis|il dit"},
    {"sourire", 77, "je souris|nous sourions|ils sourient|je souriais|je sourirai|j'ai souri|que je sourie|souris|il sourit"},
    {"décrire", 78, "je décris|nous décrivons|ils décrivent|je décrivais|je décrirai|j'ai décrit|que je décrive|décris|il décrivit"},
    {"confire", 79, "je confis|nous confisons|ils confisent|je confisais|je confirai|j'ai confit|que je confise|confis|il confit"},
    {"cuire", 80, "je cuis|nous cuisons|ils cuisent|je cuisais|je cuirai|j'ai cuit|que je cuise|cuis|il cuisit"},
    {"dépécer", 81, "je dépèce|nous dépéçons|ils dépècent|je dépéçais|je dépécerai|j'ai dépécé|que je dépèce|dépèce|il dépéça"},
    {"receper", 82, "je recèpe|nous recepons|ils recèpent|je recepais|je recèperai|j'ai recepé|que je recèpe|recèpe|il recepa"},
    {"sevrer", 83, "je sèvre|nous sevrons|ils sèvrent|je sevrais|je sèvrerai|j'ai sevré|que je sèvre|sèvre|il sevra"},
    {"célébrer", 84, "je célèbre|nous célébrons|ils célèbrent|je célébrais|je célébrerai|j'ai célébré|que je célèbre|célèbre|il célébra"},
    {"sécher", 85, "je sèche|nous séchons|ils sèchent|je séchais|je sécherai|j'ai séché|que je sèche|sèche|il sécha"},
    {"exécrer", 86, "j'exècre|nous exécrons|ils exècrent|j'exécrais|j'exécrerai|j'ai exécré|que j'exècre|exècre|il exécra"},
    {"régler", 87, "je règle|nous réglons|ils règlent|je réglais|je réglerai|j'ai réglé|que je règle|règle|il régla"},
    {"régner", 88, "je règne|nous régnons|ils règnent|je régnais|je régnerai|j'ai régné|que je règne|règne|il régna"},
    {"intégrer", 89, "j'intègre|nous intégrons|ils intègrent|j'intégrais|j'intégrerai|j'ai intégré|que j'intègre|intègre|il intégra"},
    {"léguer", 90, "je lègue|nous léguons|ils lèguent|je léguais|je léguerai|j'ai légué|que je lègue|lègue|il légua"},
    {"crémer", 91, "je crème|nous crémons|ils crèment|je crémais|je crémerai|j'ai crémé|que je crème|crème|il créma"},
    {"aliéner", 92, "j'aliène|nous aliénons|ils aliènent|j'aliénais|j'aliénerai|j'ai aliéné|que j'aliène|aliène|il aliéna"},
    {"léser", 93, "je lèse|nous lésons|ils lèsent|je lésais|je léserai|j'ai lésé|que je lèse|lèse|il lésa"},
    {"pénétrer", 94, "je pénètre|nous pénétrons|ils pénètrent|je pénétrais|je pénétrerai|j'ai pénétré|que je pénètre|pénètre|il pénétra"},
    {"disséquer", 95, "je dissèque|nous disséquons|ils dissèquent|je disséquais|je disséquerai|j'ai disséqué|que je dissèque|dissèque|il disséqua"},
    {"enfiévrer", 96, "j'enfièvre|nous enfiévrons|ils enfièvrent|j'enfiévrais|j'enfiévrerai|j'ai enfiévré|que j'enfièvre|enfièvre|il enfiévra"},
    {"recéper", 97, "je recèpe|nous recépons|ils recèpent|je recépais|je recéperai|j'ai recépé|que je recèpe|recèpe|il recépa"},
    {"galéjer", 98, "je galèje|nous galéjons|ils galèjent|je galéjais|je galéjerai|j'ai galéjé|que je galèje|galèje|il galéja"},
    {"suffire", 99, "je suffis|nous suffisons|ils suffisent|je suffisais|je suffirai|j'ai suffi|que je suffise|suffis|il suffit"},
    {"résoudre", 100, "je résous|nous résolvons|ils résolvent|je résolvais|je résoudrai|j'ai résolu|que je résolve|résous|il résolut"},
    {"reluire", 101, "je reluis|nous reluisons|ils reluisent|je reluisais|je reluirai|j'ai relui|que je reluise|reluis|il reluisit"},
    {"prédire", 102, "je prédis|nous prédisons|ils prédisent|je prédisais|je prédirai|j'ai prédit|que je prédise|prédis|il prédit"},
    {"occlure", 103, "j'occlus|nous occluons|ils occluent|j'occluais|j'occlurai|j'ai occlus|que j'occlue|occlus|il occlut"},
    {"maudire", 104, "je maudis|nous maudissons|ils maudissent|je maudissais|je maudirai|j'ai maudit|que je maudisse|maudis|il maudit"},
    {"émouvoir", 105, "j'émeus|nous émouvons|ils émeuvent|j'émouvais|j'émouvrai|j'ai ému|que j'émeuve|émeus|il émut"},
    {"enclore", 106, "j'enclos|nous enclosons|ils enclosent|j'enclosais|j'enclorai|j'ai enclos|que j'enclose|enclos|-"},
    {"décroître", 107, "je décrois|nous décroissons|ils décroissent|je décroissais|je décroîtrai|j'ai décru|que je décroisse|décrois|il décrut"},
    {"circoncire", 108, "je circoncis|nous circoncisons|ils circoncisent|je circoncisais|je circoncirai|j'ai circoncis|que je circoncise|circoncis|il circoncit"},
    {"renaître", 109, "je renais|nous renaissons|ils renaissent|je renaissais|je renaîtrai|-|que je renaisse|renais|il renaquit"},
    {"apprendre", 110, "j'apprends|nous apprenons|ils apprennent|j'apprenais|j'apprendrai|j'ai appris|que j'apprenne|apprends|il apprit"},
    {"assaillir", 111, "j'assaille|nous assaillons|ils assaillent|j'assaillais|j'assaillirai|j'ai assailli|que j'assaille|assaille|il assaillit"},
    {"prévoir", 112, "je prévois|nous prévoyons|ils prévoient|je prévoyais|je prévoirai|j'ai prévu|que je prévoie|prévois|il prévit"},
    {"rompre", 113, "je romps|nous rompons|ils rompent|je rompais|je romprai|j'ai rompu|que je rompe|romps|il rompit"},
    {"dépecer", 114, "je dépèce|nous dépeçons|ils dépècent|je dépeçais|je dépècerai|j'ai dépecé|que je dépèce|dépèce|il dépeça"},
    {"révéler", 115, "je révèle|nous révélons|ils révèlent|je révélais|je révélerai|j'ai révélé|que je révèle|révèle|il révéla"},
    {"acheter", 116, "j'achète|nous achetons|ils achètent|j'achetais|j'achèterai|j'ai acheté|que j'achète|achète|il acheta"},
    {"venter", 117, "-|-|-|il ventait|il ventera|il a venté|qu'il vente|-|il venta"},
    {"neiger", 118, "-|-|-|il neigeait|il neigera|il a neigé|qu'il neige|-|il neigea"},
    {"prévaloir", 119, "je prévaux|nous prévalons|ils prévalent|je prévalais|je prévaudrai|j'ai prévalu|que je prévale|prévaux|il prévalut"},
    {"liserer", 120, "je lisère|nous liserons|ils lisèrent|je liserais|je lisèrerai|j'ai liseré|que je lisère|lisère|il lisera"},
    {"foutre", 121, "je fous|nous foutons|ils foutent|je foutais|je foutrai|j'ai foutu|que je foute|fous|il foutit"},
    {"fiche", 122, "je fiche|nous fichons|ils fichent|je fichais|je ficherai|j'ai fichu|que je fiche|fiche|il ficha"},
    {"ravoir", 123, "-|-|-|-|-|-|-|-|-"},
    {"occire", 124, "-|-|-|-|-|j'ai occis|-|-|-"},
    {"férir", 125, "-|-|-|-|-|j'ai féru|-|-|-"},
    {"s'ensuivre", 126, "-|-|ils s'ensuivent|il s'ensuivait|il s'ensuivra|il s'est ensuivi|qu'il s'ensuive|-|il s'ensuivit"},
    {"frire", 127, "je fris|-|-|-|je frirai|j'ai frit|-|fris|-"},
    {"sourdre", 128, "-|-|ils sourdent|il sourdait|il sourdra|-|qu'il sourde|-|-"},
    {"seoir", 129, "-|-|ils siéent|il seyait|il siéra|-|qu'il siée|-|-"},
    {"chaloir", 130, "-|-|-|il chalait|il chaudra|il a chalu|qu'il chaille|-|il chalut"},
    {"amuïr", 131, "j'amuïs|nous amuïssons|ils amuïssent|j'amuïssais|j'amuïrai|j'ai amuï|que j'amuïsse|amuïs|il amuït"},
    {"rassir", 132, "-|-|-|-|-|j'ai rassis|-|-|-"},
    {"bruire", 133, "je bruis|-|ils bruissent|je bruissais|je bruirai|j'ai bruit|que je bruisse|-|-"},
    {"forfaire", 134, "je forfais|-|-|-|-|j'ai forfait|-|-|-"},
    {"stupéfaire", 135, "-|-|-|-|-|j'ai stupéfait|-|-|-"},
    {"assoir", 136, "j'assois|nous assoyons|ils assoient|j'assoyais|j'assoirai|j'ai assis|que j'assoie|assois|il assit"},
    {"s'en ficher", 137, "je m'en fiche|nous nous en fichons|ils s'en fichent|je m'en fichais|je m'en ficherai|je m'en suis fichu|que je m'en fiche|fiche-t'en|il s'en ficha"},
    {"apparoir", 138, "-|-|-|-|-|-|-|-|-"},
    {"verglacer", 139, "-|-|-|il verglaçait|il verglacera|il a verglacé|qu'il verglace|-|il verglaça"},
    {"choir", 140, "je chois|nous choyons|ils choient|-|je cherrai|j'ai chu|-|-|il chut"},
};

// Checks three things for each model: the table has exactly one row per model, each row sits at
// its own index, and the row's verb both resolves to that model and conjugates to the listed key
// forms.
TEST(Modeller, EachModelOnAVerbOfItsOwn) {
  // ASSERT rather than EXPECT, because if the table lacks rows or has extra ones the per-index
  // checks below no longer line up with model numbers. Continuing would only produce noise.
  ASSERT_EQ(kOrnekler.size(), static_cast<std::size_t>(kModelSayisi));
  for (std::size_t m = 0; m < kOrnekler.size(); ++m) {
    const ornek& o = kOrnekler[m];
    // Catches a row inserted or removed out of place. Every later row would then report a wrong
    // position here before its forms are compared.
    EXPECT_EQ(o.model, static_cast<int>(m));
    // Checks classification separately from conjugation. A verb landing in a neighbouring model
    // with identical key forms would still fail here.
    EXPECT_EQ(fiilhazirla(cp(o.fiil)).model, o.model) << o.fiil;
    // The message names the model number, which is the index to look up in the model table when
    // the forms differ.
    EXPECT_EQ(anaformlar(o.fiil), o.formlar) << o.fiil << " (model " << o.model << ")";
  }
}

// The slots the key forms above do not reach, on models where they differ.
TEST(Modeller, OtherSlots) {
  // Verbs whose impératif nous or vous form is not the présent one. The key forms only reach the
  // 2sg impératif, so these rows cover the other two.
  const std::vector<std::pair<const char*, std::vector<std::string>>> durumlar = {
      {"faire", {"fais", "faisons", "faites"}},
      {"dire", {"dis", "disons", "dites"}},
      {"valoir", {"vaux", "valons", "valez"}},
      {"vouloir", {"veuille", "veuillons", "veuillez"}},
      {"aller", {"va", "allons", "allez"}},
      {"savoir", {"sache", "sachons", "sachez"}},
  };
  // Tense 3 is compared against a three-element vector. An impératif returning more or fewer rows
  // fails as well as one with a wrong form.
  for (const auto& [fiil, formlar] : durumlar) EXPECT_EQ(cekim(fiil, 3), formlar) << fiil;
  // Index 4 is the nous row. at() throws if the returned vector is shorter, so a verb missing that
  // row fails the test with an exception rather than reading out of range. The subjonctif nous of
  // protéger drops the e of -ge- before i.
  EXPECT_EQ(cekim("protéger", 9).at(4), "que nous protégions");
  // The same verb's passé simple keeps é before the -èrent ending. The key forms only show the il
  // row ("il protégea").
  EXPECT_EQ(cekim("protéger", 8).at(6), "ils protégèrent");
  // The subjonctif nous row keeps the diaeresis and the -iss- infix of the présent plural.
  EXPECT_EQ(cekim("haïr", 9).at(4), "que nous haïssions");
  // Présent ils takes the grave accent while nous keeps é and ç ("nous rapiéçons" in the key
  // forms).
  EXPECT_EQ(cekim("rapiécer", 1).at(6), "ils rapiècent");
  // Before i no cedilla is needed, so the subjonctif nous row is written with a plain c.
  EXPECT_EQ(cekim("rapiécer", 9).at(4), "que nous rapiécions");
  // plaire and taire share the présent pattern except the il row. Only plaire takes a circumflex
  // there, and only taire stays without.
  EXPECT_EQ(cekim("plaire", 1).at(2), "il plaît");
  EXPECT_EQ(cekim("taire", 1).at(2), "il tait");
  // Index 2 is the il row, which the key forms never read in the présent. renaître and enclore
  // both take a circumflex only here.
  EXPECT_EQ(cekim("renaître", 1).at(2), "il renaît");
  EXPECT_EQ(cekim("enclore", 1).at(2), "il enclôt");
  // acquérir has no row of its own in kOrnekler. This pins its présent vous form, whose stem keeps
  // é while je and ils change the stem.
  EXPECT_EQ(cekim("acquérir", 1).at(5), "vous acquérez");
  // faire's vous and ils présent rows take irregular endings that no other slot shows.
  EXPECT_EQ(cekim("faire", 1).at(5), "vous faites");
  EXPECT_EQ(cekim("faire", 1).at(6), "ils font");
  // Tense 11 is read as the conditionnel présent, as in kabul_test ("je préfèrerais"). It must
  // reuse the irregular futur stem enverr- rather than envoy-.
  EXPECT_EQ(cekim("envoyer", 11).at(4), "nous enverrions");
  // Index 7 is the elles row, checked because rows past ils are otherwise never read in this file.
  EXPECT_EQ(cekim("pouvoir", 8).at(7), "elles purent");
  // Passé simple nous rows carry a circumflex on the vowel before -mes. croître's is checked
  // because its il row, "il crût", already has one.
  EXPECT_EQ(cekim("croître", 8).at(4), "nous crûmes");
  // The passé simple plural keeps naître's separate naqu- stem, which the key forms show only in
  // "il naquit".
  EXPECT_EQ(cekim("naître", 8).at(6), "ils naquirent");
}

}  // namespace
}  // namespace engine::test
