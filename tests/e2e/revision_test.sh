#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The learner's record in a real terminal: an exercise with one wrong row,
# quit, start again in the same folder; the review drills that verb and
# tense first, and the progress screen shows it.
source "$(dirname "$0")/lib.sh"
start_program
to_main_screen

# Only the présent.
tm send-keys -t e2e F2 F3 F4 F5 F6 F7 F8 F9 F10 S-F1 S-F2
present=('je vais' 'tu vas' 'il va' 'elle va' 'nous allons' 'vous allez' 'ils vont' 'elles vont')

# One wrong row, the correction page, the wrong row asked again.
exercise 'aller' "${present[@]:0:4}" 'nous allon' "${present[@]:5}"
correction
wait_for 'nous allon  -> nous allons' 16 4
tm send-keys -t e2e Space
wait_gone '-> nous allons' 16
type_rows 'nous allons'
main_screen
grep -q $'^fiil\taller\t1\t1\t0\t' "$work/karne.txt" || fail "not recorded as wrong: $(cat "$work/karne.txt")"
quit_program

# Again, in the same folder: every tense selected, as at every start.
rm -f "$work/status"
tm send-keys -t e2e "'$prog'; echo \$? > status" Enter
to_main_screen
tm send-keys -t e2e C-r
wait_for 'RÉVISION  :  1 à réviser' 3
wait_for 'Quels Que Soient Les Temps Choisis.'
tm send-keys -t e2e Space
wait_for 'PRESENT' 4
wait_for '       aller        ' 7 60
wait_for "é è ê ' ô û î ï ç â"
type_rows "${present[@]}"
wait_for ' 1 Temps Révisé '
wait_for 'Justes Du Premier Coup : 1'
wait_for "Plus Rien à Réviser Aujourd'hui."
tm send-keys -t e2e Space
main_screen

# Progrès from the Fonctions menu (its highlight is where the opening
# animation left it, on the third item).
tm send-keys -t e2e M-f
wait_for '│ Progrès             │' 8 45
tm send-keys -t e2e Down Down Down Enter
wait_for 'PROGRES' 3
wait_for 'PRESENT              ██████████░░░░░░░░░░   50%        1' 6 4
wait_for '0 à réviser' 20 69
tm send-keys -t e2e Escape
main_screen

quit_program
echo "e2e revision: passed"
