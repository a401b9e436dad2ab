#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: runs the program in tmux at 80 x 25 from a
# shell prompt, as a user would, sends it real key sequences and reads the
# screen back. Every wait is bounded; the private tmux server is killed
# however the test ends. Source it with the program's path as $1.
export LC_ALL=C.UTF-8
unset TMUX

prog=$(realpath "$1")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
if ! command -v tmux >/dev/null; then
  echo "tmux is not installed: skipped"
  exit 77
fi

work=$(mktemp -d)
sock="conj-e2e-$$-$RANDOM"
tm() { timeout 10 tmux -L "$sock" "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tm capture-pane -p -t e2e; }
fail() {
  echo "FAIL: $*"
  echo "---- screen ----"
  screen
  exit 1
}
# Characters from column $2, $3 long, of row $1 (1-based) of the screen.
cells() { screen | sed -n "${1}p" | { IFS= read -r line; printf '%s' "${line:$(($2 - 1)):$3}"; }; }

# wait_for TEXT [ROW [COLUMN]]: polls the screen until TEXT shows (on that
# row, at that column); fails after $limit seconds.
limit=30
wait_for() {
  local text=$1 row=${2:-} col=${3:-} start=$SECONDS line
  while ((SECONDS - start < limit)); do
    if [[ -n $col ]]; then
      [[ $(cells "$row" "$col" ${#text}) == "$text" ]] && return 0
    elif [[ -n $row ]]; then
      line=$(screen | sed -n "${row}p")
      [[ $line == *"$text"* ]] && return 0
    else
      screen | grep -qF -- "$text" && return 0
    fi
    sleep 0.1
  done
  fail "no \"$text\"${row:+ on row $row}${col:+ at column $col} after ${limit}s"
}
wait_gone() {
  local text=$1 row=$2 start=$SECONDS
  while ((SECONDS - start < limit)); do
    [[ $(screen | sed -n "${row}p") != *"$text"* ]] && return 0
    sleep 0.1
  done
  fail "\"$text\" still on row $row after ${limit}s"
}
wait_file() {
  local start=$SECONDS
  while ((SECONDS - start < limit)); do
    [[ -s $1 ]] && return 0
    sleep 0.1
  done
  fail "no file $1 after ${limit}s"
}

# start_program [VAR=VALUE...]: a shell prompt in a fresh 80 x 25 tmux session
# whose folder is $work, then the program started from it; its exit status
# goes to $work/status. The program makes and fills its working folder
# itself, by default $work (CONJUGAISON_HOME); VAR=VALUE pairs replace that
# (HOME=..., XDG_DATA_HOME=...).
start_program() {
  term=tmux-256color
  infocmp "$term" >/dev/null 2>&1 || term=screen-256color
  local folder=("CONJUGAISON_HOME=$work")
  [[ $# -gt 0 ]] && folder=("$@")

  tm -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$work" \
    "env -i PATH=/usr/bin:/bin HOME=$work TERM=$term LANG=C.UTF-8 PS1='prompt\$ ' ${folder[*]} sh" ||
    fail "tmux did not start"
  tm set-option -t e2e status off >/dev/null
  tm resize-window -t e2e -x 80 -y 25 >/dev/null 2>&1
  wait_for 'prompt$'
  tm send-keys -t e2e "'$prog'; echo \$? > status" Enter
}

# program_pid: the program's process, the one child of the session's shell.
program_pid() {
  local pid
  pid=$(pgrep -P "$(tm display-message -p -t e2e '#{pane_pid}')" | head -n 1)
  [[ -n $pid ]] || fail "the program is not running"
  echo "$pid"
}

# to_main_screen: from the start of the program, past the opening animation
# and the about screen, to the main screen.
to_main_screen() {
  wait_for ' ══ CONJUGAISON DE TOUS LES VERBES EN FRANÇAIS ══ ' 3 14
  tm send-keys -t e2e Space
  wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'
}

# quit_program: "Quitter" from the main screen (Programme's highlight is where
# the opening animation left it, on "Programme"); checks exit status 0.
quit_program() {
  tm send-keys -t e2e M-p
  wait_for '│ Voix  Off │' 3 67
  tm send-keys -t e2e Down Down Enter
  wait_file "$work/status"
  [[ $(cat "$work/status") == 0 ]] || fail "exit status $(cat "$work/status")"
}

# type_rows FORM...: the rows of a grid, typed with the keyboard's own
# letters, Enter after each.
type_rows() {
  local form
  for form in "$@"; do
    tm send-keys -t e2e -l "$form"
    tm send-keys -t e2e Enter
  done
}

# exercise VERB FORM...: the exercises on VERB (typed with its real letters),
# its présent typed with these rows.
exercise() {
  tm send-keys -t e2e C-e
  wait_for 'EXERCICES DE CONJUGAISON' 3
  tm send-keys -t e2e -l "$1"
  tm send-keys -t e2e Enter
  wait_for 'PRESENT' 4
  wait_for "é è ê ' ô û î ï ç â"
  shift
  type_rows "$@"
}
main_screen() { wait_for 'UTILISEZ LES MENUS DÉROULANTS POUR CHOISIR UNE FONCTION...'; }
# correction: the fault message after a wrong table, then, on a key, the
# correction page.
correction() {
  wait_for "C'est Faux !" 9 61
  tm send-keys -t e2e Space
}
