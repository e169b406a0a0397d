#!/usr/bin/env bash
# Instructions the wheel hook adds to each event that is not a wheel message, counted by
# callgrind (repeatable, unlike timings): the driver sends N mouse moves with the hook and
# without it, at two values of N so that start-up and shut-down cancel out.
# Usage: scripts/bench-hook.sh [build-dir] [N]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
n="${2:-20000}"

command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
# Benchmarks are built only when asked for; a new build folder is optimised, as setup.sh makes it.
"$here/scripts/setup.sh" "$build" -DMERVANE_BENCHMARKS=ON >&2
cmake --build "$build" --target hook_driver
driver="$build/bin/hook_driver"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen

# Total instructions of one run of the driver.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$driver" "$1" "$2" \
        >/dev/null 2>"$work/log"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/log"
}

with0=$(instructions 0 with)
withN=$(instructions "$n" with)
without0=$(instructions 0 without)
withoutN=$(instructions "$n" without)

awk -v n="$n" -v w0="$with0" -v wn="$withN" -v o0="$without0" -v on="$withoutN" 'BEGIN {
    base = (on - o0) / n
    hooked = (wn - w0) / n
    printf "mouse move, no hook:   %.1f instructions per event\n", base
    printf "mouse move, with hook: %.1f instructions per event\n", hooked
    printf "the hook adds %.1f instructions per non-wheel event (%.2fx the event alone)\n", hooked - base, hooked / base
}'
