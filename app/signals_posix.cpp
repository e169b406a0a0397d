// SIGTERM, SIGINT and SIGHUP through a socket pair into the event loop.
#include "app/signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mervane::app {

namespace {

// The pair's ends: the handler writes into [0], the notifier reads from [1].
int pipeEnds[2] = {-1, -1};

// Time the event loop has to unload after a stop signal before the program ends without it.
constexpr unsigned StopGraceSeconds = 10;

// Only async-signal-safe work here: one write of one byte, errno left as it was found. The write
// end does not block, so a flood of signals drops bytes rather than hanging in the handler; one
// byte is enough to shut down.
extern "C" void relaySignal(int signal) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
    // A stop must end the program even when its event loop never comes back to read the byte
    // (a paint stuck waiting for a thread that could not be started): the answers judged so far
    // are already on disk, saved as the player went.
    ::alarm(StopGraceSeconds);
    errno = savedErrno;
}

// A signal handler may call write() and nothing of Qt's: the line carries the program's name
// itself, where every other line gets it from window::logLine.
extern "C" void endUnanswered(int) {
    static const char message[] = "mervane: le programme ne répondait plus à la demande d'arrêt ; "
                                  "il s'arrête avec les réponses enregistrées jusque-là.\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(1);
}

// The signals relayed.
constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

SignalRelay::SignalRelay(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        // Without the pair the signals keep their default action and end the program as they
        // always did; nothing worse than that can follow.
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    ::fcntl(pipeEnds[0], F_SETFL, ::fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
    auto* notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalRelay::readSignals);
    m_notifier = notifier;
    for (const int signal : Signals)
        setHandler(signal, relaySignal);
    setHandler(SIGALRM, endUnanswered);
}

SignalRelay::~SignalRelay() {
    if (m_notifier == nullptr)
        return;
    for (const int signal : Signals)
        setHandler(signal, SIG_DFL);
    ::alarm(0);
    setHandler(SIGALRM, SIG_DFL);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void ignoreFileSizeLimit() {
    ::signal(SIGXFSZ, SIG_IGN);
}

void SignalRelay::readSignals() {
    char byte = 0;
    if (::read(pipeEnds[1], &byte, 1) != 1)
        return;
    if (m_onSignal)
        m_onSignal(static_cast<unsigned char>(byte));
}

} // namespace mervane::app
