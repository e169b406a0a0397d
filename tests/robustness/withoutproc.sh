#!/usr/bin/env bash
# A test program run where /proc is covered by an empty folder, as in a chroot or a sandbox
# without it: every save meets the kernel's own answer to naming an open file through
# /proc/self/fd, not an injected one. Needs a mount namespace of its own (root, or a kernel that
# lets a user make one with a user namespace); where none can be made the test is skipped (77).
# Usage: withoutproc.sh PROGRAM [ARGUMENT...]
set -euo pipefail
cover='mount -t tmpfs none /proc && [ ! -e /proc/self ]'
for namespace in "--mount" "--mount --map-root-user"; do
    # shellcheck disable=SC2086 # the options are words of their own
    if unshare $namespace sh -c "$cover" 2>/dev/null; then
        # shellcheck disable=SC2086
        exec unshare $namespace sh -c "$cover && exec \"\$0\" \"\$@\"" "$@"
    fi
done
echo "withoutproc: no mount namespace can be made here; skipped" >&2
exit 77
