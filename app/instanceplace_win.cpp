#include "app/instanceplace.h"

#include "app/win/usersecurity.h"

namespace mervane::app {

QString instanceUser() {
    return win::currentUserSid();
}

// The pipes' namespace of this machine; the lock's mutex takes the lock's file name in the
// session's namespace (app/instancelock_win.cpp).
QString privateFolder() {
    // Without the user's id the names would not be this user's alone.
    return instanceUser().isEmpty() ? QString() : QStringLiteral("//./pipe");
}

} // namespace mervane::app
