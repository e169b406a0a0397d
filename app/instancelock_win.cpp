/*
 * Makes a named mutex serve as the lock: the constructor turns the outcome of creating it into one
 * of the four states, and the destructor closes the handle that only a Held instance keeps.
 */
#include "app/instancelock.h"

#include "app/win/usersecurity.h"

#include <QFileInfo>

#include "platform/win/systemerror.h"

#include <windows.h>

namespace mervane::app {

namespace {

QString systemMessage(DWORD error) {
    const std::wstring text = platform::win::systemErrorText(error);
    return text.empty() ? QStringLiteral("erreur %1").arg(error) : QString::fromStdWString(text);
}

} // namespace

InstanceLock::InstanceLock(const QString& path) : m_path(path) {
    // The folder is dropped: //./pipe/a.lock gives Local\a.lock, so paths that differ only by
    // folder share one lock.
    const QString name = QStringLiteral("Local\\") + QFileInfo(path).fileName();
    win::UserOnlySecurity security;
    HANDLE mutex =
        CreateMutexW(security.attributes(), FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    // Read at once, before another call can overwrite it; it matters on success too, where it
    // tells a new mutex from an existing one.
    const DWORD error = GetLastError();
    if (mutex == nullptr) {
        if (error == ERROR_ACCESS_DENIED) {
            // Only another user's object of that name refuses this user.
            m_state = State::Refused;
            m_refusal = QStringLiteral("le nom du verrou %1 est pris par un objet d'un autre "
                                       "utilisateur ; il n'est pas remplacé. Fermez sa session, "
                                       "puis relancez le quiz.")
                            .arg(name);
            return;
        }
        // The state stays Unavailable, its initial value.
        m_refusal = systemMessage(error);
        return;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        // Kept open, this handle would hold the name even after the other process ends.
        CloseHandle(mutex);
        m_state = State::HeldElsewhere;
        return;
    }
    m_mutex = mutex;
    m_state = State::Held;
}

InstanceLock::~InstanceLock() {
    // The last handle closed, the name is free again.
    if (m_mutex)
        CloseHandle(m_mutex);
}

} // namespace mervane::app
