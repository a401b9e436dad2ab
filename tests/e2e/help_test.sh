#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The help viewer in a real terminal: "?" opens the topic list, a topic's
# file shows under its name, a key goes back to the list, Esc to the main
# screen.
source "$(dirname "$0")/lib.sh"
start_program
to_main_screen

tm send-keys -t e2e '?'
wait_for 'PROGRAMIN AÇIKLAMASI' 3
wait_for '╔═══════════════╗' 5 32
wait_for 'Genel Bilgiler' 6 33
wait_for 'Sortie' 21 33
wait_for 'Ana Seçim Ekranina Dönmek Için  ESC  Tusuna Basiniz' 23 14

# Down three times: "Conjugaison"; Enter shows conj.hlp under its name.
tm send-keys -t e2e Down Down Down
sleep 0.3
tm send-keys -t e2e Enter
wait_for 'Conjugaison' 4 34
wait_for "$(head -n 1 "$root/data/conj.hlp")" 5 2
wait_for 'TUS' 23 77
screen | grep -q 'Sortie' && fail "the topic list is still shown"

# Any key: the list again, "Conjugaison" still highlighted.
tm send-keys -t e2e Space
wait_for 'Genel Bilgiler' 6 33
row9=$(tm capture-pane -e -p -t e2e | sed -n 9p)
row8=$(tm capture-pane -e -p -t e2e | sed -n 8p)
[[ ${row9%%Conjugaison*} != "${row8%%Zamanlar*}" ]] || fail "\"Conjugaison\" is not highlighted"

# Esc: the main screen.
tm send-keys -t e2e Escape
wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'
wait_gone 'PROGRAMIN AÇIKLAMASI' 3

quit_program
echo "e2e help: passed"
