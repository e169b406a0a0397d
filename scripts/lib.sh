# shellcheck shell=bash
# What the scripts that start helper processes share: a throw-away work folder removed at exit
# with every process started into `pids`, the quiz's titles, and a virtual X display with a
# window manager. Sourced; the script sets `here` (the repository root) first.

# shellcheck source=scripts/xwindow.sh
source "$here/scripts/xwindow.sh"

# Makes $work, a fresh folder, and on exit stops the processes in `pids`, the last started first,
# then removes the folder. A script with more to stop first defines `before_cleanup`.
work="$(mktemp -d)"
pids=()
cleanup() {
    if declare -F before_cleanup >/dev/null; then before_cleanup; fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The main title of quote n, from the plain content the stores are generated from.
title() {
    awk -v n="$1" '
        $1 == "quote" { inside = ($2 == n) ; next }
        inside && $1 == "title" { sub(/^[ \t]*title[ \t]+/, ""); sub(/[ \t]+$/, ""); print; exit }
    ' "$here/content/quiz.txt"
}

# Xvfb (1280 x 800) on display $1 with openbox on it, both stopped at exit.
start_x_on() {
    Xvfb "$1" -screen 0 1280x800x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
        DISPLAY="$1" xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    DISPLAY="$1" openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 0.5
}

# Xvfb (1280 x 1024) on the display MERVANE_BENCH_DISPLAY names, else the first free one, with
# the further Xvfb options given, and openbox on it once it manages the screen; exports DISPLAY.
# Both are stopped at exit.
start_x_free() {
    Xvfb ${MERVANE_BENCH_DISPLAY:+":$MERVANE_BENCH_DISPLAY"} -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        "$@" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #' && break; sleep 0.1; done
}
