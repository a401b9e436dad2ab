#!/usr/bin/env bash
# The learner's record in a real terminal: an exercise with one wrong row,
# quit, start again in the same folder; the review drills that verb and
# tense first, and the progress screen shows it.
source "$(dirname "$0")/lib.sh"
fill_workdir
start_program
to_main_screen

# Only the présent.
tm send-keys -t e2e F2 F3 F4 F5 F6 F7 F8 F9 F10 S-F1 S-F2

# type_row FORM: types FORM in the grid's current row, then Enter unless the
# row has left by itself (a row typed to its last cell may).
cursor_row() { echo $(($(tm display-message -p -t e2e '#{cursor_y}') + 1)); }
type_row() {
  local y start=$SECONDS
  y=$(cursor_row)
  tm send-keys -t e2e -l "$1"
  wait_for "$1" "$y"
  sleep 0.2
  (($(cursor_row) == y)) && tm send-keys -t e2e Enter
  while (($(cursor_row) == y)); do
    ((SECONDS - start < limit)) || fail "the cursor stays on row $y"
    sleep 0.05
  done
}
type_rows() {
  local form
  for form in "$@"; do type_row "$form"; done
}
present=('je vais' 'tu vas' 'il va' 'elle va' 'nous allons' 'vous allez' 'ils vont' 'elles vont')
main_screen() { wait_for 'UTILISER LES CHOIX DESCENDANTS POUR CHOISIR UNE FONCTION...'; }

tm send-keys -t e2e C-e
wait_for 'EXERCICES DE CONJUGAISON' 3
tm send-keys -t e2e -l 'aller'
tm send-keys -t e2e Enter
wait_for 'PRESENT' 4
wait_for "é è ê ' ô û î ï ç â"
# One wrong row; the correction page; the présent again until it is right
# (the retry asks every row, or only the wrong one, keeping the others).
type_rows "${present[@]:0:4}" 'nous allon' "${present[@]:5}"
wait_for "C'est Faux !" 8 61
tm send-keys -t e2e Space
wait_for 'nous allons'
tm send-keys -t e2e Space
start=$SECONDS
while screen | grep -qF 'nous allons'; do
  ((SECONDS - start < limit)) || fail "the correction page stays"
  sleep 0.1
done
sleep 0.3
if [[ $(cells 8 6 7) == 'je vais' ]]; then
  type_rows 'nous allons'
else
  type_rows "${present[@]}"
fi
main_screen
grep -q $'^fiil\taller\t1\t1\t0\t' "$work/karne.txt" || fail "not recorded as wrong: $(cat "$work/karne.txt")"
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
wait_for '       aller        ' 7 60
wait_for "é è ê ' ô û î ï ç â"
type_rows "${present[@]}"
wait_for ' 1 Temps Révisé '
wait_for 'Justes Du Premier Coup : 1'
wait_for "Plus Rien A Réviser Aujourd'hui."
tm send-keys -t e2e Space
main_screen

# Progrès from the Fonctions menu (its highlight is where the opening
# animation left it, on the third item).
tm send-keys -t e2e M-f
wait_for '│ Progrès             │' 7 45
tm send-keys -t e2e Down Down Enter
wait_for 'PROGRES' 3
wait_for 'PRESENT              ██████████░░░░░░░░░░   50%        1' 6 4
wait_for '0 à réviser' 20 69
tm send-keys -t e2e Escape
main_screen

quit_program
echo "e2e revision: passed"
