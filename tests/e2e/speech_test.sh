#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speech in a real terminal without a sound card: the program's own
# ~/.asoundrc makes ALSA's file plugin the default device, which keeps what
# is played in a file. Ctrl-P on parler's présent writes speech there, a key
# stops it at once; without a device or without the voice the key says so.
source "$(dirname "$0")/lib.sh"
son=$work/son.raw
printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$son" > "$work/.asoundrc"

# conjugaison screen, parler, présent page.
parler() {
  tm send-keys -t e2e C-c
  wait_for 'CONJUGUER UN VERBE' 3
  tm send-keys -t e2e -l parler
  tm send-keys -t e2e Enter
  wait_for 'je parle' 8 6
  wait_for 'Ctrl-P : prononcer' 4 61
}
size() { stat -c %s "$son" 2>/dev/null || echo 0; }
# The loudest sample of the file: speech, not silence.
loudest() { od -An -v -td2 -w2 "$son" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'; }

# The program again from the same shell, with VAR=VALUE pairs.
again() {
  rm -f "$work/status"
  wait_for 'prompt$'
  tm send-keys -t e2e "clear; $* '$prog'; echo \$? > status" Enter
}

# The row marked while it is heard: the marker's row, or nothing.
marked() {
  local line row=0
  while IFS= read -r line; do
    ((++row))
    [[ ${line:2:1} == "►" ]] && { echo "$row"; return; }
  done < <(screen)
}

start_program
to_main_screen
parler
# Ctrl-P: the whole table, row by row, each marked while it is heard.
tm send-keys -t e2e C-p
start=$SECONDS
until [[ -n $(marked) ]]; do
  case $(cells 4 55 24) in
    "Voix française absente !" | "Pas de synthèse vocale !")
      echo "no French voice here ($(cells 4 55 24)): skipped"
      exit 77 ;;
  esac
  ((SECONDS - start < limit)) || fail "no row marked after Ctrl-P"
  sleep 0.05
done
# Esc stops it at once and leaves, as it always did.
tm send-keys -t e2e Escape
main_screen
before=$(size)
((before > 0)) || fail "no speech written"
sleep 1
(($(size) == before)) || fail "speech went on after Esc ($before, then $(size) bytes)"
(($(loudest) > 1000)) || fail "the speech is silence"

# Up chooses the last row, which Ctrl-P speaks alone.
parler
tm send-keys -t e2e Up
wait_for '►' 22 3
tm send-keys -t e2e C-p
start=$SECONDS
while (($(size) == before)); do
  ((SECONDS - start < limit)) || fail "the chosen row was not spoken"
  sleep 0.1
done
wait_for '►' 22 3
tm send-keys -t e2e Escape
main_screen
quit_program

# No sound device: the key says so in the tense bar, and the page goes on.
printf 'pcm.!default { type hw card 42 }\n' > "$work/.asoundrc"
again
to_main_screen
parler
tm send-keys -t e2e C-p
wait_for 'Pas de sortie son !' 4 60
tm send-keys -t e2e Space
wait_for 'IMPARFAIT' 4
tm send-keys -t e2e Escape
main_screen
quit_program

# No voice data: espeak-ng looks in an empty folder.
mkdir "$work/yok"
printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$son" > "$work/.asoundrc"
again "ESPEAK_DATA_PATH='$work/yok'"
to_main_screen
parler
tm send-keys -t e2e C-p
wait_for 'Voix française absente !' 4 55
tm send-keys -t e2e Escape
main_screen
quit_program
