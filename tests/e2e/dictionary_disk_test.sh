#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Adding a verb when the file-size limit is smaller than the dictionary: the
# rewrite fails, the user is told, the tutor keeps running and cekim.dat is
# exactly as it was.
source "$(dirname "$0")/lib.sh"
command -v prlimit >/dev/null || { echo "prlimit is not installed: skipped"; exit 77; }
start_program
to_main_screen
# The program has filled its working folder; now it runs under the limit.
size=$(stat -c %s "$work/cekim.dat")
cp "$work/cekim.dat" "$work/before"
prlimit --pid "$(program_pid)" --fsize=$((size / 2)) || fail "prlimit failed"

tm send-keys -t e2e M-v
wait_for '│ Ajouter  │' 5 59
tm send-keys -t e2e Enter  # the highlight starts on "Ajouter"
wait_for 'AJOUTER UN VERBE' 3
wait_for 'Écrivez Le Verbe' 5
tm send-keys -t e2e -l zozoter
tm send-keys -t e2e Enter
wait_for 'Erreur Dans La Disquette !' 11 21
wait_for 'TUS' 23 77
cmp -s "$work/before" "$work/cekim.dat" || fail "cekim.dat changed"
[[ -e $work/cekimgec.dat ]] && fail "cekimgec.dat left behind"

tm send-keys -t e2e Space
wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'
quit_program
