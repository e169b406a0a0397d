#!/usr/bin/env bash
# The window's outer geometry, frame included, read from outside under a real X server: the
# client window's place and size from xwininfo and the frame around it from _NET_FRAME_EXTENTS,
# in twips at 15 a pixel. With openbox, and with no window manager at all (no frame: the outer
# size is the client size). Checked: the start window on two screens, the centred window after
# a maximize request, the smallest width and height, the start at 0,0 on an 800 x 600 screen,
# and (with openbox) that the outer size holds across a change of frame.
# Usage: frame.sh PROGRAM openbox|none
set -euo pipefail
program="$1"
wm="$2"

name="frame ($wm)"
# shellcheck source=tests/e2e/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

copy_program "$program"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# openbox with its configuration in a file of ours, so that a test can change its theme.
sed 's|<name>[^<]*</name>|<name>Clearlooks</name>|' /etc/xdg/openbox/rc.xml >"$work/rc.xml" 2>/dev/null ||
    cp /etc/xdg/openbox/rc.xml "$work/rc.xml"

server_pid=
wm_pid=
program_pid=
start_display() {
    screen_w=$1
    screen_h=$2
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    server_pid=$!
    pids+=("$server_pid")
    for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
    if [ "$wm" = openbox ]; then
        start_openbox --config-file "$work/rc.xml"
    fi
}

stop_display() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=
    fi
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
}

# expect WHAT LEFT TOP WIDTH HEIGHT: the outer geometry in twips, each within half a pixel (an
# outer size of 7000 twips is 466.67 pixels); "-" leaves a figure unchecked. The window manager
# and the program answer each other for a while, at their own pace on a loaded machine: this
# waits (at most 30 s) for the figures to be reached, then checks that they hold for a second.
expect() {
    local what=$1
    shift
    local want=("$@") names=(left top width height) got twips i
    within() {
        read -r -a got <<<"$(outer_geometry)"
        twips=()
        for i in 0 1 2 3; do twips+=($((got[i] * 15))); done
        for i in 0 1 2 3; do
            [ "${want[i]}" = - ] && continue
            local d=$((twips[i] - want[i]))
            [ "${d#-}" -le 7 ] || return 1
        done
    }
    local reached=0
    for _ in $(seq 300); do
        within && { reached=1; break; }
        sleep 0.1
    done
    if ((reached)); then
        for _ in $(seq 10); do
            sleep 0.1
            within || { reached=0; break; }
        done
    fi
    echo "frame ($wm): $what: left ${twips[0]}, top ${twips[1]}, ${twips[2]} x ${twips[3]} twips"
    ((reached)) && return 0
    for i in 0 1 2 3; do
        [ "${want[i]}" = - ] && continue
        local d=$((twips[i] - want[i]))
        [ "${d#-}" -le 7 ] || fail "$what: ${names[i]} ${twips[i]} twips, not ${want[i]}"
    done
    fail "$what: the geometry did not hold"
}

# A 1024 x 768 screen: the start window, centred, 180 twips above the middle; a maximize request
# gives it back; the smallest width and height.
start_display 1024 768
start_program
expect "start on 1024 x 768" 975 375 13410 10410
if [ "$wm" = openbox ]; then
    maximize_and_wait
    expect "after a maximize request on 1024 x 768" 975 375 13410 10410
fi
if [ "$wm" = openbox ]; then
    # Another theme, another frame: the outer size and place the program set hold.
    xprop -id "$window" _NET_FRAME_EXTENTS >"$work/extents.before"
    sed -i 's|<name>Clearlooks</name>|<name>Artwiz-boxed</name>|' "$work/rc.xml"
    openbox --reconfigure
    for _ in $(seq 300); do
        cmp -s "$work/extents.before" <(xprop -id "$window" _NET_FRAME_EXTENTS) || break
        sleep 0.1
    done
    cmp -s "$work/extents.before" <(xprop -id "$window" _NET_FRAME_EXTENTS) &&
        fail "the theme change did not change the frame"
    expect "after a change of frame" 975 375 13410 10410
    sed -i 's|<name>Artwiz-boxed</name>|<name>Clearlooks</name>|' "$work/rc.xml"
fi
xdotool windowsize "$window" 100 50
expect "dragged smaller than the smallest" - - 7000 1890
stop_display

# A 1280 x 1024 screen.
start_display 1280 1024
start_program
expect "start on 1280 x 1024" 2895 2295 13410 10410
if [ "$wm" = openbox ]; then
    maximize_and_wait
    expect "after a maximize request on 1280 x 1024" 2895 2295 13410 10410
fi
stop_display

# An 800 x 600 screen: the window fits the screen's width and its height less 360, at 0,0.
start_display 800 600
start_program
expect "start on 800 x 600" 0 0 12000 8640
stop_display
echo "frame ($wm): every outer geometry as the sizing rules give it"
