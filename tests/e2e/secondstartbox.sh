#!/usr/bin/env bash
# A second start while the first run asks what to do with the answers it could not save at its
# close, under a real X server with openbox: the question comes to the front, over a window that
# covered it, and the second start says so and ends with status 0, as with an open window. The
# question still answers real keys: "Quitter sans enregistrer" ends the first run with status 1.
# Usage: secondstartbox.sh PROGRAM
set -euo pipefail
program="$1"

name=e2e-secondstart-box
# shellcheck source=tests/e2e/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

start_x_with_openbox 1280 1024

start_with_failing_saves "$program"
wait_for_window "Réponses non enregistrées — Mervane" 10 >/dev/null ||
    fail "the title does not say the answers are not saved"

close_window "Réponses non enregistrées" || fail "wmctrl could not close the window"
box="$(wait_for_window Mervane 10)" || fail "no message box appeared"

# Another program's window over it, active, as when the player went on elsewhere.
xmessage -title Couverture -geometry 1200x900+40+40 "Un autre programme" 2>/dev/null &
pids+=($!)
cover="$(wait_for_window Couverture 10)" || fail "the covering window did not appear"
xdotool windowactivate --sync "$cover" >/dev/null 2>&1 || true
[ "$(xdotool getactivewindow)" = "$cover" ] || fail "the covering window could not be made active"

status=0
(cd "$work/program" && timeout 20 ./mervane) >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$work/second.log")"
grep -q "ramenée au premier plan" "$work/second.log" ||
    fail "the second start did not say the window was brought back: $(cat "$work/second.log")"
active=""
for _ in $(seq 50); do
    active="$(xdotool getactivewindow 2>/dev/null || true)"
    [ "$active" = "$box" ] && break
    sleep 0.1
done
[ "$active" = "$box" ] || fail "the question is not the active window after the second start"
[ "$(xdotool search --onlyvisible --name '^Mervane$' | wc -l)" -eq 1 ] ||
    fail "the second start opened a window of its own"

quit_without_saving "$box"
echo "$name: OK"
