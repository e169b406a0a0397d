#!/usr/bin/env bash
# A failed save under a real X server with openbox, at the program's descriptor limit: while
# playing the window manager shows the title that says so, with the program's name once; at the
# close, with no descriptor left free, the message box still paints and answers real keys, and
# "Quitter sans enregistrer" ends the program at once with status 1.
# Usage: failedsave.sh PROGRAM [sanitized]
# A sanitized build needs descriptors of its own for its checks: the limit is then left as it is.
set -euo pipefail
program="$1"
sanitized="${2:-plain}"

name=e2e-failedsave
# shellcheck source=tests/e2e/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

start_x_with_openbox 1280 1024

start_with_failing_saves "$program"

# The title as the window manager has it: the program's name once, not "… — Mervane" added again.
expected="Réponses non enregistrées — Mervane"
title=""
for _ in $(seq 100); do
    title="$(xprop -id "$window" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^"]*"\(.*\)"$/\1/p')"
    [ "$title" = "$expected" ] && break
    sleep 0.1
done
[ "$title" = "$expected" ] || fail "the title reads '$title', not '$expected'"

# No descriptor left: the limit lowered to the lowest free number.
if [ "$sanitized" != sanitized ]; then
    lowest=0
    while [ -e "/proc/$program_pid/fd/$lowest" ]; do lowest=$((lowest + 1)); done
    prlimit --pid "$program_pid" --nofile="$lowest:$lowest" || fail "prlimit refused"
fi

close_window "$expected" || fail "wmctrl could not close the window"
box="$(wait_for_window Mervane 10)" ||
    fail "no message box appeared"
# Painted: the box's own pixels show its text and buttons, not a blank window.
colours=0
for _ in $(seq 50); do
    colours="$(import -window "$box" png:- 2>/dev/null | convert png:- -format '%k' info: 2>/dev/null || echo 0)"
    [ "$colours" -gt 20 ] && break
    sleep 0.1
done
[ "$colours" -gt 20 ] || fail "the message box did not paint ($colours colours)"

xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
quit_without_saving "$box"
grep -q "Le joueur a choisi de quitter sans enregistrer" "$work/program.log" ||
    fail "the log does not say the player quit without saving"
echo "$name: OK"
