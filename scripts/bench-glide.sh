#!/usr/bin/env bash
# One step of the reveal glide against one repaint of a bare window of the same size: wall time
# (glide_bench run several times, the two benchmarks of each run as a pair, the median of the
# pair ratios) and, where valgrind is installed, instructions per step under callgrind (the
# step's own calls, the list moved and the window repainted, against the floor's repaint).
# Usage: scripts/bench-glide.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
runs="${2:-11}"
# Benchmarks are built only when asked for; a new build folder is optimised, as setup.sh makes it.
"$here/scripts/setup.sh" "$build" -DMERVANE_BENCHMARKS=ON >&2
cmake --build "$build" --target glide_bench
bench="$build/bin/glide_bench"
export QT_QPA_PLATFORM=offscreen

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# Real time of each benchmark in a run; its ratio.
ratio="$(for _ in $(seq "$runs"); do
    "$bench" --benchmark_format=csv 2>/dev/null |
        awk -F, '/^"BM_GlideStep"/ { g = $3 } /^"BM_RepaintFloor"/ { f = $3 } END { print g / f }'
done | median)"
printf 'glide step, wall: %.2fx one bare repaint (median of %d runs; goal 3x)\n' "$ratio" "$runs"

command -v valgrind >/dev/null 2>&1 || exit 0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Instructions of the calls a step makes, divided by how many times each was made.
perCall() { # benchmark, then the functions whose calls make one iteration
    local name="$1"
    shift
    local toggles=()
    for f in "$@"; do toggles+=("--toggle-collect=$f"); done
    valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" "${toggles[@]}" \
        "$bench" --benchmark_filter="^$name\$" --benchmark_min_time=0.2 >/dev/null 2>&1
    callgrind_annotate --tree=caller --inclusive=yes "$work/$name.out" 2>/dev/null |
        awk -v bm="$name" '
            /^ *[0-9,]+ .*< .*\(anonymous namespace\)::/ && index($0, bm) {
                n = $1; gsub(",", "", n); calls = $0; sub(/.*\(/, "", calls); sub(/x\).*/, "", calls)
                gsub(",", "", calls); sum += n / calls
            }
            END { print sum }'
}
# The list's move is counted where it is placed in pixels: setTop itself is inlined into the
# benchmark (the compiler knows the control's type), so a toggle on it would count nothing.
step="$(perCall BM_GlideStep 'forms::WindowedControl::applyGeometry()' 'forms::Form::refresh()')"
floor="$(perCall BM_RepaintFloor 'QWidget::repaint()')"
awk -v s="$step" -v f="$floor" 'BEGIN {
    printf "glide step, instructions: %.0f against %.0f, %.2fx (goal 2x)\n", s, f, s / f }'
