#!/usr/bin/env bash
# The two Windows files as a player meets them, under Wine in Xvfb with openbox, in a Wine prefix
# of their own made afresh:
#   1. the portable zip unpacked and run: a typed answer is saved beside mervane.exe, in
#      Windows-1252 with CR LF, and nothing goes to %APPDATA%;
#   2. the installer run silently (/S) on a French Windows: the program and exactly the packaged files in Program
#      Files\Mervane, the Start menu entry pointing at it with its icon, the uninstaller registered
#      with Windows under the project's version;
#   3. the installed program run: the answer goes to %APPDATA%\mervane, nothing new in Program
#      Files, and the answers are read back at the next start;
#   4. the uninstaller run silently: nothing is left of the install (files, folder, Start menu
#      entry, registry keys) but the player's answers, which are as they were;
#   5. the same install and uninstall in English: steps 2 to 4 ran in French (the installer
#      speaks the language of the user's Windows).
# Usage: scripts/check-windows-package.sh ZIP SETUP [work-folder]
#   work-folder (default: a temporary one) holds the Wine prefix and the logs; it is emptied first.
# MERVANE_CHECK_DISPLAY sets the X display number for Xvfb (default: the first free one).
set -euo pipefail
# shellcheck source=scripts/xwindow.sh
source "$(dirname "${BASH_SOURCE[0]}")/xwindow.sh"
zip_file="$(realpath "$1")"
setup_file="$(realpath "$2")"
name=windows-package
if [ -n "${3:-}" ]; then
    work="$3"
    rm -rf "$work"
    mkdir -p "$work"
    work="$(realpath "$work")"
    keep=1
else
    work="$(mktemp -d)"
    keep=0
fi
pids=()
cleanup() {
    WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    ((keep)) || rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$name: FAIL: $*" >&2
    [ -s "$work/program.log" ] && tail -n 30 "$work/program.log" >&2
    exit 1
}
for tool in wine wineserver Xvfb openbox xdotool wmctrl setxkbmap unzip strings iconv; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
version="$(basename "$zip_file")"
version="${version#mervane-}"
version="${version%-windows-x64.zip}"

# A prefix of its own: nothing of another run or of the player's own Wine is seen. No Mono or
# Gecko (the program needs neither), and Wine's own debug output off.
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
wine wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot could not make the prefix"
wineserver -w
drive_c="$WINEPREFIX/drive_c"
user="$(id -un)"
appdata="$drive_c/users/$user/AppData/Roaming"
[ -d "$appdata" ] || fail "no AppData\\Roaming in the new prefix"

Xvfb ${MERVANE_CHECK_DISPLAY:+":$MERVANE_CHECK_DISPLAY"} -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"
# A French keyboard, as the quiz's players have: the accented letters typed below are keys of its
# own, so xdotool never has to remap a key for them while the program reads the keyboard.
setxkbmap fr || fail "setxkbmap could not set the French keyboard"

# Starts the Windows program at a Windows path, plays the steps given (type:TEXT or key:KEYS,
# into field 1 first, which has the focus at start) and closes the window as its close button does.
play() { # windows-path step...
    local program="$1" program_pid window status=0 step
    shift
    wine "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    window="$(wait_for_window Mervane 60)" ||
        fail "the window of $program did not appear"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 1
    for step in "$@"; do
        case "$step" in
        type:*) xdotool type --delay 30 "${step#type:}" ;;
        key:*) xdotool key ${step#key:} ;;
        esac
    done
    sleep 0.5
    close_window Mervane || fail "wmctrl could not close the window"
    for _ in $(seq 200); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2>/dev/null && fail "$program still runs 20 s after its window was closed"
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || fail "$program ended with status $status"
}

# Line n of a saved answers file, checked to be one of 30 lines in CR LF, in UTF-8.
answer() { # file n
    [ -f "$1" ] || fail "no saved answers in $1"
    [ "$(wc -l <"$1")" -eq 30 ] || fail "$1 has $(wc -l <"$1") lines, not 30"
    [ "$(grep -c $'\r$' "$1")" -eq 30 ] || fail "not every line of $1 ends with CR LF"
    sed -n "${2}p" "$1" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8
}

# 1. The portable zip, unpacked as a player would, keeps its answers beside itself.
mkdir -p "$drive_c/portable"
unzip -q "$zip_file" -d "$drive_c/portable" || fail "unzip failed"
[ -f "$drive_c/portable/Mervane/mervane.exe" ] || fail "the zip holds no Mervane\\mervane.exe"
play 'C:\portable\Mervane\mervane.exe' "type:Réponse portable" key:Return
beside="$drive_c/portable/Mervane/mervane.REP"
[ "$(answer "$beside" 1)" = "Réponse portable" ] ||
    fail "the portable program saved '$(answer "$beside" 1)' beside itself"
[ -e "$appdata/mervane" ] && fail "the portable program wrote into %APPDATA%\\mervane"
echo "$name: the zip's program kept its answers beside itself"

installed="$drive_c/Program Files/Mervane"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Mervane.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mervane'
packaged="$(unzip -Z1 "$zip_file" | grep -v '/$' | sed 's|^Mervane/||' | sort)"
expected="$(printf '%s\nmervane.ico\nuninstall.exe\n' "$packaged" | sort)"
installed_files() { (cd "$installed" && find . -type f -printf '%P\n' | sort); }

# Installs silently in the language of the Windows locale given (the installer picks the user's
# own) and checks what it put where, and that it spoke that language.
install() { # locale language-id shortcut-comment
    LC_ALL="$1" wine "$setup_file" /S >"$work/setup.log" 2>&1 || fail "the installer failed ($(cat "$work/setup.log"))"
    wineserver -w
    [ -f "$installed/mervane.exe" ] || fail "no mervane.exe in Program Files\\Mervane"
    [ "$(installed_files)" = "$expected" ] ||
        fail "Program Files\\Mervane differs from the package: $(diff <(echo "$expected") <(installed_files) | tr '\n' ' ')"
    [ -f "$shortcut" ] || fail "no Start menu entry"
    # The target's path is kept in the link's ANSI part, the icon's and the comment in its UTF-16.
    local link
    link="$(strings -a "$shortcut"; strings -el "$shortcut")"
    grep -qi 'Program Files\\Mervane\\mervane.exe' <<<"$link" || fail "the Start menu entry does not start mervane.exe"
    grep -qi 'Program Files\\Mervane\\mervane.ico' <<<"$link" || fail "the Start menu entry has no icon"
    grep -q "$3" <<<"$link" || fail "the Start menu entry's comment is not in language $2"
    grep -q "REG_SZ *$version\$" <<<"$(wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | tr -d '\r')" ||
        fail "the uninstaller is not registered with version $version"
    grep -q '"C:\\Program Files\\Mervane\\uninstall.exe"' <<<"$(wine reg query "$uninstall_key" /v UninstallString 2>/dev/null)" ||
        fail "no UninstallString"
    grep -q "REG_SZ *$2" <<<"$(wine reg query 'HKLM\Software\Mervane' /v InstallerLanguage 2>/dev/null | tr -d '\r')" ||
        fail "the installer did not run in language $2"
}

# Uninstalls silently: the uninstaller copies itself away and returns at once, so wait for Wine.
# Then nothing may be left but the player's answers, unchanged.
uninstall() {
    local before
    before="$(sha256sum <"$answers")"
    wine "C:\\Program Files\\Mervane\\uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
    wineserver -w
    [ -e "$installed" ] && fail "Program Files\\Mervane is still there: $(cd "$installed" && find . | tr '\n' ' ')"
    [ -e "$shortcut" ] && fail "the Start menu entry is still there"
    wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller is still registered"
    wine reg query 'HKLM\Software\Mervane' >/dev/null 2>&1 && fail "HKLM\\Software\\Mervane is still there"
    [ "$(sha256sum <"$answers")" = "$before" ] || fail "the uninstaller changed the player's answers"
}

# 2. The installer in French, as on a French Windows.
install fr_FR.UTF-8 1036 "Retrouvez les titres des films"
echo "$name: installed silently in French: $(installed_files | wc -l) files, the Start menu entry, the uninstaller registered"

# 3. The installed program keeps its answers in %APPDATA%, never in Program Files.
play 'C:\Program Files\Mervane\mervane.exe' "type:Réponse installée" key:Return
answers="$appdata/mervane/mervane.REP"
[ "$(answer "$answers" 1)" = "Réponse installée" ] ||
    fail "the installed program saved '$(answer "$answers" 1)' in %APPDATA%"
[ "$(installed_files)" = "$expected" ] || fail "the installed program wrote into Program Files\\Mervane"
# Read back from there at the next start: a second answer joins the first one.
play 'C:\Program Files\Mervane\mervane.exe' key:Tab "type:Deuxième" key:Return
[ "$(answer "$answers" 1)/$(answer "$answers" 2)" = "Réponse installée/Deuxième" ] ||
    fail "the second start did not read the first answer back: '$(answer "$answers" 1)/$(answer "$answers" 2)'"
echo "$name: the installed program kept its answers in %APPDATA%\\mervane"

# 4. The uninstaller.
uninstall
echo "$name: uninstalled: nothing left but the player's answers"

# 5. The installer in English, as on an English Windows, and its uninstaller.
install C 1033 "Find the titles of the French films"
uninstall
echo "$name: installed and uninstalled in English"
