#!/usr/bin/env bash
# The exercises in a real terminal: only the présent and the imparfait
# selected, parler typed right then with two wrong rows, the correction page;
# then a verb typed with a real é on the conjugation screen.
source "$(dirname "$0")/lib.sh"
start_program
to_main_screen

# Every tense but 1 and 2 switched off with its hot key.
tm send-keys -t e2e F3 F4 F5 F6 F7 F8 F9 F10 S-F1 S-F2
tm send-keys -t e2e M-1
wait_for '│ Présent   * F1 │' 3 2
wait_for '│ Imparfait * F2 │' 4 2
wait_for '│ Impératif   F3 │' 5 2
tm send-keys -t e2e Escape
wait_gone 'Présent' 3

tm send-keys -t e2e C-e
wait_for 'EXERCICES DE CONJUGAISON' 3
tm send-keys -t e2e -l 'parler'
tm send-keys -t e2e Enter
wait_for 'PRESENT' 4
wait_for '       parler       ' 7 60
wait_for '      konusmak      ' 8 60
wait_for "é è ê ' ô û î ï ç â" 16 25

# type_rows FORM...: the rows of a grid, Enter after each but the last,
# which fills its row and so ends the grid.
type_rows() {
  local form
  for form in "${@:1:$# - 1}"; do
    tm send-keys -t e2e -l "$form"
    tm send-keys -t e2e Enter
  done
  tm send-keys -t e2e -l "${!#}"
}

# The présent typed right; "elles parlent" fills its row and ends the grid.
type_rows 'je parle' 'tu parles' 'il parle' 'elle parle' 'nous parlons' 'vous parlez' 'ils parlent' 'elles parlent'
wait_for 'IMPARFAIT' 4
wait_for ' seviyordum, severdim ' 5

# The imparfait with two wrong rows.
type_rows 'je parlais' 'tu parlait' 'il parlait' 'elle parlait' 'nous parlons' 'vous parliez' 'ils parlaient' \
  'elles parlaient'
wait_for "C'est Faux !" 9 61
wait_for 'Vous avez fait 2 fautes' 10 57
wait_for 'TUS' 23 77

# A key: the correction page with the expected forms.
tm send-keys -t e2e Space
wait_for 'Maintenant' 9 61
wait_for 'Écrivez-le correctement !' 10 55
wait_for 'tu parlais' 10 6
wait_for 'nous parlions' 16 6

# Esc on the correction page: back to the main screen.
tm send-keys -t e2e Escape
wait_gone 'EXERCICES' 3
wait_for 'UTILISER LES CHOIX DESCENDANTS POUR CHOISIR UNE FONCTION...'

# céder typed with a real é.
tm send-keys -t e2e C-c
wait_for 'CONJUGUER UN VERBE' 3
tm send-keys -t e2e -l 'céder'
tm send-keys -t e2e Enter
wait_for 'PRESENT' 4
wait_for '       céder        ' 7 60
wait_for 'je cède' 8 6
tm send-keys -t e2e Escape
wait_gone 'CONJUGUER' 3

quit_program
echo "e2e exercices: passed"
