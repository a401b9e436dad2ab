#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real terminal: start-up, menus, a resized window, a verb
# conjugated, and the terminal given back on "Quitter".
source "$(dirname "$0")/lib.sh"
start_program

# The opening animation ends on the about screen.
wait_for ' ══ CONJUGAISON DE TOUS LES VERBES EN FRANÇAIS ══ ' 3 14
[[ $(tm display-message -p -t e2e '#{alternate_on}') == 1 ]] || fail "not on the alternate screen"

# Any key: the main screen with the menu bar.
tm send-keys -t e2e Space
wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'
for title in "4 1-Les Temps" "19 2-Les Temps" "34 3-Les Temps" "49 Fonctions" "61 Verbes" "70 Programme"; do
  wait_for "${title#* }" 1 "${title%% *}"
done
wait_for '╔═' 2 1

# Too narrow a window asks to be enlarged; back at 80 x 25 the whole screen
# returns.
tm resize-window -t e2e -x 70 -y 25 >/dev/null
wait_for 'Agrandissez la fenêtre : 80 x 25 au moins' 1 1
tm resize-window -t e2e -x 80 -y 25 >/dev/null
wait_for '1-Les Temps' 1 4
wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'
wait_for '╚═' 24 1

# Alt-P opens "Programme" in its columns.
tm send-keys -t e2e M-p
wait_for '│ Voix  Off │' 3 67
wait_for '│ Programme │' 4 67
wait_for '│ Gagnants  │' 5 67
wait_for '│ Quitter   │' 6 67
tm send-keys -t e2e Escape
wait_gone 'Voix' 3

# Alt-1 (ESC 1) opens "1-Les Temps" with every tense selected.
tm send-keys -t e2e M-1
wait_for '│ Présent   * F1 │' 3 2
tm send-keys -t e2e Escape
wait_gone 'Présent' 3

# Shift-F1 at the main screen deselects tense 11 without opening anything.
tm send-keys -t e2e S-F1
sleep 0.3
tm send-keys -t e2e M-3
wait_for '│ C.Présent   SF1 │' 5 33
tm send-keys -t e2e Escape
wait_gone 'Présent' 5

# Ctrl-C is a key, not a signal: the conjugation screen, whose line editor
# shows the cursor in its field.
tm send-keys -t e2e C-c
wait_for 'CONJUGUER UN VERBE' 3
[[ $(tm display-message -p -t e2e '#{cursor_flag}') == 1 ]] || fail "no cursor in the line editor"
# A verb typed with its reflexive pronoun: the présent page, then Esc.
tm send-keys -t e2e -l 'se laver'
tm send-keys -t e2e Enter
wait_for 'PRESENT' 4
wait_for '      se laver      ' 7 60
wait_for 'je me lave' 8 6
wait_for 'nous nous lavons' 16 6
wait_for 'TUS' 23 77
tm send-keys -t e2e Escape
wait_gone 'CONJUGUER' 3
wait_for 'UTILISEZ LES MENUS'

# "Quitter": Down twice from "Programme", where the animation left it.
tm send-keys -t e2e M-p
wait_for '│ Voix  Off │' 3 67
tm send-keys -t e2e Down Down Enter
wait_file "$work/status"
status=$(cat "$work/status")
[[ $status == 0 ]] || fail "exit status $status"

# The terminal is usable again: main screen, visible cursor, cooked modes.
wait_for 'prompt$'
[[ $(tm display-message -p -t e2e '#{alternate_on}') == 0 ]] || fail "still on the alternate screen"
[[ $(tm display-message -p -t e2e '#{cursor_flag}') == 1 ]] || fail "the cursor is still hidden"
screen | grep -q 'Les Temps' && fail "the program's screen is still shown"
tm send-keys -t e2e "stty -a > stty.txt" Enter
wait_file "$work/stty.txt"
modes=$(tr -s ' ;\n' '\n' < "$work/stty.txt")
for m in icanon echo isig icrnl; do
  grep -qx -- "$m" <<<"$modes" || fail "terminal mode $m not restored: $(cat "$work/stty.txt")"
done

echo "e2e terminal: passed"
