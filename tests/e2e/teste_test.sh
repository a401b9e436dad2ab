#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scored test in a real terminal, in a fresh working folder: only the
# présent selected, three verbs drawn from the shipped dictionary, each typed
# right, then the name asked and entered at rank 6 of the champions table.
source "$(dirname "$0")/lib.sh"
conjugue="$(dirname "$prog")/conjugue"
[[ -x $conjugue ]] || fail "no conjugue next to the program"

start_program
to_main_screen

# Tenses 2 to 12 off with their hot keys: only PRESENT stays.
for k in F2 F3 F4 F5 F6 F7 F8 F9 F10 S-F1 S-F2; do
  tm send-keys -t e2e "$k"
  sleep 0.05
done
tm send-keys -t e2e M-1
wait_for '│ Présent   * F1 │' 3 2
tm send-keys -t e2e Escape
wait_gone 'Présent' 3

palette=(é è ê "'" ô û î ï ç â)
# Types one form into its row of the grid, ASCII as keys, accented letters
# through the palette (its marker starts under é on every row); then Enter,
# as people type.
type_form() {
  local form=$1 m=0 run='' c k i
  for ((i = 0; i < ${#form}; i++)); do
    c=${form:i:1}
    if [[ $c == [[:print:]] && $(printf '%s' "$c" | wc -c) == 1 ]]; then
      run+=$c
      continue
    fi
    [[ -n $run ]] && tm send-keys -t e2e -l "$run"
    run=''
    for ((k = 0; k < 10; k++)); do [[ ${palette[k]} == "$c" ]] && break; done
    ((k < 10)) || fail "\"$c\" of \"$form\" is not in the palette"
    while ((m != k)); do
      tm send-keys -t e2e F3
      m=$(((m + 1) % 10))
    done
    tm send-keys -t e2e F2
  done
  [[ -n $run ]] && tm send-keys -t e2e -l "$run"
  tm send-keys -t e2e Enter
}

# One test of three verbs, each typed right.
take_test() {
  local n score=51 box verb f forms  # 51: 3 verbs x 13 + 1 tense x 12
  tm send-keys -t e2e C-t
  wait_for 'TEST DE CONJUGAISON' 3
  wait_for 'Combien de Verbes Voulez-vous ?' 6 26
  tm send-keys -t e2e -l 3
  tm send-keys -t e2e Enter
  for n in 1 2 3; do
    wait_for "Vos Points Sont: $score" 5
    wait_for 'PRESENT' 4
    wait_for " Verbe $n / 3 " 5 4
    box=$(cells 7 60 20)
    verb=$(sed -e 's/^ *//' -e 's/ *$//' <<<"$box")
    [[ -n $verb ]] || fail "no verb in the verb box"
    mapfile -t forms < <(printf '%s\n' "$verb" | "$conjugue" --tsv | awk -F'\t' '$2 == 1 { print $4 }')
    ((${#forms[@]} > 0)) || fail "conjugue gave no présent for \"$verb\""
    for f in "${forms[@]}"; do type_form "$f"; done
    score=$((score + 80))
  done
}

take_test

wait_for ' Vous Avez Eu: 291  points  1000 / 1000 ' 5 39
wait_for ' Les Points Maximums Étaient: 291 ' 5 4
wait_for ' Le Nombre de Verbes Est: 3 ' 4 41
wait_for 'Écrivez Votre Prénom et Nom' 10 24
tm send-keys -t e2e -l 'ANNE MARTIN'
tm send-keys -t e2e Enter

# 291 beats the default 250: rank 6, on screen row 21.
wait_for 'LES CHAMPIONS' 7 28
wait_for 'ANNE MARTIN' 21 19
wait_for '291' 21 41
wait_for '1000' 21 48
wait_for 'XXX YYYYY' 19 19
size=$(stat -c %s "$work/champs.dat")
[[ $size == 144 ]] || fail "champs.dat is $size bytes"

tm send-keys -t e2e Escape
wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'

# "Gagnants" (one below "Programme", where the opening animation left the
# highlight) shows the same table; Del puts the defaults back.
tm send-keys -t e2e M-p
wait_for '│ Gagnants  │' 5 67
tm send-keys -t e2e Down Enter
wait_for 'ANNE MARTIN' 21 19
tm send-keys -t e2e DC
wait_for 'XXX YYYYY' 21 19
wait_for '250' 21 41
tm send-keys -t e2e Escape
wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'
size=$(stat -c %s "$work/champs.dat")
[[ $size == 144 ]] || fail "champs.dat is $size bytes after the reset"

# "Quitter" is one below "Gagnants", where the highlight now stands.
tm send-keys -t e2e M-p
wait_for '│ Voix  Off │' 3 67
tm send-keys -t e2e Down Enter
wait_file "$work/status"
[[ $(cat "$work/status") == 0 ]] || fail "exit status $(cat "$work/status")"
echo "e2e teste: passed"
