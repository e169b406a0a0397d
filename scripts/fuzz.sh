#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each for a bounded time
# from its checked-in seeds. Usage: scripts/fuzz.sh [SECONDS-PER-TARGET] (default 30).
# A crash, a sanitizer report or a broken invariant fails the script; the input that found it is
# left in build-fuzz/findings/<target>/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="${MERVANE_FUZZ_BUILD_DIR:-$here/build-fuzz}"
cxx="${MERVANE_FUZZ_CXX:-clang++-14}"

command -v "$cxx" >/dev/null || { echo "fuzz.sh: $cxx not found (scripts/setup.sh installs it)" >&2; exit 1; }

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here/fuzz" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"

# Leaks inside Qt's one-time set-up are not ours to chase; the engine's own allocations are
# still checked on every input.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

status=0
for seeds in "$here"/fuzz/corpus/*/; do
    target="$(basename "$seeds")"
    work="$build/corpus/$target"     # grows during the run; the checked-in seeds stay as they are
    findings="$build/findings/$target"
    mkdir -p "$work" "$findings"
    echo "== fuzz_$target: $seconds s"
    log="$build/fuzz_$target.log"
    if "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$seeds" >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^Done ' "$log" || true
    else
        status=1
        tail -n 60 "$log"
        echo "fuzz_$target: FINDING (inputs in $findings)" >&2
    fi
done
exit "$status"
