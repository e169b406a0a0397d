#!/usr/bin/env bash
# Compiles platform/'s Windows sources with the mingw-w64 cross compiler, then links them into a
# throw-away DLL so that our own declarations of the loader calls must match kernel32's. Fails on
# the first error.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cxx="${MINGW_CXX:-x86_64-w64-mingw32-g++}"
platform="$here/platform"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

sources=("$platform"/*.cpp "$platform"/win/*.cpp)
objects=()
for source in "${sources[@]}"; do
    object="$out/$(basename "${source%.cpp}").o"
    "$cxx" -std=c++20 -Wall -Wextra -Werror -I"$here" -c "$source" -o "$object"
    objects+=("$object")
done
"$cxx" -shared -o "$out/platform-check.dll" "${objects[@]}"
echo "Windows build of platform/: ${#sources[@]} sources compiled and linked"
