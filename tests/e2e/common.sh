# What the end-to-end scripts share: a work folder removed at exit with every process started
# into `pids`, a failure that shows the program's output, and the window's outer geometry read
# from outside. Sourced; the script sets `name` (the prefix of its messages) first.

# shellcheck source=scripts/xwindow.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xwindow.sh"

work="$(mktemp -d)"
pids=()
# The program's lock and socket, and any answers it saves in its data folder, stay in folders of
# the run's own: nothing is left in the caller's, and nothing there (a lock, a newer answers file)
# changes what the run sees.
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$name: FAIL: $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "$name: the program's output:" >&2
        tail -n 40 "$work/program.log" >&2
    fi
    local log
    for log in "$work/openbox.log" "$work/xvfb.log"; do
        [ -s "$log" ] || continue
        echo "$name: $(basename "$log"):" >&2
        tail -n 20 "$log" >&2
    done
    exit 1
}

# Starts openbox (with the arguments given) on $DISPLAY and waits until it manages the screen;
# its pid goes into $wm_pid. A window manager that never comes up (seen, rarely, on a loaded
# machine) is the test's setting failing, not the program: it is told with its log and started
# once more, twice at most, before the run fails.
start_openbox() {
    local attempt
    for attempt in 1 2 3; do
        openbox --sm-disable "$@" >"$work/openbox.log" 2>&1 &
        wm_pid=$!
        pids+=("$wm_pid")
        for _ in $(seq 300); do
            wmctrl -m >/dev/null 2>&1 && return 0
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.1
        done
        echo "$name: openbox did not start (attempt $attempt); its log:" >&2
        tail -n 20 "$work/openbox.log" >&2 || true
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
    done
    fail "openbox did not start"
}

# Starts Xvfb with a screen of $1 x $2 pixels and openbox on it, and points DISPLAY and Qt there.
start_x_with_openbox() {
    # -noreset: a server whose last client leaves resets, refusing whoever connects meanwhile (the
    # window manager just after a probe of wmctrl, the program just after the window manager).
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    start_openbox
}

# Copies the program $1 into $work/program, the folder start_program starts it from.
copy_program() {
    mkdir "$work/program"
    cp "$1" "$work/program/mervane"
}

# Starts the copy in $work/program and waits for its window, whose id goes into $window.
start_program() {
    (cd "$work/program" && exec ./mervane) >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    window="$(wait_for_window Mervane 60)" ||
        fail "the window did not appear"
}

# Left, top, width and height of the frame's outer edge of $window, in pixels: the client
# window's place and size from xwininfo, the frame around it from _NET_FRAME_EXTENTS (none
# without a window manager).
outer_geometry() {
    local extents
    extents="$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')"
    xwininfo -id "$window" | awk -v extents="$extents" '
        BEGIN {l = r = t = b = 0; if (extents != "") {split(extents, e, ","); l = e[1]; r = e[2]; t = e[3]; b = e[4]}}
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF}
        END {print x - l, y - t, w + l + r, h + t + b}'
}

# Waits until the geometry and the state have stayed the same for two seconds (the window manager
# and the program answer each other for a while), at most 30 s, and prints the geometry. Call it
# once the change it is to see has begun (see maximize_and_wait): a window that has not moved yet
# is steady too.
steady_geometry() {
    local last="" now steady=0
    for _ in $(seq 300); do
        sleep 0.1
        now="$(outer_geometry) $(xprop -id "$window" _NET_WM_STATE 2>/dev/null)"
        if [ "$now" = "$last" ]; then steady=$((steady + 1)); else steady=0; fi
        last="$now"
        [ "$steady" -ge 20 ] && break
    done
    outer_geometry
}

# Asks the window manager to maximize the window and waits for what follows as events, not for a
# time: the window manager writes the maximized state, the program asks for the normal state back,
# and the window manager writes that. xprop -spy prints the state once at the start and once at
# each change; the value it prints may already be a later one, so the changes are counted.
maximize_and_wait() {
    local spy="$work/state.spy"
    : >"$spy"
    xprop -spy -id "$window" _NET_WM_STATE >"$spy" 2>/dev/null &
    local spy_pid=$!
    pids+=("$spy_pid")
    for _ in $(seq 100); do [ -s "$spy" ] && break; sleep 0.05; done
    [ -s "$spy" ] || fail "xprop could not watch the window's state"
    wmctrl -r Mervane -b add,maximized_vert,maximized_horz || fail "wmctrl could not ask for maximize"
    local changes=0
    for _ in $(seq 300); do
        changes=$(($(wc -l <"$spy") - 1))
        [ "$changes" -ge 2 ] && ! tail -n 1 "$spy" | grep -q MAXIMIZED && break
        sleep 0.1
    done
    kill "$spy_pid" 2>/dev/null || true
    wait "$spy_pid" 2>/dev/null || true
    [ "$changes" -ge 1 ] || fail "the window manager never maximized the window"
    xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED && fail "the window stayed maximized"
    return 0
}

# Starts the program $1 from a copy whose answers file is a folder, so that every save fails, and
# judges an answer: the save that follows fails.
start_with_failing_saves() {
    copy_program "$1"
    mkdir "$work/program/mervane.REP"
    start_program
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 0.5
    xdotool type --delay 30 "pas sauvegardé"
    xdotool key Return
}

# Answers the failed save's question $1 with its third button, "Quitter sans enregistrer" (two
# Tabs from the default one, then Space), and checks that the program ends with status 1.
quit_without_saving() {
    xdotool key --window "$1" Tab Tab space
    for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 5 s after quitting without saving"
    local status=0
    wait "$program_pid" || status=$?
    [ "$status" -eq 1 ] || fail "quitting without saving ended with status $status, not 1"
}
