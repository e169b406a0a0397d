#!/usr/bin/env bash
# The player's keys under a real X server with openbox, sent as real key events: Escape does
# nothing, F1 opens the help box and Escape closes it, Ctrl+N asks before starting over and
# Escape keeps the game, Ctrl+Q (then Ctrl+W at a second start) closes the window as its close
# button does: the answer typed is saved and the program ends with status 0.
# Usage: keys.sh PROGRAM
set -euo pipefail
program="$1"

name=e2e-keys
# shellcheck source=tests/e2e/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

start_x_with_openbox 1280 1024

copy_program "$program"

# Waits for a visible window named $1 other than the quiz's own and prints its id.
other_window() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            [ "$id" != "$window" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
# True while a visible window named $1 other than the quiz's own is there.
other_window_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [ "$id" != "$window" ] && return 0
    done
    return 1
}
gone() { # waits until other_window_shown $1 is false
    for _ in $(seq 100); do other_window_shown "$1" || return 0; sleep 0.1; done
    return 1
}
ended_with() { # waits for the program's end; its status must be $1
    for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 10 s after $2"
    local status=0
    wait "$program_pid" || status=$?
    [ "$status" -eq "$1" ] || fail "$2 ended with status $status, not $1"
}

start_program
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.5
xdotool type --delay 30 "Les Tontons"

xdotool key Escape
sleep 0.3
kill -0 "$program_pid" 2>/dev/null || fail "Escape ended the program"
other_window_shown '^Mervane$' && fail "Escape opened a window"

xdotool key F1
help="$(other_window '^Aide de Mervane')" || fail "F1 opened no help box"
xdotool windowactivate --sync "$help" >/dev/null 2>&1 || true
xdotool key Escape
gone '^Aide de Mervane' || fail "Escape left the help box open"

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key ctrl+n
question="$(other_window '^Mervane$')" || fail "Ctrl+N asked nothing"
xdotool windowactivate --sync "$question" >/dev/null 2>&1 || true
xdotool key Escape
gone '^Mervane$' || fail "Escape left the start-over question open"

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key ctrl+q
ended_with 0 "Ctrl+Q"
head -n 1 "$work/program/mervane.REP" | grep -q "^Les Tontons" ||
    fail "the answer typed was not saved at Ctrl+Q (line 1: $(head -n 1 "$work/program/mervane.REP" 2>/dev/null))"

start_program
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.5
xdotool key ctrl+w
ended_with 0 "Ctrl+W"
echo "$name: OK"
