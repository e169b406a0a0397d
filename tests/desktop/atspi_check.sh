#!/usr/bin/env bash
# The window read through AT-SPI under a real X server, in a D-Bus session of its own with Qt's
# bridge on, as a screen reader reads it (atspi_tree.py). Skipped (77) when the tools are missing.
# Usage: atspi_check.sh PROGRAM
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Debian's own Python, where python3-pyatspi installs (not one a version manager put first).
python=/usr/bin/python3
[ -x "$python" ] || python="$(command -v python3 || true)"
[ -n "$python" ] || { echo "atspi: skipped: python3 is not installed"; exit 77; }
for tool in Xvfb openbox wmctrl xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "atspi: skipped: $tool is not installed"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "atspi: skipped: python3-pyatspi is not installed"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
    { echo "atspi: skipped: at-spi2-core is not installed"; exit 77; }

work="$(mktemp -d)"
xvfb=
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "atspi: FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY
# A home and runtime folder of the run's own: the accessibility bus's socket, dconf and the
# program's guard are not shared with another run on the machine.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache"
# A window manager gives the window the keyboard as a desktop does.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || { echo "atspi: FAIL: openbox did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The program from a folder of its own, where it saves its answers.
mkdir "$work/program"
cp "$1" "$work/program/mervane"
cd "$work/program"
dbus-run-session -- "$python" "$here/atspi_tree.py" "$work/program/mervane"
