#!/usr/bin/env bash
# The unit tests of the Windows build, run under Wine: the engine, forms, wheel and window tests
# built with MinGW-w64 against the cache's Qt for Windows (with GoogleTest built from Debian's
# sources), in build-windows/tests/, then run by ctest there, each test executable under Wine in a
# prefix, an X server and a window manager of its own (cmake/WindowsTests.cmake). The same build
# folder holds the start-up benchmark's floor for Windows.
# Usage: scripts/test-windows.sh [--build-only]
#   --build-only  build, run nothing (scripts/bench-windows-startup.sh uses it).
# Qt for Windows comes from scripts/build-windows.sh (built into its cache on first use); the
# store generator of this machine is build-windows/host's when that build made it, else built
# here. MERVANE_JOBS sets the compile jobs and the tests run at once (default: one per processor).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=windows-qt.sh
source "$here/scripts/windows-qt.sh"
build_only=0
[ "${1:-}" = "--build-only" ] && build_only=1
jobs="${MERVANE_JOBS:-$(nproc)}"
out="$here/build-windows"
build="$out/tests"

[ -f "$mervane_qt_prefix/.complete" ] || "$here/scripts/build-windows.sh" --qt-only
for tool in wine Xvfb openbox wmctrl; do
    command -v "$tool" >/dev/null ||
        { echo "test-windows: $tool is missing (scripts/packages-test.txt)" >&2; exit 1; }
done
if [ ! -f "$build/CMakeCache.txt" ]; then
    host=()
    storegen="$out/host/tools/mervane-storegen"
    [ -x "$storegen" ] && host=(-DMERVANE_HOST_STOREGEN="$storegen")
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$mervane_qt_toolchain" -DBUILD_TESTING=ON -DMERVANE_BENCHMARKS=ON \
        "${host[@]}"
fi
cmake --build "$build" --parallel "$jobs"
((build_only)) && exit 0
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 900
