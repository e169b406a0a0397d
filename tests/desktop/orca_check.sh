#!/usr/bin/env bash
# What Orca says of the program: Xvfb with openbox, a private D-Bus session with its
# accessibility bus, speech-dispatcher speaking into a file (libao's null driver, no sound card
# needed), Orca itself with its debug log, and the program started from its folder as a player
# starts it, with nothing in its environment that turns accessibility on. orca_session.py plays
# and reads Orca's "SPEECH OUTPUT" lines. Skipped (77) when Orca is not installed.
# Usage: orca_check.sh PROGRAM QUIZ_TXT
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
quiz="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
# Orca missing: skipped. Everything else it needs is in scripts/packages-test.txt, so a missing
# tool fails the test rather than hiding it.
command -v orca >/dev/null || { echo "orca: skipped: orca is not installed"; exit 77; }
python=/usr/bin/python3
need() { echo "orca: FAIL: $* (scripts/packages-test.txt lists it)" >&2; exit 1; }
for tool in speech-dispatcher Xvfb openbox xdotool wmctrl dbus-daemon; do
    command -v "$tool" >/dev/null || need "$tool is not installed"
done
"$python" -c 'import pyatspi' 2>/dev/null || need "python3-pyatspi is not installed"
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || need "speech-dispatcher's generic module is missing"
compgen -G '/usr/lib/*/speech-dispatcher/spd_libao.so' >/dev/null ||
    need "speech-dispatcher-audio-plugins (libao output) is not installed"

work="$(mktemp -d)"
pids=()
cleanup() {
    # Last started, first stopped; speech-dispatcher and the bus are ours alone.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    [ -s "$work/bus.pid" ] && kill "$(cat "$work/bus.pid")" 2>/dev/null
    sleep 0.2
    [ -n "${MERVANE_KEEP:-}" ] && { echo "kept $work"; return; }
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "orca: FAIL: $*" >&2
    exit 1
}

# A home, runtime and configuration of the run's own: nothing of the machine's user settings
# (Orca's, speech-dispatcher's, dconf's) and no socket shared with another run.
mkdir -p "$work/home" "$work/runtime" "$work/prefs" "$work/speechd/modules" "$work/program" \
    "$work/bin"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
export LANG=C.UTF-8
unset LC_ALL LANGUAGE WAYLAND_DISPLAY QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
    QT_ACCESSIBILITY NO_AT_BRIDGE SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# speech-dispatcher writes what it is given to speak into spoken.txt.
printf 'default_driver=null\n' >"$HOME/.libao"
cat >"$work/speechd/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/speechd"
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
EOF
cat >"$work/speechd/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $work/spoken.txt"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "fr" "fr" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "fr" "MALE1" "fr"
EOF

# The site opens through the desktop's opener: this one writes down what it was asked to open.
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened.txt"
EOF
chmod +x "$work/bin/xdg-open"
# Orca will not start beside another Orca of the same user (it asks "pgrep -u UID -x orca"):
# this one has a D-Bus session of its own, so another test run's, or the user's own screen
# reader, is none of its business.
pgrep="$(command -v pgrep)"
cat >"$work/bin/pgrep" <<EOF
#!/bin/sh
case " \$* " in *" -x orca "*) exit 1 ;; esac
exec $pgrep "\$@"
EOF
chmod +x "$work/bin/pgrep"
export PATH="$work/bin:$PATH" BROWSER="$work/bin/xdg-open"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"

dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 \
    4>"$work/bus.address" 5>"$work/bus.pid"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus.address")"
export DBUS_SESSION_BUS_ADDRESS
export SPEECHD_ADDRESS="unix_socket:$work/runtime/speechd.sock"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
    --socket-path "$work/runtime/speechd.sock" --pid-file "$work/speechd/pid" \
    --log-dir "$work/speechd" >"$work/speechd.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/runtime/speechd.sock" ] && break; sleep 0.1; done
[ -S "$work/runtime/speechd.sock" ] || fail "speech-dispatcher did not start"

cp "$program" "$work/program/mervane"
cd "$work"
"$python" "$here/orca_session.py" "$work" "$quiz"
