#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A manual page must give no warning at all, neither to groff at its
# strictest nor to man as the user reads it, and must render its sections.
set -uo pipefail
page=$1
for tool in groff man; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
warnings=$(groff -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || { echo "groff -man -ww -z $page:"; echo "$warnings"; exit 1; }
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null) || { echo "man -l $page failed"; exit 1; }
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || { echo "man -l $page:"; echo "$warnings"; exit 1; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" "SEE ALSO"; do
  grep -qx "$section" <<<"$text" || { echo "no $section section in $page"; exit 1; }
done
echo "$page: clean"
