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

work="$(mktemp -d)"
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

cp -a "$build/bin/." "$work/"
rm -f "$work"/*.REP

# The main title of quote n, from the plain content the stores are generated from.
title() {
    awk -v n="$1" '
        $1 == "quote" { inside = ($2 == n) ; next }
        inside && $1 == "title" { sub(/^[ \t]*title[ \t]+/, ""); sub(/[ \t]+$/, ""); print; exit }
    ' "$here/content/quiz.txt"
}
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

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    DISPLAY="$display" xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
DISPLAY="$display" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

(cd "$work" && DISPLAY="$display" QT_QPA_PLATFORM=xcb exec ./mervane) >"$work/mervane.log" 2>&1 &
pids+=($!)
DISPLAY="$display" timeout 20 xdotool search --sync --onlyvisible --name '^Mervane$' >/dev/null
sleep 1.5

mkdir -p "$(dirname "$out")"
DISPLAY="$display" import -window root "$out"
echo "wrote $out"

# Close it as a player would, so that it unloads normally (into the throw-away copy).
DISPLAY="$display" wmctrl -c Mervane || true
sleep 0.5
