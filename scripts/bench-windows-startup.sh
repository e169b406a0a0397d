#!/usr/bin/env bash
# The Windows program's start-up under Wine against its floor, a bare Qt Widgets window of the
# same size with one label (bench/startup/floor_first_paint.cpp) built for Windows the same way,
# against the same Qt DLLs and plugins, from a copy of the same laid-out folder. Both run under
# Wine (a prefix of their own, its server kept running so that no run pays for starting it) in
# Xvfb with openbox, watched from outside by the Linux build's damagewatch: from the spawn of Wine
# to the window mapped and to the first drawing the X server sees in it. Runs alternate; the
# median of the pair-by-pair ratios is reported (startup_runner), against the goal of 1.3x.
# Usage: scripts/bench-windows-startup.sh [runs]   (default 21)
# Needs the laid-out program, build-windows/mervane (scripts/build-windows.sh); builds the floor
# (scripts/test-windows.sh --build-only) and the Linux watcher and runner in build/.
# MERVANE_BENCH_DISPLAY sets the X display number for Xvfb (default: the first free one).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-21}"
layout="$here/build-windows/mervane"
[ -f "$layout/mervane.exe" ] ||
    { echo "bench-windows-startup: no $layout/mervane.exe (run scripts/build-windows.sh)" >&2; exit 1; }

"$here/scripts/setup.sh" "$here/build" -DMERVANE_BENCHMARKS=ON >&2
cmake --build "$here/build" --target damagewatch startup_runner >&2
"$here/scripts/test-windows.sh" --build-only >&2
floor_exe="$here/build-windows/tests/bin/floor_first_paint.exe"

# shellcheck source=scripts/lib.sh
source "$here/scripts/lib.sh"
# Wine's server is stopped first, then the processes started here.
before_cleanup() { WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; }

# Two copies of the shipped folder: the program's (no saved answers: every run is a first start)
# and the floor's, which only adds the floor's executable beside the same DLLs.
cp -r "$layout" "$work/program"
rm -f "$work/program"/*.REP
cp -r "$layout" "$work/floor"
cp "$floor_exe" "$work/floor/"
x86_64-w64-mingw32-strip --strip-unneeded "$work/floor/floor_first_paint.exe"

export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_QPA_PLATFORM
wine wineboot --init >"$work/wineboot.log" 2>&1
wineserver -w
# The server stays up between runs, as on Windows the system is up before a program starts.
wineserver -p
# damagewatch spawns these; wine execs the Windows loader in the same process, whose windows
# carry that process id.
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$work/program/mervane.exe" >"$work/program.sh"
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$work/floor/floor_first_paint.exe" >"$work/floor.sh"
chmod +x "$work/program.sh" "$work/floor.sh"

start_x_free
sleep 1

echo "Windows program under Wine $(wine --version 2>/dev/null), watched from outside:"
"$here/build/bin/startup_runner" --watch "$here/build/bin/damagewatch" --program "$work/program.sh" \
    --floor "$work/floor.sh" --runs "$runs" --goal 1.3 2> >(grep -v -E 'DpiAwareness|EnableNonClientDpiScaling' >&2)
