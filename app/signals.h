#pragma once
// Being told to stop from outside turned into an ordinary event of the event loop, so that a
// program asked to end this way shuts down the same way as one whose window is closed. On POSIX
// systems SIGTERM, SIGINT and SIGHUP (app/signals_posix.cpp); on Windows the console's control
// events when the program was started from a console: Ctrl+C, Ctrl+Break, the console closed, the
// session ending (app/signals_win.cpp). The end of a desktop session reaches the window itself,
// as QGuiApplication::commitDataRequest.

#include <QObject>

#include <functional>

namespace mervane::app {

// Installs the handlers on construction and puts the default ones back on destruction. One
// instance at a time. onSignal runs on the thread that owns the relay, in its event loop, with
// the number of the signal (or console event) that arrived.
class SignalRelay : public QObject {
public:
    explicit SignalRelay(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
    ~SignalRelay() override;

    SignalRelay(const SignalRelay&) = delete;
    SignalRelay& operator=(const SignalRelay&) = delete;

private:
    void readSignals();

    std::function<void(int)> m_onSignal;
    QObject* m_notifier = nullptr; // tells the event loop that a stop arrived
};

// A file over the size limit (ulimit -f) must not kill the program in the middle of a save: with
// SIGXFSZ ignored the write fails with EFBIG and is handled like a full disk. Windows has no such
// limit: nothing to do there.
void ignoreFileSizeLimit();

} // namespace mervane::app
