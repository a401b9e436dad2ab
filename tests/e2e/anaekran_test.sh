#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main screen in a real terminal: the view of the selected tenses follows
# the F keys and the presets; the opening is skipped with --sans-intro or
# with "intro = non" in the working folder's reglages.txt.
source "$(dirname "$0")/lib.sh"
# "Quitter" when no opening animation moved Programme's highlight: Up from
# its first item.
quit_first_run() {
  tm send-keys -t e2e M-p
  wait_for '│ Voix  Off │' 3 67
  tm send-keys -t e2e Up Enter
  wait_file "$work/status"
  [[ $(cat "$work/status") == 0 ]] || fail "exit status $(cat "$work/status")"
}
start_program
to_main_screen
wait_for ' Temps Choisis : 12 / 12 ' 16
wait_for '* Présent           F1' 17 5
wait_for '* Cond. Passé      SF2' 20 57
wait_for 'SF3 Tous   SF4 Aucun   SF5 Simples   SF6 Composés   SF7 Indicatif' 22

# F1, F6 and Shift-F2 switch their tenses off; the view follows each key.
tm send-keys -t e2e F1 F6 S-F2
wait_for ' Temps Choisis : 9 / 12 ' 16
wait_for '  Présent           F1' 17 5
wait_for '  Plus-Que-Parfait  F6' 18 31
wait_for '  Cond. Passé      SF2' 20 57
wait_for '* Imparfait         F2' 18 5

# Shift-F6: the compound tenses alone, also in the menus' marks.
tm send-keys -t e2e S-F6
wait_for ' Temps Choisis : 5 / 12 ' 16
wait_for '* Plus-Que-Parfait  F6' 18 31
wait_for '  Imparfait         F2' 18 5
tm send-keys -t e2e M-2
wait_for '│ P.Parfait   * F6 │' 4 17
# Shift-F3 inside the open menu: every tense, and the menu closes.
tm send-keys -t e2e S-F3
wait_gone 'P.Parfait' 4
wait_for ' Temps Choisis : 12 / 12 ' 16
quit_program

# The learner's setting: straight to the main screen, no about screen.
printf '# chaque jour\nintro = non\n' > "$work/reglages.txt"
rm -f "$work/status"
tm send-keys -t e2e "'$prog'; echo \$? > status" Enter
main_screen
screen | grep -qF 'CONJUGAISON DE TOUS LES VERBES' && fail "the about screen showed"
quit_first_run

# --sans-intro, whatever the setting says.
printf 'intro = oui\n' > "$work/reglages.txt"
rm -f "$work/status"
tm send-keys -t e2e "'$prog' --sans-intro; echo \$? > status" Enter
main_screen
screen | grep -qF 'CONJUGAISON DE TOUS LES VERBES' && fail "the about screen showed"
quit_first_run
echo "e2e main screen: passed"
