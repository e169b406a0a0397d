#pragma once
// A Unix domain socket at a path of its own, the way a first start hears a later one: the
// listener answers each caller "ok" and then calls back; the caller waits for that answer.
// Plain POSIX with a QSocketNotifier: Qt's local sockets live in QtNetwork, which every start
// would load (with Kerberos and libproxy behind it) for this one exchange.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace mervane::app {

class LocalListener : public QObject {
public:
    LocalListener();
    ~LocalListener() override; // closes and removes the socket it listens on

    // Listens at path, reachable by this user only. A socket file left there is replaced, as
    // the caller asks when it holds the lock that goes with it. False when it cannot listen.
    bool listen(const QString& path);
    // Called, from the event loop, after each caller has been answered.
    void onCall(std::function<void()> call) { m_call = std::move(call); }

private:
    void acceptCallers();

    int m_socket = -1;
    QByteArray m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_call;
};

// The caller's side: connects to the listener at path and waits up to waitMs for its answer.
// Whether the answer was "ok"; nullopt when nobody listens there (yet) or nothing came back.
std::optional<bool> callListener(const QString& path, int waitMs);

} // namespace mervane::app
