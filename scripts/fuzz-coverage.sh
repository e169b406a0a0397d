#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang's source-based coverage into build-fuzz-cov/,
# runs each for a bounded time from its checked-in seeds (all of them run first), and prints the
# line and branch coverage of the saved answers code, the atomic file write and the whole engine.
# Usage: scripts/fuzz-coverage.sh [SECONDS-PER-TARGET] (default 30).
# Each run starts again from the seeds alone, so the figures stand for "seeds plus N seconds".
# The line-by-line view is left in build-fuzz-cov/html/index.html.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="${MERVANE_FUZZ_COV_BUILD_DIR:-$here/build-fuzz-cov}"
cxx="${MERVANE_FUZZ_CXX:-clang++-14}"
profdata="${MERVANE_LLVM_PROFDATA:-llvm-profdata-14}"
cov="${MERVANE_LLVM_COV:-llvm-cov-14}"

for tool in "$cxx" "$profdata" "$cov"; do
    command -v "$tool" >/dev/null || { echo "fuzz-coverage.sh: $tool not found (scripts/setup.sh installs it)" >&2; exit 1; }
done

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here/fuzz" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVANE_FUZZ_COVERAGE=ON
fi
cmake --build "$build" --parallel "$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

rm -rf "$build/profiles" "$build/corpus"
mkdir -p "$build/profiles"
objects=()
status=0
for seeds in "$here"/fuzz/corpus/*/; do
    target="$(basename "$seeds")"
    work="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$work" "$findings"
    objects+=(${objects[0]+-object} "$build/bin/fuzz_$target")
    echo "== fuzz_$target: $seconds s from the seeds"
    log="$build/fuzz_$target.log"
    # The profile is written at exit; an input that aborts the run leaves none, so say so.
    if ! LLVM_PROFILE_FILE="$build/profiles/$target-%p.profraw" \
        "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$seeds" >"$log" 2>&1; then
        status=1
        tail -n 30 "$log"
        echo "fuzz_$target: FINDING (inputs in $findings); its coverage is missing below" >&2
    fi
done

"$profdata" merge -sparse "$build"/profiles/*.profraw -o "$build/fuzz.profdata"
# llvm-cov warns of "mismatched data" for the inline helpers of headers that some targets include
# without calling (fuzz/fuzzinput.h, engine/numeric.h): those have no counters there, nothing is lost.
report=("${objects[@]}" -instr-profile="$build/fuzz.profdata")
"$cov" report "${report[@]}" "$here/engine" |
    grep -E '^Filename|^---|^(savedanswers|atomicfile|textdecoding)\.cpp|^TOTAL'
"$cov" show "${report[@]}" -format=html -output-dir="$build/html" "$here/engine" "$here/codepage"
exit "$status"
