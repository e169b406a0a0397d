#!/usr/bin/env bash
# Installs what is missing (Debian 12), then configures and builds.
# Usage: scripts/setup.sh [--program] [build-dir] [extra cmake args...]
#   By default: the packages of scripts/packages-run.txt and scripts/packages-test.txt, and a build
#   of everything (program, tests, benchmarks).
#   --program: the packages of scripts/packages-run.txt only, and a build of the program alone
#   (with the store generator it needs); a build folder already configured with its tests keeps
#   them, and only the program is built again.
# MERVANE_JOBS sets how many compile jobs run at once (default: one per processor).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program_only=0
if [ "${1:-}" = "--program" ]; then
    program_only=1
    shift
fi
build="${1:-$here/build}"
shift || true
jobs="${MERVANE_JOBS:-$(nproc)}"

lists=("$here/scripts/packages-run.txt")
((program_only)) || lists+=("$here/scripts/packages-test.txt")
mapfile -t wanted < <(cat "${lists[@]}" | grep -v -E '^\s*(#|$)')
missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if ((program_only)); then
    parts=(-DBUILD_TESTING=OFF -DMERVANE_BENCHMARKS=OFF)
else
    parts=(-DBUILD_TESTING=ON -DMERVANE_BENCHMARKS=ON)
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${parts[@]}" "$@"
elif ((!program_only)) && grep -q '^BUILD_TESTING:BOOL=OFF$' "$build/CMakeCache.txt"; then
    # A folder that scripts/run.sh configured for the program alone gets everything now.
    cmake -S "$here" -B "$build" "${parts[@]}" "$@"
elif (($#)); then
    cmake -S "$here" -B "$build" "$@"
fi
if ((program_only)); then
    cmake --build "$build" --parallel "$jobs" --target mervane
else
    cmake --build "$build" --parallel "$jobs"
fi
