#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get, starts the installed /usr/bin/mervane
# offscreen, checks that it is still running after 2 s, ends it with SIGTERM and removes the
# package again. Installing needs root: run as anyone else, it builds the package and stops there.
# Usage: scripts/check-deb.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${MERVANE_BUILD_DIR:-$here/build}}"
out="$build/package"

"$here/scripts/setup.sh" "$build"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out")
shopt -s nullglob
debs=("$out"/mervane_*.deb)
shopt -u nullglob
if ((${#debs[@]} != 1)); then
    echo "check-deb: expected one mervane_*.deb in $out, found ${#debs[@]}" >&2
    exit 1
fi
deb="${debs[0]}"
echo "check-deb: built $deb"
dpkg-deb --info "$deb" | sed -n 's/^ *\(Package\|Version\|Depends\):/  &/p'

if [ "$(id -u)" -ne 0 ]; then
    echo "check-deb: not root, so the package is not installed and started (CI runs this as root)"
    exit 0
fi
if dpkg-query -W -f='${Status}' mervane 2>/dev/null | grep -q 'install ok installed'; then
    echo "check-deb: a mervane package is installed already; not touching it" >&2
    exit 1
fi

work="$(mktemp -d)"
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    DEBIAN_FRONTEND=noninteractive apt-get remove -y mervane >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb"
[ -x /usr/bin/mervane ] || { echo "check-deb: the package put no /usr/bin/mervane" >&2; exit 1; }

# A home of its own, so that the run's saved answers (in the user's data folder, since /usr/bin
# cannot be written) go nowhere that matters.
HOME="$work" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen /usr/bin/mervane \
    >"$work/mervane.log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && status=0 || status=$?
    pid=
    echo "check-deb: /usr/bin/mervane ended within 2 s (status $status):" >&2
    cat "$work/mervane.log" >&2
    exit 1
fi
echo "check-deb: /usr/bin/mervane is running after 2 s"

kill -TERM "$pid"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "check-deb: SIGTERM did not end it within 5 s; killing it"
    kill -KILL "$pid" 2>/dev/null || true
fi
wait "$pid" 2>/dev/null && status=0 || status=$?
pid=
echo "check-deb: it ended with status $status"

DEBIAN_FRONTEND=noninteractive apt-get remove -y mervane
[ ! -e /usr/bin/mervane ] || { echo "check-deb: /usr/bin/mervane is still there after removal" >&2; exit 1; }
echo "check-deb: installed, started, ended and removed"
