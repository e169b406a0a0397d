# shellcheck shell=bash
# Finding and closing a window from outside, by its title. xdotool and wmctrl end at the first X
# error, and a window that goes away while they walk the window tree or the window manager's
# client list raises one (BadWindow), as the short-lived windows of a starting Wine program do.
# `xdotool search --sync` then fails the whole wait. Here each look is one walk, and a walk that
# failed is simply made again. Sourced; needs DISPLAY set.

# Prints the id of the first visible window titled exactly $1, waiting at most $2 seconds
# (default 60); returns 1 if none appeared in that time.
wait_for_window() {
    local name="$1" deadline=$((SECONDS + ${2:-60})) found
    while :; do
        found="$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1)" || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Asks the window manager to close the window titled $1, as its close button does; returns 1 if
# no such window could be found in five tries. wmctrl sends the request only once it has found
# the window, so a try that failed sent nothing.
close_window() {
    local try
    for try in 1 2 3 4 5; do
        wmctrl -c "$1" 2>/dev/null && return 0
        ((try < 5)) && sleep 0.2
    done
    return 1
}
