#pragma once
// A Unix domain socket at a path of its own, the way a first start hears a later one: the
// listener answers each caller "ok" and then calls back; the caller waits for that answer.
// Plain POSIX with a QSocketNotifier: Qt's local sockets live in QtNetwork, which every start
// would load (with Kerberos and libproxy behind it) for this one exchange. On Windows the path
// names a named pipe (app/localchannel_win.cpp) that this user alone can open, and the caller
// lets the listener take the foreground before it asks.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace mervane::app {

class LocalListener : public QObject {
public:
    LocalListener();
    ~LocalListener() override; // closes and removes the socket it listens on

    // Listens at path, reachable by this user only. A socket file left there is replaced, as
    // the caller asks when it holds the lock that goes with it. False when it cannot listen,
    // errorString() then says why.
    bool listen(const QString& path);
    QString errorString() const { return m_error; }
    // Stops listening and removes the socket: its descriptors are given back (closing needs them
    // when the program runs at its descriptor limit).
    void close();
    // Called, from the event loop, after each caller has been answered. With every descriptor
    // in use, a caller is still answered (one is kept for it); callers beyond it wait a moment
    // rather than keep the program busy.
    void onCall(std::function<void()> call) { m_call = std::move(call); }

private:
#if defined(Q_OS_WIN)
    class Pipe; // the named pipe and its pending call (app/localchannel_win.cpp)
    std::unique_ptr<Pipe> m_pipe;
#else
    void acceptCallers();
    void backOff();
    void keepSpare();

    int m_socket = -1;
    int m_spare = -1; // kept to take a caller when every other descriptor is in use
    QByteArray m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
#endif
    std::function<void()> m_call;
    QString m_error;
};

enum class CallResult {
    NobodyListens, // no socket there, or nobody behind it (yet): worth trying again
    Answered,      // the listener answered "ok"
    Failed,        // connected but no answer within the wait (or a wrong one), or cannot connect
};

// The caller's side: connects to the listener at path and, once connected, waits up to waitMs
// for its answer.
CallResult callListener(const QString& path, int waitMs);

// Whether count more descriptors can be opened now, probed by opening them: a program at its
// descriptor limit has fewer. Always true on Windows, whose handles have no such limit.
bool descriptorsFree(int count);

} // namespace mervane::app
