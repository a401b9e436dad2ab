#!/usr/bin/env bash
# The learner's record in a real terminal: an exercise with one wrong row,
# quit, start again in the same folder; the review drills that verb and
# tense first, and the progress screen shows it.
source "$(dirname "$0")/lib.sh"
fill_workdir
start_program
to_main_screen

# Only the présent and the imparfait.
tm send-keys -t e2e F3 F4 F5 F6 F7 F8 F9 F10 S-F1 S-F2

# type_rows FORM...: Enter after each but the last, which fills its row.
type_rows() {
  local form
  for form in "${@:1:$# - 1}"; do
    tm send-keys -t e2e -l "$form"
    tm send-keys -t e2e Enter
  done
  tm send-keys -t e2e -l "${!#}"
}
present=('je parle' 'tu parles' 'il parle' 'elle parle' 'nous parlons' 'vous parlez' 'ils parlent' 'elles parlent')

tm send-keys -t e2e C-e
wait_for 'EXERCICES DE CONJUGAISON' 3
tm send-keys -t e2e -l 'parler'
tm send-keys -t e2e Enter
wait_for 'PRESENT' 4
# One wrong row, the correction, the présent again, then the imparfait right.
type_rows 'je parle' 'tu parle' "${present[@]:2}"
wait_for "C'est Faux !" 8 61
tm send-keys -t e2e Space
wait_for 'Maintenant' 8 61
tm send-keys -t e2e Space
wait_gone 'Maintenant' 8
type_rows "${present[@]}"
wait_for 'IMPARFAIT' 4
type_rows 'je parlais' 'tu parlais' 'il parlait' 'elle parlait' 'nous parlions' 'vous parliez' 'ils parlaient' \
  'elles parlaient'
wait_for 'UTILISER LES CHOIX DESCENDANTS POUR CHOISIR UNE FONCTION...'
grep -q $'^fiil\tparler\t1\t1\t0\t' "$work/karne.txt" || fail "présent not recorded as wrong: $(cat "$work/karne.txt")"
grep -q $'^fiil\tparler\t2\t1\t1\t' "$work/karne.txt" || fail "imparfait not recorded as right"
quit_program

# Again, in the same folder: every tense selected, as at every start.
rm -f "$work/status"
tm send-keys -t e2e "'$prog'; echo \$? > status" Enter
to_main_screen
tm send-keys -t e2e C-r
wait_for 'REVISION  :  1 à réviser' 3
wait_for 'Quels Que Soient Les Temps Choisis.'
tm send-keys -t e2e Space
wait_for 'PRESENT' 4
wait_for '       parler       ' 7 60
type_rows "${present[@]}"
wait_for ' 1 Temps Révisé '
wait_for 'Justes Du Premier Coup : 1'
wait_for 'Plus Rien A Réviser Aujourd'"'"'hui.'
tm send-keys -t e2e Space
wait_for 'UTILISER LES CHOIX DESCENDANTS POUR CHOISIR UNE FONCTION...'

# Progrès from the Fonctions menu (its highlight is where the animation left
# it, on "Teste").
tm send-keys -t e2e M-f
wait_for '│ Progrès             │' 7 45
tm send-keys -t e2e Down Down Enter
wait_for 'PROGRES' 3
wait_for 'PRESENT              ██████████░░░░░░░░░░   50%        1' 6 4
wait_for '0 à réviser' 20 69
tm send-keys -t e2e Escape
wait_for 'UTILISER LES CHOIX DESCENDANTS POUR CHOISIR UNE FONCTION...'

quit_program
echo "e2e revision: passed"
