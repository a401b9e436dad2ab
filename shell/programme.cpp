// SPDX-License-Identifier: GPL-3.0-or-later
// The about screen: what the program offers. The opening animation ends on it.
#include "engine/cp437.h"
#include "platform/machine.h"
#include "shell/menuab.h"
#include "toolkit/renk.h"
#include "toolkit/yardimci.h"

namespace shell {

using namespace cp437::literals;
using platform::cputs;
using platform::gotoxy;
using platform::textattr;

// Draws the offers over the work area in two colours per line, then calls the two sound routines,
// waits for a key and finally calls ekranyeni, so the page stays until the user answers.
void programme() {
  textattr(toolkit::renk::kBeyazSiyah);
  // Rows 22 and 23 stay: at start-up the opening screen's line and banner
  // show under the text.
  toolkit::alantemizle(2, 3, 79, 21);
  // From here on the window spans rows 1 to 24, so gotoxy and ortayayaz take row numbers counted
  // from the top of the screen: 3 and 4 below are those rows.
  platform::window(1, 1, 80, 24);
  textattr(toolkit::renk::kSariKirmizi);
  toolkit::ortayayaz(" ══ CONJUGAISON DE TOUS LES VERBES EN FRANÇAIS ══ "_cp, 3);
  toolkit::ortayayaz("Avec ce programme, vous pouvez : ", 4);

  struct teklif {
    int satir;
    std::string_view baslik;
    std::string_view metin;
    int sutun;
  };
  // Each offer prints its heading at column 3 in white on red, then its text from column sutun.
  // For example, "* CONJUGUER" fills columns 3 to 13, and its text starts at column 15. Rows 6,
  // 13, 15 and 17 leave rows 8 to 11 free for the tense list.
  static const teklif teklifler[] = {
      {6, "* CONJUGUER", "n'importe quel verbe aux 12 temps:", 15},
      {13, "* FAIRE DES EXERCICES", "de conjugaison", 25},
      {15, "* TESTER", "votre connaissance de la conjugaison des verbes fondamentaux", 12},
      {17, "* AJOUTER ou EFFACER", "des verbes à la liste du programme"_cp, 24},
  };
  static const std::string_view zamanlistesi[] = {
      "- présent       - passé composé     - subjonctif présent  "_cp,
      "- imparfait     - plus-que-parfait  - subjonctif passé    "_cp,
      "- impératif     - futur antérieur   - conditionnel présent"_cp,
      "- futur simple  - passé simple      - conditionnel passé  "_cp,
  };
  for (const teklif& t : teklifler) {
    textattr(toolkit::renk::kBeyazKirmizi);
    gotoxy(3, t.satir);
    cputs(t.baslik);
    textattr(toolkit::renk::kBeyazSiyah);
    gotoxy(t.sutun, t.satir);
    cputs(t.metin);
    // The list is tied to the row, not to the first entry: moving that offer off row 6 would drop
    // the twelve tenses from the page.
    if (t.satir == 6)
      for (int k = 0; k < 4; ++k) toolkit::ortayayaz(zamanlistesi[k], 8 + k);
  }
  textattr(toolkit::renk::kBeyazSiyah);
  toolkit::sesiyi();
  toolkit::seskotu();
  toolkit::tusbekle();
  toolkit::ekranyeni();
}

}  // namespace shell
