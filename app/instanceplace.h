#pragma once
// Where the one-window guard keeps its lock and its channel, the platform's part: somewhere only
// this user can reach, under names of this user's, so that another user's run never blocks this
// one and nothing planted by someone else can keep the quiz from opening.
//   POSIX:   a folder of this user's, mode 0700 (the runtime folder, else one in the data folder);
//            the lock is a file there, the channel a Unix socket beside it.
//   Windows: the system's named objects: the lock is a mutex of the session's namespace, the
//            channel a named pipe; both made with a descriptor that lets this user alone in.

#include <QString>

namespace mervane::app {

// What tells this user's objects from another user's: the user's number on POSIX, the security id
// on Windows.
QString instanceUser();

// The folder the lock's and the channel's paths are made in: a private folder on POSIX, the named
// pipes' namespace on Windows. Empty when there is none.
QString privateFolder();

} // namespace mervane::app
