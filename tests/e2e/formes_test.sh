#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The quick drill in a real terminal: a round of the présent of parler, the
# one verb of the dictionary, with one wrong answer that comes back; the
# summary and the learner's record count it.
source "$(dirname "$0")/lib.sh"
printf 'parler\0\0\0\0\0\0\0\0\0\0\0\0\0\0' > "$work/cekim.dat"
declare -A present=([je]='je parle' [tu]='tu parles' [il]='il parle' [elle]='elle parle'
  [nous]='nous parlons' [vous]='vous parlez' [ils]='ils parlent' [elles]='elles parlent')

printf 'intro = non\n' > "$work/reglages.txt"
start_program
main_screen
tm send-keys -t e2e S-F4 F1          # the présent alone
wait_for ' Temps Choisis : 1 / 12 ' 16
tm send-keys -t e2e C-f
wait_for ' 8 Formes, Une Par Une '
tm send-keys -t e2e Space

wrong=
for k in 1 2 3 4 5 6 7 8 9; do
  wait_for "FORMES  :  $k / " 3
  wait_for 'Personne :' 8
  person=$(cells 8 17 6 | tr -d ' ')
  form=${present[$person]:-}
  [[ -n $form ]] || fail "no person on prompt $k: '$person'"
  if [[ -z $wrong ]]; then
    wrong=$person
    type_rows "${form}x"
    wait_for "C'est Faux !"
    wait_for "${form}x" 8 4
    wait_for "-> $form" 8
    tm send-keys -t e2e Space
  else
    [[ $k != 5 || $person == "$wrong" ]] || fail "prompt 5 is '$person', not the wrong one, '$wrong'"
    type_rows "$form"
  fi
done
wait_for ' 7 / 8 Justes Du Premier Coup '
wait_for 'Formes Manquées :'
wait_for "${present[$wrong]}" 11
grep -q $'^fiil\tparler\t1\t8\t7\t' "$work/karne.txt" || fail "not recorded: $(cat "$work/karne.txt")"
tm send-keys -t e2e Space
main_screen
tm send-keys -t e2e M-p
wait_for '│ Voix  Off │' 3 67
tm send-keys -t e2e Up Enter
wait_file "$work/status"
[[ $(cat "$work/status") == 0 ]] || fail "exit status $(cat "$work/status")"
echo "e2e formes: passed"
