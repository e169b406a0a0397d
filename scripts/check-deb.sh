#!/usr/bin/env bash
# The Debian package as a distribution's packager and its users meet it. Builds the package in a
# build folder of its own (the program in /usr/games, hardened: -DMERVANE_DEBIAN_PACKAGE=ON),
# checks it with lintian --pedantic, which must report no error and no warning, and then, as
# root, installs it with apt-get, runs the installed program as root and as the unprivileged user
# nobody (each must keep its answers in its own data folder, read them at start and write them
# back when SIGTERM ends it, and put nothing beside the program), and removes the package again.
# Run as anyone else, it builds and checks the package and stops there (CI runs it as root).
# Usage: scripts/check-deb.sh [package-build-dir] (default build-deb/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-${MERVANE_DEB_BUILD_DIR:-$here/build-deb}}")" # cpack runs from inside it
out="$build/deb"
program=/usr/games/mervane

fail() {
    echo "check-deb: FAIL: $*" >&2
    exit 1
}

for tool in lintian dpkg-shlibdeps; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (scripts/packages-test.txt lists it; scripts/setup.sh installs it)"
done

"$here/scripts/setup.sh" --program "$build" -DMERVANE_DEBIAN_PACKAGE=ON -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build" --parallel "${MERVANE_JOBS:-$(nproc)}"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out")
shopt -s nullglob
debs=("$out"/mervane_*.deb)
shopt -u nullglob
((${#debs[@]} == 1)) || fail "expected one mervane_*.deb in $out, found ${#debs[@]}"
deb="${debs[0]}"
echo "check-deb: built $deb"
dpkg-deb --info "$deb" | sed -n 's/^ *\(Package\|Version\|Section\|Depends\):/  &/p'

# Any error or warning fails. Infos and pedantic notes are shown and may stay, but only these,
# each for its reason:
#   hardening-no-fortify-functions: the program is built with -D_FORTIFY_SOURCE=2, but it calls
#     none of the C library's functions that have a checked variant with a size unknown at compile
#     time (Qt does that work), so there is nothing fortified for lintian to find.
# One warning is overridden in the package itself, as Debian's own packages do, with its reason
# beside it (package/lintian-overrides): initial-upload-closes-no-bugs, since this package is
# built from the project's tree, not uploaded to Debian, and has no packaging request to close.
allowed=(hardening-no-fortify-functions)
lint_status=0
report="$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1)" || lint_status=$?
report="$(grep -v '^running with root privileges' <<<"$report" || true)"
[ -z "$report" ] || printf '%s\n' "$report"
((lint_status == 0)) || fail "lintian reports errors or warnings (or could not check; status $lint_status)"
while read -r level tag; do
    case "$level" in
    E | W) fail "lintian reports $level: $tag" ;;
    *) [[ " ${allowed[*]} " == *" $tag "* ]] || fail "lintian reports $tag, which this script does not allow" ;;
    esac
done < <(sed -n 's/^\([A-Z]\): mervane[^:]*: \([^ ]*\).*/\1 \2/p' <<<"$report")
echo "check-deb: lintian --pedantic reports no error and no warning"

if [ "$(id -u)" -ne 0 ]; then
    echo "check-deb: not root, so the package is not installed and started (CI runs this as root)"
    exit 0
fi
if dpkg-query -W -f='${Status}' mervane 2>/dev/null | grep -q 'install ok installed'; then
    fail "a mervane package is installed already; not touching it"
fi

work="$(mktemp -d)"
chmod 755 "$work"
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
[ -x "$program" ] || fail "the package put no $program"

# The first accepted title of quote 1: given in lower case in the saved file, the program reads
# it, judges it right and writes the main title back, which proves both the read and the write.
title1="$(awk '/^quote 1$/ {q = 1; next} /^quote / {q = 0} q && /^ *title / {sub(/^ *title +/, ""); print; exit}' \
    "$here/content/quiz.txt")"
[ -n "$title1" ] || fail "no title for quote 1 in content/quiz.txt"
lines() {
    printf '%s\r\n' "$1"
    for _ in $(seq 29); do printf '\r\n'; done
}

# Runs the installed program as user (root or nobody) with a home of its own and no
# XDG_DATA_HOME, so that the data folder is the default ~/.local/share/mervane; checks that it
# keeps running for 2 s and that SIGTERM ends it with status 0.
run_as() {
    local user="$1" home="$2"
    local as=()
    [ "$user" = root ] || as=(setpriv --reuid="$user" --regid="$(id -gn "$user")" --clear-groups)
    "${as[@]}" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
        "$program" >"$home.log" 2>&1 &
    pid=$!
    sleep 2
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        pid=
        cat "$home.log" >&2
        fail "$program run as $user ended within 2 s (status $status)"
    fi
    kill -TERM "$pid"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "SIGTERM did not end $program run as $user within 5 s"
    wait "$pid" && status=0 || status=$?
    pid=
    [ "$status" -eq 0 ] || { cat "$home.log" >&2; fail "$program run as $user ended with status $status"; }
}

for user in root nobody; do
    home="$work/home-$user"
    saved="$home/.local/share/mervane/mervane.REP"
    mkdir -p "$(dirname "$saved")"
    lines "$(printf '%s' "$title1" | tr '[:upper:]' '[:lower:]')" | iconv -f UTF-8 -t WINDOWS-1252 >"$saved"
    chown -R "$user:$(id -gn "$user")" "$home"

    run_as "$user" "$home"
    [ "$(lines "$title1" | iconv -f UTF-8 -t WINDOWS-1252 | od -An -tx1)" = "$(od -An -tx1 <"$saved")" ] ||
        fail "run as $user, the answers in $saved were not read, judged and written back"
    # The next start reads them back: nothing is typed, so only answers read at start make the
    # program write the file again (a new file replaces the old one, hence a new inode).
    inode="$(stat -c %i "$saved")"
    run_as "$user" "$home"
    [ "$(stat -c %i "$saved")" != "$inode" ] ||
        fail "run as $user a second time, the saved answers were not read back and saved again"
    [ "$(lines "$title1" | iconv -f UTF-8 -t WINDOWS-1252 | od -An -tx1)" = "$(od -An -tx1 <"$saved")" ] ||
        fail "run as $user a second time, the saved answers did not come back unchanged"
    [ "$(stat -c %U "$saved")" = "$user" ] || fail "$saved does not belong to $user"
    [ ! -e "$(dirname "$program")/mervane.REP" ] || fail "run as $user, answers were put beside $program"
    echo "check-deb: run as $user, $program keeps the answers in $saved and reads them back"
done

DEBIAN_FRONTEND=noninteractive apt-get remove -y mervane
[ ! -e "$program" ] || fail "$program is still there after removal"
echo "check-deb: built, lintian-clean, installed, run as root and as nobody, and removed"
