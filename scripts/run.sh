#!/usr/bin/env bash
# Installs what building and running needs (scripts/packages-run.txt) when it is missing, builds
# the program alone, and starts the quiz.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" --program "$here/build"
exec "$here/build/bin/mervane" "$@"
