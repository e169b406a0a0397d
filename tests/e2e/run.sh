#!/usr/bin/env bash
# End to end under a real X server: Xvfb with openbox, the built program run from a temporary copy
# of its folder, real keystrokes from xdotool, the window closed through the window manager, and
# the saved answers file checked; then a maximize asked of the window manager, which the program
# must turn back into its centred default window; then the window destroyed from outside, and last
# the X server killed in the middle of a game: the answers judged so far are on disk. On the way, a
# second start brings the open window back instead of opening another.
# Usage: run.sh PROGRAM QUIZ_TXT
set -euo pipefail
program="$1"
quiz="$2"

name=e2e
# shellcheck source=tests/e2e/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The first accepted title of quote 1, the main title the program writes back on a match.
title1="$(awk '/^quote 1$/ {q = 1; next} /^quote / {q = 0} q && /^ *title / {sub(/^ *title +/, ""); print; exit}' "$quiz")"
[ -n "$title1" ] || fail "no title for quote 1 in $quiz"

screen_w=1280
screen_h=1024
start_x_with_openbox "$screen_w" "$screen_h"

copy_program "$program"
saved="$work/program/mervane.REP"
program_pid=

# Starts the program with its window active, as a player's click would make it.
start_active() {
    start_program
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 0.5
}

# Closes the window the way the window manager's close button does and waits for the program.
close_program() {
    close_window Mervane || fail "wmctrl could not close the window"
    local status=0
    for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 30 s after its window was closed"
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Line n of the saved file, without its CR LF.
saved_line() { sed -n "${1}p" "$saved" | tr -d '\r'; }

check_saved() {
    [ -f "$saved" ] || fail "no saved answers file"
    [ "$(wc -l <"$saved")" -eq 30 ] || fail "the saved file has $(wc -l <"$saved") lines, not 30"
    [ "$(grep -c $'\r$' "$saved")" -eq 30 ] || fail "not every line ends with CR LF"
    # The file is Windows-1252; compare in that code page.
    [ "$(saved_line 1 | iconv -f WINDOWS-1252 -t UTF-8)" = "$title1" ] ||
        fail "line 1 is '$(saved_line 1)', not the main title '$title1'"
    [ "$(saved_line 2)" = "pas le bon titre" ] || fail "line 2 is '$(saved_line 2)'"
}

# 1. Real keystrokes: the main title in lower case and Enter in field 1 (the first field has the
#    focus at start), Tab to field 2, a wrong answer and Enter, Tab on; then close.
start_active
xdotool type --delay 30 "$(echo "$title1" | tr '[:upper:]' '[:lower:]')"
xdotool key Return Tab
xdotool type --delay 30 "pas le bon titre"
xdotool key Return Tab
sleep 0.5
close_program
check_saved
echo "e2e: typed answers saved through a window-manager close"

# 2. A maximize asked of the window manager comes back as the centred default window: outer size
#    13410 x 10410 twips (894 x 694 px, the window manager's frame included), centred
#    horizontally and 180 twips (12 px) above the vertical centre. Read from outside: the client
#    window's place and size and the frame the window manager reports around it.
start_active
maximize_and_wait
want_x=$(((screen_w - 894) / 2))
want_y=$(((screen_h - 694) / 2 - 12))
# The program and the window manager settle at their own pace: wait for the place and size.
for _ in $(seq 300); do
    [ "$(outer_geometry)" = "$want_x $want_y 894 694" ] && break
    sleep 0.1
done
read -r frame_x frame_y width height <<<"$(steady_geometry)"
echo "e2e: after maximize: outer ${width}x${height} at $frame_x,$frame_y"
[ "$width" -eq 894 ] && [ "$height" -eq 694 ] || fail "outer ${width}x${height}, not 894x694"
[ "$frame_x" -eq "$want_x" ] && [ "$frame_y" -eq "$want_y" ] ||
    fail "window at $frame_x,$frame_y, not centred at $want_x,$want_y"
close_program
check_saved
echo "e2e: maximize turned into the centred default window; answers kept"

# 3. A second start on the same answers brings the minimized window back and ends at once.
start_active
xdotool windowminimize --sync "$window" || fail "xdotool could not minimize the window"
(cd "$work/program" && timeout 20 ./mervane) >>"$work/program.log" 2>&1 || fail "the second start failed"
wait_for_window Mervane 10 >/dev/null ||
    fail "the second start did not bring the window back"
[ "$(xdotool search --onlyvisible --name '^Mervane$' | wc -l)" -eq 1 ] || fail "a second window opened"
echo "e2e: a second start brought the open window back"

# 4. The window destroyed from outside, not closed: the program unloads as at a close and ends.
xdotool windowclose "$window" || fail "xdotool could not destroy the window"
status=0
for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 30 s after its window was destroyed"
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status after its window was destroyed"
check_saved
echo "e2e: window destroyed from outside; the program ended and kept the answers"

# 5. The X server dies mid-game: what was judged (Enter in field 3) was saved as the player went.
start_active
xdotool key Tab Tab
xdotool type --delay 30 "un titre au hasard"
xdotool key Return
for _ in $(seq 300); do [ "$(saved_line 3)" = "un titre au hasard" ] && break; sleep 0.1; done
kill -KILL "${pids[0]}"
for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 30 s after the X server died"
check_saved
[ "$(saved_line 3)" = "un titre au hasard" ] || fail "line 3 is '$(saved_line 3)' after the X server died"
echo "e2e: X server killed mid-game; the judged answers are on disk"
