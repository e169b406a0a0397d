#!/usr/bin/env bash
# Installs what is missing (scripts/packages-run.txt and scripts/packages-test.txt), builds
# everything, and runs every test. Ends with ctest's summary.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MERVANE_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh" "$build"
export QT_QPA_PLATFORM=offscreen
cd "$build"
exec ctest --output-on-failure --parallel "$(nproc)" --timeout 600
