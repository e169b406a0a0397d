// Runs the program's start-up twin and the floor in turn, several times each, and compares them:
// wall time from the spawn to the first painted frame and to the exit, and peak resident memory
// (wait4's ru_maxrss). Each pair runs in the other order from the one before, so that a drift of
// the machine weighs on both alike; ratios are taken pair by pair and their median reported.
//
// Usage: startup_runner --program PATH --floor PATH [--runs N] [--watch PATH] [--goal RATIO]
// The platform is whatever QT_QPA_PLATFORM (and DISPLAY) say; they are passed on as they are.
// With --watch (damagewatch), both run under that watcher, which times them from outside (its
// spawn of the program to the window mapped and first drawn on the X server) and ends them.
// --goal sets the goal of the watched first paint (default 1.2, the Linux program's; the Windows
// program under Wine has 1.3).

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int runTimeoutMs = 30'000;
constexpr double startupGoal = 1.3;
constexpr double watchedGoal = 1.2; // the real program, watched from outside, unless --goal
constexpr double memoryGoal = 1.05;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

struct Run {
    double mappedMs = 0; // under a watcher only
    double paintMs = 0;
    double exitMs = 0;
    double peakMiB = 0;
    std::string size;       // client size at the first paint, WIDTHxHEIGHT
    bool unpainted = false; // ended before the watcher saw it drawn: no figures
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "startup_runner: %s\n", what.c_str());
    std::exit(1);
}

// One run of a program from its spawn to its exit; fails the whole benchmark on any fault, since
// a figure from a run that went wrong would mean nothing.
Run runOnce(const std::vector<std::string>& command) {
    int out[2];
    if (pipe(out) != 0)
        fail(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long start = monotonicNanoseconds();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
        fail("cannot start " + command[0] + ": " + std::strerror(spawned));

    // Read what it prints until it closes its end (at its exit), so that it never blocks on a
    // full pipe.
    std::string printed;
    for (;;) {
        pollfd wait{out[0], POLLIN, 0};
        const int ready = poll(&wait, 1, runTimeoutMs);
        if (ready == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail(command[0] + " did not end within " + std::to_string(runTimeoutMs / 1000) + " s");
        }
        if (ready < 0 && errno == EINTR)
            continue;
        char buffer[512];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        printed.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail(std::string("wait4: ") + std::strerror(errno));
    const long long end = monotonicNanoseconds();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(command[0] + " did not exit normally (status " + std::to_string(status) + ")");

    if (printed.find("ended-unpainted") != std::string::npos) {
        Run run;
        run.unpainted = true;
        return run;
    }
    const size_t at = printed.find("first-paint ");
    long long paintedAt = 0;
    char size[64] = {};
    if (at == std::string::npos ||
        std::sscanf(printed.c_str() + at, "first-paint %lld %63s", &paintedAt, size) != 2)
        fail(command[0] + " exited without a first paint");
    // A watcher says when it spawned the program and when the window was mapped.
    long long spawnedAt = start;
    long long mappedAt = 0;
    if (const size_t s = printed.find("spawned "); s != std::string::npos)
        std::sscanf(printed.c_str() + s, "spawned %lld", &spawnedAt);
    if (const size_t m = printed.find("mapped "); m != std::string::npos)
        std::sscanf(printed.c_str() + m, "mapped %lld", &mappedAt);

    Run run;
    run.mappedMs = mappedAt != 0 ? static_cast<double>(mappedAt - spawnedAt) / 1e6 : 0;
    run.paintMs = static_cast<double>(paintedAt - spawnedAt) / 1e6;
    run.exitMs = static_cast<double>(end - start) / 1e6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    run.size = size;
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figure {
    const char* name;
    const char* key; // in the one-line summary
    const char* unit;
    double Run::*field;
    std::optional<double> goal;
};

void report(const std::vector<Run>& program, const std::vector<Run>& floor, bool watched,
            double watchedFirstPaintGoal) {
    // Under the watcher the exit is the watcher's SIGTERM and the memory partly its own: the
    // figures of the window mapped and first drawn are the ones it is for.
    std::vector<Figure> figures;
    if (watched)
        figures = {{"mapped", "mapped", "ms", &Run::mappedMs, std::nullopt},
                   {"first paint", "first-paint", "ms", &Run::paintMs, watchedFirstPaintGoal}};
    else
        figures = {{"first paint", "first-paint", "ms", &Run::paintMs, startupGoal},
                   {"exit", "exit", "ms", &Run::exitMs, startupGoal},
                   {"peak RSS", "peak-rss", "MiB", &Run::peakMiB, memoryGoal}};
    std::printf("%-12s %-4s %-26s %-26s %s\n", "", "", "program: median [min-max]",
                "floor: median [min-max]", "ratio (median of pairs)");
    bool allMet = true;
    std::string summary;
    for (const Figure& f : figures) {
        std::vector<double> a, b, ratios;
        for (size_t i = 0; i < program.size(); ++i) {
            a.push_back(program[i].*f.field);
            b.push_back(floor[i].*f.field);
            ratios.push_back(program[i].*f.field / floor[i].*f.field);
        }
        const auto [aMin, aMax] = std::minmax_element(a.begin(), a.end());
        const auto [bMin, bMax] = std::minmax_element(b.begin(), b.end());
        const double ratio = median(ratios);
        char column[2][64];
        std::snprintf(column[0], sizeof column[0], "%.1f [%.1f-%.1f]", median(a), *aMin, *aMax);
        std::snprintf(column[1], sizeof column[1], "%.1f [%.1f-%.1f]", median(b), *bMin, *bMax);
        const bool met = !f.goal || ratio <= *f.goal;
        allMet = allMet && met;
        std::printf("%-12s %-4s %-26s %-26s %.2fx", f.name, f.unit, column[0], column[1], ratio);
        if (f.goal)
            std::printf("  (goal %.2fx: %s)", *f.goal, met ? "met" : "MISSED");
        std::printf("\n");
        char part[64];
        std::snprintf(part, sizeof part, "%s%s=%.2f", summary.empty() ? "" : " ", f.key, ratio);
        summary += part;
    }
    std::printf("ratios: %s\n", summary.c_str());
    std::printf("goals: %s\n", allMet ? "met" : "missed");
}

} // namespace

int main(int argc, char** argv) {
    const std::string usage = "usage: startup_runner --program PATH --floor PATH [--runs N] "
                              "[--watch PATH] [--goal RATIO]";
    std::string program;
    std::string floorProgram;
    std::string watcher;
    int runs = 15;
    double goal = watchedGoal;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--program" && i + 1 < argc)
            program = argv[++i];
        else if (arg == "--floor" && i + 1 < argc)
            floorProgram = argv[++i];
        else if (arg == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (arg == "--watch" && i + 1 < argc)
            watcher = argv[++i];
        else if (arg == "--goal" && i + 1 < argc)
            goal = std::atof(argv[++i]);
        else
            fail(usage);
    }
    if (program.empty() || floorProgram.empty() || runs < 1 || !(goal > 0))
        fail(usage);
    const auto command = [&watcher](std::vector<std::string> words) {
        if (!watcher.empty())
            words.insert(words.begin(), watcher);
        return words;
    };

    // A first run of each, not counted: it fills the file cache, and the program's run tells the
    // floor which size to show.
    const std::vector<std::string> programCommand = command({program});
    Run first = runOnce(programCommand);
    while (first.unpainted)
        first = runOnce(programCommand);
    const std::vector<std::string> floorCommand = command({floorProgram, first.size});
    runOnce(floorCommand);

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("start-up%s: %d runs each, alternated; platform %s; window %s\n",
                watcher.empty() ? "" : ", watched from outside", runs,
                platform ? platform : "(default)", first.size.c_str());
    std::vector<Run> programRuns, floorRuns;
    // Under a window manager the program's first frame now and then comes before the manager has
    // given the window its size, and the floor, which ends at its own first paint, now and then
    // ends before the X server saw its frame: such a pair is run again (a few times at most, and
    // said).
    int again = 0;
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            programRuns.push_back(runOnce(programCommand));
            floorRuns.push_back(runOnce(floorCommand));
        } else {
            floorRuns.push_back(runOnce(floorCommand));
            programRuns.push_back(runOnce(programCommand));
        }
        const Run& p = programRuns.back();
        const Run& f = floorRuns.back();
        if (!p.unpainted && !f.unpainted && p.size == f.size)
            continue;
        const std::string why = p.unpainted || f.unpainted
                                    ? std::string(p.unpainted ? "the program" : "the floor") +
                                          " ended before the X server saw it drawn"
                                    : "the floor showed " + f.size + ", the program " + p.size;
        if (++again > runs / 4 + 1)
            fail(why);
        std::fprintf(stderr, "startup_runner: %s; that pair is run again\n", why.c_str());
        programRuns.pop_back();
        floorRuns.pop_back();
        --i;
    }
    report(programRuns, floorRuns, !watcher.empty(), goal);
    return 0;
}
