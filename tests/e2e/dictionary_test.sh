#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dictionary screens in a real terminal, in a working folder made from the
# shipped data: list, search, add and delete, and the file back as shipped.
source "$(dirname "$0")/lib.sh"
shipped="$root/data/cekim.dat"
count=$(($(stat -c %s "$shipped") / 20))
start_program
to_main_screen

# verbes N: item N (1 Voir .. 4 Effacer) of the menu "Verbes", whose
# highlight the opening animation leaves on "Ajouter" and which stays on the
# item last chosen.
pos=3
verbes() {
  tm send-keys -t e2e M-v
  wait_for '│ Voir     │' 3 59
  while ((pos < $1)); do tm send-keys -t e2e Down; pos=$((pos + 1)); done
  while ((pos > $1)); do tm send-keys -t e2e Up; pos=$((pos - 1)); done
  tm send-keys -t e2e Enter
}
back_to_main() {
  tm send-keys -t e2e "${1:-Space}"
  wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'
}
# enter_verb N TITLE ROW VERB: item N of "Verbes", its title on row 3 and
# its prompt on row ROW, then the verb typed and Enter.
enter_verb() {
  verbes "$1"
  wait_for "$2" 3
  wait_for 'Écrivez Le Verbe' "$3"
  tm send-keys -t e2e -l "$4"
  tm send-keys -t e2e Enter
}
# search VERB ANSWER: "Chercher" the verb and wait for the answer box.
search() {
  enter_verb 2 'CHERCHER UN VERBE' 6 "$1"
  wait_for "$2" 18
  back_to_main
}

# Voir: the count in the title, the first verbs in the first column.
verbes 1
wait_for "VOIR LES VERBES FONDAMENTAUX  NOMBRE:$count " 3
wait_for 'accepter' 5 5
wait_for 'accueillir' 7 5
wait_for 'acheter' 9 5
wait_for 'TUS' 23 77
back_to_main Escape

search aller ' Oui, Je Connais Ce Verbe ! '
search zozoter ' Non, Je Ne Connais Pas Ce Verbe ! '

# Ajouter zozoter: the file changes, no message, the key prompt.
enter_verb 3 'AJOUTER UN VERBE' 5 zozoter
wait_for 'TUS' 23 77
[[ $(stat -c %s "$work/cekim.dat") == $((20 * count + 20)) ]] || fail "zozoter not added"
[[ -e $work/cekimgec.dat ]] && fail "cekimgec.dat left behind"
back_to_main
search zozoter ' Oui, Je Connais Ce Verbe ! '

# Effacer zozoter: the file is the shipped one again, byte for byte.
enter_verb 4 'EFFACER UN VERBE' 6 zozoter
wait_for 'TUS' 23 77
cmp -s "$shipped" "$work/cekim.dat" || fail "cekim.dat differs from the shipped file"
back_to_main

quit_program
