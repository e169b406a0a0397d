#!/usr/bin/env bash
# Packages the laid-out Windows program (mervane.exe with its DLLs and plugins, as
# scripts/build-windows.sh leaves it) in its two shipped forms:
#   mervane-<version>-windows-x64.zip  the portable program in a folder Mervane\, which keeps its
#                                      answers beside itself (a USB stick, a folder of one's own);
#   mervane-<version>-setup.exe        the installer (NSIS, package/windows/mervane.nsi): Program
#                                      Files, a Start menu entry, an uninstaller, French and
#                                      English; answers then go to %APPDATA%\mervane.
# Both hold the same files: the laid-out folder, the licence and the third-party notices.
# The version is CMake's project version, read from the Windows build's cache.
# Usage: scripts/package-windows.sh [program-folder [windows-build [output-folder]]]
#   defaults: build-windows/mervane, build-windows/program, build-windows
# Prints the paths of the two files it wrote, one a line.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$(realpath "${1:-$here/build-windows/mervane}")"
build="${2:-$here/build-windows/program}"
out="${3:-$here/build-windows}"
mkdir -p "$out"
out="$(realpath "$out")"

[ -f "$program/mervane.exe" ] || { echo "package-windows: no mervane.exe in $program" >&2; exit 1; }
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    { echo "package-windows: no x.y.z project version in $build/CMakeCache.txt" >&2; exit 1; }
command -v makensis >/dev/null || { echo "package-windows: makensis missing (apt-get install nsis)" >&2; exit 1; }
command -v zip >/dev/null || { echo "package-windows: zip missing (apt-get install zip)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# What both ship, in one folder: the program as laid out, and its texts with Windows line ends.
stage="$work/Mervane"
cp -r "$program" "$stage"
find "$stage" -name '*.REP' -delete
crlf() { sed 's/\r$//; s/$/\r/' "$@"; }
crlf "$here/LICENSE" >"$stage/LICENSE.txt"
# The notices, then the licences' texts they name: the LGPL, then the GPL it builds on.
rule="$(printf '%.0s-' {1..96})"
crlf "$here/package/windows/third-party.txt" /usr/share/common-licenses/LGPL-3 \
    <(printf '\n%s\n\n' "$rule") /usr/share/common-licenses/GPL-3 >"$stage/THIRD-PARTY.txt"
# The same bytes from the same sources, whenever they are packaged.
stamp="$(git -C "$here" log -1 --format=%ct 2>/dev/null || echo 1767225600)"
find "$stage" -exec touch -h -d "@$stamp" {} +

# The program's icon file when the sources carry one (the one its executable is built with), else
# made from the icon's PNG sizes.
icon="$here/assets/mervane.ico"
if [ ! -f "$icon" ]; then
    icon="$work/mervane.ico"
    python3 "$here/package/windows/make-ico.py" "$icon" "$here"/assets/mervane-{16,32,48,256}.png
fi

# The installer's file lists, made from the staged folder so that the uninstaller removes exactly
# what the installer wrote.
install_list="$work/install.nsh"
remove_list="$work/remove.nsh"
: >"$install_list"
: >"$remove_list"
while IFS= read -r -d '' folder; do
    relative="${folder#"$stage"}"
    windows="\$INSTDIR${relative//\//\\}"
    echo "SetOutPath \"$windows\"" >>"$install_list"
    while IFS= read -r -d '' file; do
        name="$(basename "$file")"
        case "$name$relative" in
        *'"'* | *'$'* | *'`'*) echo "package-windows: cannot package the name $relative/$name" >&2; exit 1 ;;
        esac
        echo "File \"$file\"" >>"$install_list"
        echo "Delete \"$windows\\$name\"" >>"$remove_list"
    done < <(find "$folder" -mindepth 1 -maxdepth 1 -type f -print0 | sort -z)
done < <(find "$stage" -type d -print0 | sort -z)
# Then the folders, deepest first; RMDir leaves a folder that still holds something.
find "$stage" -mindepth 1 -type d -printf '%d %P\n' | sort -rn | while read -r _ relative; do
    echo "RMDir \"\$INSTDIR\\${relative//\//\\}\"" >>"$remove_list"
done
size_kb="$(du -sk --apparent-size "$stage" | cut -f1)"

zip_file="$out/mervane-$version-windows-x64.zip"
setup_file="$out/mervane-$version-setup.exe"
rm -f "$zip_file" "$setup_file"
(cd "$work" && find Mervane -print | sort | zip -X -9 -q "$zip_file" -@)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DOUTFILE="$setup_file" -DICON="$icon" \
    -DFILES_INSTALL="$install_list" -DFILES_REMOVE="$remove_list" -DSIZE_KB="$size_kb" \
    "$here/package/windows/mervane.nsi" >&2
echo "$zip_file"
echo "$setup_file"
