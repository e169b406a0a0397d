#!/usr/bin/env bash
# Start-up against its floor: the program to its first painted frame and to its exit, and a bare
# Qt Widgets window of the same size to its first paint, run in turn; wall times and peak memory
# with their ratios. Offscreen always, and under Xvfb as well when it is installed.
# Usage: scripts/bench-startup.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
runs="${2:-21}"
display=":${MERVANE_BENCH_DISPLAY:-96}"

# Benchmarks are built only when asked for.
cmake -S "$here" -B "$build" -DMERVANE_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target program_first_paint floor_first_paint startup_runner
bin="$build/bin"

work="$(mktemp -d)"
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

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

if command -v Xvfb >/dev/null 2>&1; then
    echo
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X${display#:}" ] && break
        sleep 0.1
    done
    DISPLAY="$display" QT_QPA_PLATFORM=xcb run
fi
