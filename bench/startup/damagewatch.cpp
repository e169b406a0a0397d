// Watches a program's start-up from outside, as the X server sees it: spawns the program, and
// reports when its window is first mapped and when something is first drawn into it (the first
// XDamage report on it), then ends it with SIGTERM, as a desktop session would. Nothing is
// linked into the program watched: this is how long a player waits.
//
// Usage: damagewatch PROGRAM [ARGS...]   (on the display DISPLAY names)
// Prints, in CLOCK_MONOTONIC nanoseconds:
//     spawned <ns>
//     mapped <ns>
//     first-paint <ns> <width>x<height>
// and exits 0 once the program has ended, whatever its own status (it is told to stop). A
// program that ends on its own before the X server saw it draw (the floor, which ends at its own
// first paint, now and then goes before its frame reaches the server) prints
//     ended-unpainted
// instead of the first paint.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <set>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int timeoutMs = 30'000;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "damagewatch: %s\n", what);
    std::exit(1);
}

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Whether a window is the program's own (its _NET_WM_PID, which Qt sets as it creates a window),
// not one of the frames a window manager makes around it.
class Owner {
public:
    Owner(xcb_connection_t* x, pid_t pid) : m_x(x), m_pid(pid) {
        const char name[] = "_NET_WM_PID";
        Owned<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof name - 1, name), nullptr),
            std::free);
        m_atom = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    bool owns(xcb_window_t window) {
        if (const auto known = m_known.find(window); known != m_known.end())
            return known->second;
        Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                m_x, xcb_get_property(m_x, 0, window, m_atom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            std::free);
        const bool ours = reply && xcb_get_property_value_length(reply.get()) == 4 &&
                          *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) ==
                              static_cast<uint32_t>(m_pid);
        m_known.emplace(window, ours);
        return ours;
    }

private:
    xcb_connection_t* m_x;
    pid_t m_pid;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
    std::map<xcb_window_t, bool> m_known;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        fail("usage: damagewatch PROGRAM [ARGS...]");
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        fail("cannot open the display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present)
        fail("the X server has no DAMAGE extension");
    Owned<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr), std::free);
    if (!version)
        fail("DAMAGE did not answer");

    // Every window made a child of the root from now on is announced; the program's window is
    // one of them (a window manager reparents it only when it is mapped), the window manager's
    // frames others.
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    Owned<xcb_generic_error_t> error(
        xcb_request_check(
            x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &rootEvents)),
        std::free);
    if (error)
        fail("cannot watch the root window");

    // What the program prints is not ours to pass on: it would mix with the report.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const long long spawned = monotonicNanoseconds();
    const int failed = posix_spawn(&pid, argv[1], &actions, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        fail(std::strerror(failed));
    std::printf("spawned %lld\n", spawned);

    Owner owner(x, pid);
    std::set<xcb_window_t> watched;
    bool mapped = false;
    bool painted = false;
    const long long deadline = spawned + timeoutMs * 1'000'000LL;
    while (!painted) {
        xcb_generic_event_t* raw = xcb_poll_for_event(x);
        if (raw == nullptr) {
            if (xcb_connection_has_error(x))
                fail("lost the display");
            const long long left = (deadline - monotonicNanoseconds()) / 1'000'000;
            if (left <= 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                fail("no window was drawn in time");
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::printf("ended-unpainted\n");
                std::fflush(stdout);
                return 0;
            }
            // Woken by the server, or a tenth of a second on to see whether the program ended.
            pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
            poll(&wait, 1, static_cast<int>(std::min(left, 100LL)));
            continue;
        }
        const Owned<xcb_generic_event_t> event(raw, std::free);
        const long long at = monotonicNanoseconds();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(raw);
            if (created->parent != root || !watched.insert(created->window).second)
                continue;
            const uint32_t ownEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK, &ownEvents);
            xcb_damage_create(x, xcb_generate_id(x), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(raw);
            if (!mapped && watched.count(map->window) != 0 && owner.owns(map->window)) {
                mapped = true;
                std::printf("mapped %lld\n", at);
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(raw);
            if (watched.count(damaged->drawable) == 0 || !owner.owns(damaged->drawable))
                continue;
            painted = true;
            std::printf("first-paint %lld %dx%d\n", at, damaged->geometry.width,
                        damaged->geometry.height);
        }
        // Other events (a window destroyed, reparented, configured) tell nothing here.
    }
    std::fflush(stdout);
    xcb_disconnect(x);

    kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}
