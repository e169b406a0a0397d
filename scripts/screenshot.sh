#!/usr/bin/env bash
# Takes docs/screenshot.png: the built quiz on a virtual X display with a small window manager,
# started from a throw-away copy of build/bin with a few saved answers (right, near and wrong),
# so that the verdict colours show. Needs xvfb, openbox, xdotool, wmctrl and imagemagick.
# Usage: scripts/screenshot.sh [build-dir] [output.png]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/screenshot.png}"
display=":${MERVANE_SCREENSHOT_DISPLAY:-97}"

[ -x "$build/bin/mervane" ] || { echo "no program at $build/bin/mervane: build first" >&2; exit 1; }

# shellcheck source=scripts/lib.sh
source "$here/scripts/lib.sh"

cp -a "$build/bin/." "$work/"
rm -f "$work"/*.REP

# Two neighbouring letters swapped: a near miss.
swap() { printf '%s' "$1" | sed -E 's/^(.)(.)/\2\1/'; }
lower() { printf '%s' "$1" | tr '[:upper:]' '[:lower:]'; }

answers=()
answers[1]="$(lower "$(title 1)")"
answers[2]="$(swap "$(title 2)")"
answers[3]="Le Parrain"
answers[4]="$(title 4)"
t5="$(title 5)"
answers[5]="${t5:0:$(((${#t5} * 4 + 4) / 5))}"
answers[7]="$(title 7)"
answers[8]="zzz"
answers[10]="$(title 10)"
{
    for q in $(seq 1 30); do
        printf '%s\r\n' "${answers[q]:-}"
    done
} | iconv -f UTF-8 -t CP1252 >"$work/mervane.REP"

start_x_on "$display"

(cd "$work" && DISPLAY="$display" QT_QPA_PLATFORM=xcb exec ./mervane) >"$work/mervane.log" 2>&1 &
pids+=($!)
DISPLAY="$display" wait_for_window Mervane 20 >/dev/null
sleep 1.5

mkdir -p "$(dirname "$out")"
DISPLAY="$display" import -window root "$out"
echo "wrote $out"

# Close it as a player would, so that it unloads normally (into the throw-away copy).
DISPLAY="$display" wmctrl -c Mervane || true
sleep 0.5
