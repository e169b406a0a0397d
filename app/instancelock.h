#pragma once
// The one-window guard's lock: a file held with the system's own lock (flock), which goes with the
// process that holds it. A run killed or crashed leaves no held lock behind, whatever its file
// holds: an empty file, garbage, another machine's name, or a process id that another program
// has since. What the file says is only for people who look.
// On Windows the lock is a named mutex instead (app/instancelock_win.cpp), named after the path's
// file name in the session's namespace and reachable by this user alone: it exists exactly as long
// as a process holds it open.

#include <QString>

namespace mervane::app {

class InstanceLock {
public:
    enum class State {
        Held,          // this run holds it
        HeldElsewhere, // a live process holds it
        Refused,       // something other than a lock file of ours is in its place: refusal()
        Unavailable,   // no lock can be had here (a folder that takes no file, no file locks)
    };

    // Takes the lock at path when nobody holds it.
    explicit InstanceLock(const QString& path);
    ~InstanceLock(); // releases it and removes its file
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return m_state; }
    // Where and what, in the player's words, when Refused; why, when Unavailable.
    QString refusal() const { return m_refusal; }

private:
    QString m_path;
#if defined(Q_OS_WIN)
    void* m_mutex = nullptr; // the named mutex this run holds
#else
    int m_fd = -1;
#endif
    State m_state = State::Unavailable;
    QString m_refusal;
};

} // namespace mervane::app
