#!/usr/bin/env bash
# Takes the pictures of docs/shots/ that show the player's commands, on a virtual X display with
# a small window manager, from throw-away copies of build/bin: the help box (F1), the focused
# answer's frame, the start-over question (Ctrl+N) and the congratulation at 30 / 30.
# Needs xvfb, openbox, xdotool, wmctrl and imagemagick.
# Usage: scripts/shots.sh [build-dir] [output-folder]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/shots}"
display=":${MERVANE_SCREENSHOT_DISPLAY:-96}"

[ -x "$build/bin/mervane" ] || { echo "no program at $build/bin/mervane: build first" >&2; exit 1; }

# shellcheck source=scripts/lib.sh
source "$here/scripts/lib.sh"

start_x_on "$display"
mkdir -p "$out"

x() { DISPLAY="$display" "$@"; }

# shot NAME FIRST-ANSWERS KEYS...: a fresh copy with answers 1..FIRST-ANSWERS right, the keys
# typed into the window, then the screen.
shot() {
    local name="$1" right="$2"
    shift 2
    local copy="$work/$name"
    mkdir -p "$copy"
    cp -a "$build/bin/." "$copy/"
    rm -f "$copy"/*.REP
    if ((right > 0)); then
        for q in $(seq 1 30); do
            if ((q <= right)); then printf '%s\r\n' "$(title "$q")"; else printf '\r\n'; fi
        done | iconv -f UTF-8 -t CP1252 >"$copy/mervane.REP"
    fi
    (cd "$copy" && DISPLAY="$display" QT_QPA_PLATFORM=xcb exec ./mervane) >"$copy/log" 2>&1 &
    local pid=$!
    x wait_for_window Mervane 20 >/dev/null
    sleep 1
    for step in "$@"; do
        case "$step" in
        type:*) x xdotool type --delay 5 "${step#type:}" ;;
        *) x xdotool key $step ;; # may carry options: "--repeat 29 Tab"
        esac
        sleep 0.4
    done
    sleep 0.8
    x import -window root "$out/$name.png"
    echo "wrote $out/$name.png"
    # Whatever box is up goes with Escape; then the window closes as a player closes it.
    x xdotool key Escape
    sleep 0.3
    x wmctrl -c Mervane || true
    wait "$pid" 2>/dev/null || true
}

shot help-box 0 F1
shot focus-frame 3 Tab Tab Tab "type:Pas ce film" Tab
shot start-over-question 5 ctrl+n
last="$(title 30)"
shot full-score 29 "--repeat 29 --delay 60 Tab" "type:$last" Return
