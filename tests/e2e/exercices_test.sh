#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exercises in a real terminal, only the présent selected, every row
# followed by Enter as people type: être right, "il parlent" wrong, payer
# with "je paye" right, prendre with "nous prendons" corrected and retried;
# then a verb typed with a real é on the conjugation screen.
source "$(dirname "$0")/lib.sh"
start_program
to_main_screen

# Every tense but 1 switched off with its hot key.
tm send-keys -t e2e F2 F3 F4 F5 F6 F7 F8 F9 F10 S-F1 S-F2
tm send-keys -t e2e M-1
wait_for '│ Présent   * F1 │' 3 2
wait_for '│ Imparfait   F2 │' 4 2
tm send-keys -t e2e Escape
wait_gone 'Présent' 3

# être right: "nous sommes" fills its row and the Enter after it goes to the
# vous row, once; the last tense right ends the exercises.
exercise 'être' 'je suis' 'tu es' 'il est' 'elle est' 'nous sommes' 'vous êtes' 'ils sont' 'elles sont'
main_screen

# "il parlent" is wrong.
exercise 'parler' 'je parle' 'tu parles' 'il parlent' 'elle parle' 'nous parlons' 'vous parlez' \
  'ils parlent' 'elles parlent'
wait_for 'Vous avez fait 1 faute' 10 58
correction
wait_for 'il parlent    -> il parle' 12 4
wait_for 'Bu zaman ve kisinin eki: -e' 13 6
tm send-keys -t e2e Escape
main_screen

# payer with je paye: right.
exercise 'payer' 'je paye' 'tu payes' 'il paye' 'elle paye' 'nous payons' 'vous payez' 'ils payent' \
  'elles payent'
main_screen

# prendre with "nous prendons": both forms and the reason; the retry keeps
# "je prends" and asks only the nous row.
exercise 'prendre' 'je prends' 'tu prends' 'il prend' 'elle prend' 'nous prendons' 'vous prenez' \
  'ils prennent' 'elles prennent'
correction
wait_for 'je prends' 8 4
wait_for 'nous prendons  -> nous prenons' 16 4
wait_for 'Kök: nous prenons, ils prennent' 17 6
tm send-keys -t e2e Space
wait_for 'je prends' 8 6
wait_for 'ils prennent' 20 6
[[ $(cells 16 6 14) == '              ' ]] || fail "the nous row is not empty on the retry"
type_rows 'nous prenons'
main_screen

# céder typed with a real é.
tm send-keys -t e2e C-c
wait_for 'CONJUGUER UN VERBE' 3
tm send-keys -t e2e -l 'céder'
tm send-keys -t e2e Enter
wait_for 'PRESENT' 4
wait_for '       céder        ' 7 60
wait_for 'vermek, boyun egmek ' 8 60
wait_for 'je cède' 8 6
tm send-keys -t e2e Escape
wait_gone 'CONJUGUER' 3

quit_program
echo "e2e exercices: passed"
