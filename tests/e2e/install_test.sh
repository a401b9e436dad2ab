#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed tutor: `cmake --install` into a temporary prefix, both
# programs' --version, then the installed tutor started with a fresh HOME
# from a folder with no data in it: it makes ~/.local/share/conjugaison for
# the learner alone (0700) with the installed dictionary and finds it there;
# a help file changed in the installation shows at the next start.
source "$(dirname "$0")/lib.sh"
command -v cmake >/dev/null || { echo "cmake is not installed: skipped"; exit 77; }
build=$(dirname "$prog")
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
for f in bin/conjugaison bin/conjugue share/conjugaison/cekim.dat share/conjugaison/genel.hlp \
         share/man/man1/conjugaison.1 share/man/man1/conjugue.1; do
  [[ -e $prefix/$f ]] || fail "$f not installed"
done
for p in conjugaison conjugue; do
  version=$("$prefix/bin/$p" --version) || fail "$p --version failed"
  [[ $version =~ ^$p\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$p --version: $version"
done

prog=$prefix/bin/conjugaison
start_program HOME="$work/home"
to_main_screen
folder=$work/home/.local/share/conjugaison
cmp -s "$root/data/cekim.dat" "$folder/cekim.dat" || fail "no dictionary in $folder"
[[ -e $work/cekim.dat ]] && fail "data written in the current folder"

# Voir lists the dictionary's verbs.
tm send-keys -t e2e M-v
wait_for '│ Voir     │' 3 59
tm send-keys -t e2e Up Up Enter  # the highlight starts on "Ajouter"
wait_for "VOIR LES VERBES FONDAMENTAUX  NOMBRE:$(($(stat -c %s "$folder/cekim.dat") / 20)) " 3
wait_for 'accepter' 5 5
tm send-keys -t e2e Escape
wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'
quit_program

# The folders it made are the learner's alone; the help stays in the
# installed data.
for d in "$work/home" "$work/home/.local" "$work/home/.local/share" "$folder"; do
  [[ $(stat -c %a "$d") == 700 ]] || fail "$d has mode $(stat -c %a "$d")"
done
compgen -G "$folder/*.hlp" >/dev/null && fail "help files copied into $folder"

# A new version's help reaches the learner who has started before.
printf 'Yeni surumun genel bilgileri\n' >"$prefix/share/conjugaison/genel.hlp"
rm -f "$work/status"
tm send-keys -t e2e "clear; '$prog' --sans-intro; echo \$? > status" Enter
wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'
tm send-keys -t e2e '?'
wait_for 'Genel Bilgiler' 6 33
tm send-keys -t e2e Enter
wait_for 'Yeni surumun genel bilgileri' 5 2
tm send-keys -t e2e Space
wait_for 'Genel Bilgiler' 6 33
tm send-keys -t e2e Escape
main_screen
tm send-keys -t e2e M-p
wait_for '│ Voix  Off │' 3 67
tm send-keys -t e2e Up Enter  # without the opening, the highlight is on the first item
wait_file "$work/status"
[[ $(cat "$work/status") == 0 ]] || fail "exit status $(cat "$work/status")"

# A working folder that cannot be made: a message on the terminal and status
# 1, the screen never taken.
touch "$work/file"
tm send-keys -t e2e "'$prog' --dossier '$work/file/x'; echo \$? > status2" Enter
wait_file "$work/status2"
[[ $(cat "$work/status2") == 1 ]] || fail "exit status $(cat "$work/status2")"
wait_for "conjugaison : dossier de travail :"
[[ $(tm display-message -p -t e2e '#{alternate_on}') == 0 ]] || fail "left on the alternate screen"
