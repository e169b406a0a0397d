# Where and which Qt for Windows the Windows build uses: sourced by scripts/build-windows.sh and by
# every script that needs the cross-built Qt. Qt is built once from Debian's own source of the same
# version as the host's Qt (the host tools moc, rcc and uic are Debian's), into a cache outside the
# clone that later runs and CI on the same machine reuse.
#   MERVANE_WINDOWS_CACHE  the cache's root (default /var/cache/mervane-windows)
# After sourcing: mervane_qt_version, mervane_windows_cache, mervane_qt_prefix (the installed Qt;
# it holds .complete once its install finished) and mervane_qt_toolchain (the CMake toolchain file
# Qt's install writes, which chains ours).
mervane_qt_version=6.4.2
mervane_windows_cache="${MERVANE_WINDOWS_CACHE:-/var/cache/mervane-windows}"
mervane_qt_prefix="$mervane_windows_cache/qt-$mervane_qt_version-mingw64"
mervane_qt_toolchain="$mervane_qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake"
