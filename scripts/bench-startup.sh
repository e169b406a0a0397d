#!/usr/bin/env bash
# Start-up against its floor: the program to its first painted frame and to its exit, and a bare
# Qt Widgets window of the same size to its first paint, run in turn; wall times and peak memory
# with their ratios. Offscreen always; and where Xvfb and openbox are installed, under them: the
# start-up twin as offscreen, then the real program watched from outside (damagewatch: from its
# exec to its window mapped and to the first drawing the X server sees in it).
# Usage: scripts/bench-startup.sh [build-dir] [runs]
# MERVANE_BENCH_DISPLAY sets the X display number for Xvfb (default: the first free one).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
runs="${2:-21}"

# Benchmarks are built only when asked for; a new build folder is optimised, as setup.sh makes it.
"$here/scripts/setup.sh" "$build" -DMERVANE_BENCHMARKS=ON >&2
targets=(program_first_paint floor_first_paint startup_runner mervane)
watch=""
# Ninja lists "damagewatch: phony", Makefiles "... damagewatch".
if grep -qE '(^|\.\.\. )damagewatch(:|$)' <(cmake --build "$build" --target help 2>/dev/null); then
    targets+=(damagewatch)
    watch=1
fi
cmake --build "$build" --target "${targets[@]}"
bin="$build/bin"

# shellcheck source=scripts/lib.sh
source "$here/scripts/lib.sh"

# A runtime folder of its own keeps Qt quiet about a missing one, and the same for both.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# No saved answers: every run starts as a first start does.
rm -f "$bin"/program_first_paint.REP

run() {
    "$bin/startup_runner" --program "$bin/program_first_paint" --floor "$bin/floor_first_paint" \
        --runs "$runs"
}

QT_QPA_PLATFORM=offscreen run

# Instructions to the first paint and the exit, offscreen, under callgrind: three runs of each in
# turn, the median of the pair ratios.
if command -v valgrind >/dev/null 2>&1; then
    instructions() { # command...; prints the instructions and what the program printed
        QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" \
            2>"$work/callgrind.log" >"$work/callgrind.out"
        sed -n 's/.*Collected : //p' "$work/callgrind.log"
    }
    instructions "$bin/program_first_paint" >/dev/null
    size="$(awk '/^first-paint/ { print $3 }' "$work/callgrind.out")"
    pairs=()
    for i in 1 2 3; do
        if [ $((i % 2)) -eq 1 ]; then
            p="$(instructions "$bin/program_first_paint")"
            f="$(instructions "$bin/floor_first_paint" "$size")"
        else
            f="$(instructions "$bin/floor_first_paint" "$size")"
            p="$(instructions "$bin/program_first_paint")"
        fi
        pairs+=("$p $f")
    done
    # The median pair by its ratio.
    printf '%s\n' "${pairs[@]}" | awk '{ print $1 / $2, $1, $2 }' | sort -g | sed -n 2p |
        awk '{ printf "instructions to first paint and exit (callgrind): %.1fM against %.1fM, %.2fx (goal 1.50x)\n", $2 / 1e6, $3 / 1e6, $1 }'
fi

if ! command -v Xvfb >/dev/null 2>&1 || ! command -v openbox >/dev/null 2>&1; then
    echo "Xvfb or openbox missing: no start-up figures under X" >&2
    exit 0
fi
echo
start_x_free -noreset
export QT_QPA_PLATFORM=xcb
# openbox announces itself before it manages windows: a window mapped in that moment is never
# exposed. A second lets it finish; the benchmark's first runs are not counted anyway.
sleep 1

run

if [ -z "$watch" ]; then
    echo "damagewatch not built (libxcb-damage0-dev missing): no figures of the real program" >&2
    exit 0
fi
echo
# The real program as installed players run it, from a folder of its own (no saved answers).
mkdir "$work/program"
cp "$bin/mervane" "$work/program/mervane"
"$bin/startup_runner" --watch "$bin/damagewatch" --program "$work/program/mervane" \
    --floor "$bin/floor_first_paint" --runs "$runs"
