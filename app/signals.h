#pragma once
// SIGTERM, SIGINT and SIGHUP turned into an ordinary event of the event loop, so that a program
// asked to end by a signal shuts down the same way as one whose window is closed.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace mervane::app {

// Installs the handlers on construction and puts the default ones back on destruction. One
// instance at a time. onSignal runs on the thread that owns the relay, in its event loop, with
// the number of the signal that arrived.
class SignalRelay : public QObject {
public:
    explicit SignalRelay(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
    ~SignalRelay() override;

    SignalRelay(const SignalRelay&) = delete;
    SignalRelay& operator=(const SignalRelay&) = delete;

private:
    // The signals relayed.
    static const int Signals[3];

    void readSignals();

    std::function<void(int)> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};

// A file over the size limit (ulimit -f) must not kill the program in the middle of a save: with
// SIGXFSZ ignored the write fails with EFBIG and is handled like a full disk.
void ignoreFileSizeLimit();

} // namespace mervane::app
