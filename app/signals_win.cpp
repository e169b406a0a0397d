// The console's control events on Windows. A program of the GUI subsystem started from a console
// (cmd, PowerShell) gets none by itself: it attaches to that console first, which also gives its
// messages a place to go. The system calls the handler on a thread of its own; the handler wakes
// the event loop through an event that a QWinEventNotifier watches, as the POSIX handler writes
// into a socket pair. For the console closing, the user logging off or the machine shutting down,
// the process ends as soon as the handler returns: the handler waits until the program has
// unloaded (its answers saved), within the few seconds the system grants.

#include "app/signals.h"
#include "window/messageline.h"
#include "window/savefailure.h"

#include <QWinEventNotifier>

#include <atomic>

#include <windows.h>

namespace mervane::app {

namespace {

// Made once and kept for the program's life: the system's handler thread may still wait on them
// while the relay goes away.
HANDLE stopArrived = nullptr; // auto-reset: set by the handler, watched by the event loop
HANDLE unloaded = nullptr;    // manual reset: set once the program has unloaded
std::atomic<DWORD> lastEvent{0};

// Time the event loop has to unload after Ctrl+C or Ctrl+Break before the program ends without it.
constexpr DWORD StopGraceMs = 10'000;
// The system ends the process 5 s after a console closed; the handler returns just before.
constexpr DWORD ClosingGraceMs = 4'500;

bool endsProcessOnReturn(DWORD type) {
    return type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT;
}

BOOL WINAPI relayControlEvent(DWORD type) {
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    lastEvent = type;
    SetEvent(stopArrived);
    if (endsProcessOnReturn(type)) {
        WaitForSingleObject(unloaded, ClosingGraceMs);
        return TRUE;
    }
    // A stop must end the program even when its event loop never comes back to it.
    if (WaitForSingleObject(unloaded, StopGraceMs) == WAIT_TIMEOUT) {
        window::logLine(QStringLiteral("le programme ne répondait plus à la demande d'arrêt ; il "
                                       "s'arrête avec les réponses enregistrées jusque-là."));
        ExitProcess(1);
    }
    return TRUE;
}

} // namespace

SignalRelay::SignalRelay(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal)) {
    if (stopArrived == nullptr) {
        stopArrived = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        unloaded = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    if (stopArrived == nullptr || unloaded == nullptr)
        return; // the events keep their default action and end the program as they always did
    ResetEvent(unloaded);
    window::joinParentConsole();
    auto* notifier = new QWinEventNotifier(stopArrived, this);
    connect(notifier, &QWinEventNotifier::activated, this, &SignalRelay::readSignals);
    m_notifier = notifier;
    SetConsoleCtrlHandler(relayControlEvent, TRUE);
}

SignalRelay::~SignalRelay() {
    if (m_notifier == nullptr)
        return;
    delete m_notifier;
    // The program has unloaded: a handler waiting for it lets the system go on.
    SetEvent(unloaded);
    SetConsoleCtrlHandler(relayControlEvent, FALSE);
}

void SignalRelay::readSignals() {
    if (m_onSignal)
        m_onSignal(static_cast<int>(lastEvent.load()));
}

void ignoreFileSizeLimit() {}

} // namespace mervane::app
