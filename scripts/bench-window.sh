#!/usr/bin/env bash
# A Form_Resize at a width the lines were never laid out at, against its floor (measuring the 44
# wrapped lines once with QFontMetrics, as a label without a cache would): wall time (window_bench
# run several times, the two benchmarks of each run as a pair, the median of the pair ratios) and,
# where valgrind is installed, instructions per run under callgrind (the window's setWidth against
# the floor's 44 boundingRect calls). Also the widgets alive once the window is shown.
# Usage: scripts/bench-window.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
runs="${2:-11}"
# Benchmarks are built only when asked for; a new build folder is optimised, as setup.sh makes it.
"$here/scripts/setup.sh" "$build" -DMERVANE_BENCHMARKS=ON >&2
cmake --build "$build" --target window_bench
bench="$build/bin/window_bench"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# Each run's real times, by benchmark, in JSON (its counters differ from one benchmark to the next).
field() { # benchmark name, field: that field of the benchmark in one run's JSON
    python3 -c 'import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    if b["name"] == sys.argv[1]:
        print(b[sys.argv[2]])' "$1" "$2"
}
filter='^BM_(FormResizeAtNewWidth|MeasureLinesFloor|FormResizeAtStartSize)$'
for i in $(seq "$runs"); do
    "$bench" --benchmark_filter="$filter" --benchmark_format=json 2>/dev/null >"$work/run$i.json"
    n="$(field BM_FormResizeAtNewWidth real_time <"$work/run$i.json")"
    f="$(field BM_MeasureLinesFloor real_time <"$work/run$i.json")"
    awk -v n="$n" -v f="$f" 'BEGIN { print n / f }'
done >"$work/ratios"
printf 'resize at a new width, wall: %.2fx measuring the lines once (median of %d runs; goal 1.1x)\n' \
    "$(median <"$work/ratios")" "$runs"
printf 'widgets alive after start-up: %.0f\n' "$(field BM_FormResizeAtStartSize widgets <"$work/run1.json")"

command -v valgrind >/dev/null 2>&1 || exit 0
# Instructions per call of a function, at the benchmark's call site that calls it most (its loop).
perCall() { # benchmark, then the function whose calls make one run
    local name="$1" fn="$2"
    valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" "--toggle-collect=$fn" \
        "$bench" --benchmark_filter="^$name\$" --benchmark_min_time=0.5 >/dev/null 2>&1
    callgrind_annotate --tree=caller --inclusive=yes "$work/$name.out" 2>/dev/null |
        awk -v bm="$name" '
            /^ *[0-9,]+ .*< .*\(anonymous namespace\)::/ && index($0, bm) {
                n = $1; gsub(",", "", n); calls = $0; sub(/.*\(/, "", calls); sub(/x\).*/, "", calls)
                gsub(",", "", calls); if (calls + 0 > most) { most = calls + 0; per = n / calls }
            }
            END { print per }'
}
resize="$(perCall BM_FormResizeAtNewWidth 'forms::Form::setWidth(float)')"
line="$(perCall BM_MeasureLinesFloor \
    'QFontMetrics::boundingRect(QRect const&, int, QString const&, int, int*) const')"
awk -v r="$resize" -v l="$line" 'BEGIN {
    printf "resize at a new width, instructions: %.0f against %.0f, %.2fx (goal 1.1x)\n", r, l * 44, r / (l * 44) }'
