#pragma once
// This user's identity on Windows, for the named objects of the one-window guard: the security id
// that names them, a descriptor that lets this user alone reach them, and whether another
// process is this user's.

#include <QString>

#include <windows.h>

namespace mervane::app::win {

// The security id of the user this process runs as ("S-1-5-21-…"); empty when it cannot be read.
QString currentUserSid();

// Security attributes whose descriptor gives this user every access and nobody else any, not even
// inherited from a parent. attributes() is null when the descriptor could not be made: the object
// is then made with the default one (this user, the system and administrators).
class UserOnlySecurity {
public:
    UserOnlySecurity();
    ~UserOnlySecurity();
    UserOnlySecurity(const UserOnlySecurity&) = delete;
    UserOnlySecurity& operator=(const UserOnlySecurity&) = delete;

    SECURITY_ATTRIBUTES* attributes() { return m_descriptor ? &m_attributes : nullptr; }

private:
    PSECURITY_DESCRIPTOR m_descriptor = nullptr;
    SECURITY_ATTRIBUTES m_attributes{};
};

// Whether the process with this id runs as the same user as this one.
bool isProcessOfCurrentUser(DWORD processId);

} // namespace mervane::app::win
