#!/usr/bin/env bash
# Builds the Windows program on Debian 12 from a clean clone, with nothing from Windows itself:
#   1. installs MinGW-w64, Wine and NSIS (apt-get) when missing;
#   2. builds Qt for Windows from Debian's own source of qt6-base, once, into the cache named in
#      scripts/windows-qt.sh (outside the clone; later runs and CI on the same machine reuse it);
#   3. builds the store generator for this machine (it runs here, at build time) and the program
#      for Windows against that Qt;
#   4. lays out the program as it ships: build-windows/mervane/ holds mervane.exe with exactly the
#      DLLs and plugins it loads (Qt Core, Gui and Widgets, the windows platform plugin, the
#      Windows styles, the MinGW runtime), all stripped, and Qt's French texts. The zip and the
#      installer package that folder as it is.
# Usage: scripts/build-windows.sh [--qt-only]
#   --qt-only  stop after step 2 (the cache's Qt, for whoever builds more against it).
# MERVANE_JOBS sets the program's compile jobs (default: one per processor), MERVANE_QT_JOBS Qt's
# (default: one per processor, at most 8). MERVANE_WINDOWS_CACHE moves the cache.
# The builds go to build-windows/ in the clone: host/ (the store generator), program/ (the
# Windows build) and mervane/ (the laid-out folder).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=windows-qt.sh
source "$here/scripts/windows-qt.sh"
qt_only=0
[ "${1:-}" = "--qt-only" ] && qt_only=1
processors="$(nproc)"
jobs="${MERVANE_JOBS:-$processors}"
qt_jobs="${MERVANE_QT_JOBS:-$((processors < 8 ? processors : 8))}"
out="$here/build-windows"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

apt_get() {
    # Other builds on the same machine may run apt-get too: one at a time.
    "${as_root[@]}" flock /tmp/apt.lock env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}

install_packages() {
    local wanted=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis cmake
        ninja-build qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n
        dpkg-dev xz-utils)
    local missing=() p
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        apt_get update
        apt_get install -y "${missing[@]}"
    fi
}

# apt-get source needs the source lists of the mirror apt already uses for the binaries.
add_source_lists() {
    apt-cache showsrc qt6-base >/dev/null 2>&1 && return
    local list=/etc/apt/sources.list.d/mervane-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -e 's/^Types:.*$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${as_root[@]}" tee "$list" >/dev/null
    else
        list=/etc/apt/sources.list.d/mervane-deb-src.list
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${as_root[@]}" tee "$list" >/dev/null
    fi
    apt_get update
}

build_qt() {
    [ -f "$mervane_qt_prefix/.complete" ] && return
    "${as_root[@]}" mkdir -p "$mervane_windows_cache"
    # One build at a time: a second run waits for the first one's Qt.
    exec 8>"$mervane_windows_cache/.lock"
    flock 8
    if [ -f "$mervane_qt_prefix/.complete" ]; then
        exec 8>&-
        return
    fi
    echo "Building Qt $mervane_qt_version for Windows into $mervane_qt_prefix (once)"
    add_source_lists
    local work="$mervane_windows_cache/work-qt-$mervane_qt_version"
    rm -rf "$work" "$mervane_qt_prefix"
    mkdir -p "$work" "$mervane_qt_prefix/share/mervane"
    # Qt's installed toolchain file chains this one by its path: it lives with the Qt it built.
    cp "$here/cmake/mingw-w64-x86_64.cmake" "$mervane_qt_prefix/share/mervane/"
    # The very source of the host's Qt, whose tools (moc, rcc, uic) the Windows build uses.
    local version
    version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
    case "$version" in
    "$mervane_qt_version"+*) ;;
    *) echo "the host's Qt is $version, not $mervane_qt_version" >&2; exit 1 ;;
    esac
    (cd "$work" && apt-get source -q "qt6-base=$version")
    local source
    source="$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1)"
    [ -n "$source" ] || { echo "apt-get source qt6-base gave no source folder" >&2; exit 1; }
    # Core, Gui, Widgets (and Test for the unit tests) with the Windows platform plugin; the rest
    # off. Debian's tarball lacks the tablet header. Every third-party library is Qt's bundled
    # copy, so that the program needs no DLL beyond Qt's and the compiler's.
    cmake -S "$source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$mervane_qt_prefix/share/mervane/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$mervane_qt_prefix" -DCMAKE_BUILD_TYPE=Release \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
        -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF -DFEATURE_freetype=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
    cmake --build "$work/build" --parallel "$qt_jobs"
    cmake --install "$work/build"
    rm -rf "$work"
    touch "$mervane_qt_prefix/.complete"
    exec 8>&-
}

install_packages
build_qt
((qt_only)) && exit 0

# The store generator for this machine, then the program for Windows, which runs it at build time.
build_program() {
    local generator=(-G Ninja)
    if [ ! -f "$out/host/CMakeCache.txt" ]; then
        cmake -S "$here" -B "$out/host" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
            -DBUILD_TESTING=OFF -DMERVANE_BENCHMARKS=OFF
    fi
    cmake --build "$out/host" --parallel "$jobs" --target mervane-storegen
    if [ ! -f "$out/program/CMakeCache.txt" ]; then
        cmake -S "$here" -B "$out/program" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$mervane_qt_toolchain" -DBUILD_TESTING=OFF \
            -DMERVANE_HOST_STOREGEN="$out/host/tools/mervane-storegen"
    fi
    cmake --build "$out/program" --parallel "$jobs" --target mervane
}

# The DLLs a program or library imports, by name, that ship with it (not the system's own).
shipped_imports() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p' | while read -r dll; do
        local place
        for place in "$mervane_qt_prefix/bin" "${runtime_folders[@]}"; do
            if [ -f "$place/$dll" ]; then
                echo "$place/$dll"
                break
            fi
        done
    done
}

# The folder as it ships: the program, the plugins Qt loads for it, and every DLL they import,
# found by reading their import tables (so nothing is forgotten and nothing extra goes in).
lay_out() {
    local folder="$out/mervane"
    rm -rf "$folder"
    mkdir -p "$folder/platforms" "$folder/styles"
    cp "$out/program/bin/mervane.exe" "$folder/"
    # The windows platform plugin; the Windows styles' plugin, which Qt loads for the window's
    # native look (the dialogs, the failed-save box) before the program's own styles apply.
    cp "$mervane_qt_prefix/plugins/platforms/qwindows.dll" "$folder/platforms/"
    cp "$mervane_qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
    # Qt's own texts (a field's context menu: "Cop&ier", "Co&ller") in French, as on Linux. Qt
    # finds its translations in translations\ beside its DLLs; the catalogue is the same on every
    # platform of this Qt version, so Debian's is taken.
    mkdir -p "$folder/translations"
    cp /usr/share/qt6/translations/qtbase_fr.qm "$folder/translations/"
    local pending=("$folder/mervane.exe" "$folder/platforms/qwindows.dll"
        "$folder/styles/qwindowsvistastyle.dll")
    while ((${#pending[@]})); do
        local next=() file dll
        for file in "${pending[@]}"; do
            while read -r dll; do
                [ -n "$dll" ] || continue
                [ -f "$folder/$(basename "$dll")" ] && continue
                cp "$dll" "$folder/"
                next+=("$folder/$(basename "$dll")")
            done < <(shipped_imports "$file")
        done
        pending=("${next[@]}")
    done
    find "$folder" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
    echo "Windows program laid out in $folder:"
    (cd "$folder" && find . -type f | sort | sed 's/^\.\//  /')
}

gcc_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
runtime_folders=("$gcc_runtime" /usr/x86_64-w64-mingw32/lib)
build_program
lay_out
