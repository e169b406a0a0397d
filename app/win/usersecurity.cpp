/*
 * Reads the user's security id out of a process token and uses it in two forms: as text, to build
 * a descriptor naming that user, and in binary, to compare two processes. Both start from the same
 * token query, whose failure travels up as an empty buffer, then an empty string, null attributes
 * or false.
 */
#include "app/win/usersecurity.h"

#include <sddl.h>

#include <memory>
#include <vector>

namespace mervane::app::win {

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

// The TOKEN_USER of a process's token, or empty.
std::vector<char> tokenUser(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    const OwnedHandle ownedToken(token);
    DWORD size = 0;
    // Called without a buffer, this fails but reports the byte count needed, so the size is tested
    // rather than the result.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    if (size == 0)
        return {};
    std::vector<char> buffer(size);
    if (!GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        return {};
    return buffer;
}

// The id lies inside the buffer: user must be non-empty and outlive the returned pointer.
PSID sidOf(std::vector<char>& user) {
    return reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
}

} // namespace

QString currentUserSid() {
    std::vector<char> user = tokenUser(GetCurrentProcess());
    if (user.empty())
        return {};
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(sidOf(user), &text))
        return {};
    const QString sid = QString::fromWCharArray(text);
    LocalFree(text);
    return sid;
}

UserOnlySecurity::UserOnlySecurity() {
    const QString sid = currentUserSid();
    if (sid.isEmpty())
        return;
    // A protected list with one entry: every right to this user.
    const QString sddl = QStringLiteral("D:P(A;;GA;;;%1)").arg(sid);
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
            reinterpret_cast<const wchar_t*>(sddl.utf16()), SDDL_REVISION_1, &m_descriptor,
            nullptr)) {
        // Null here makes attributes() return null and the destructor skip LocalFree.
        m_descriptor = nullptr;
        return;
    }
    m_attributes.nLength = sizeof m_attributes;
    m_attributes.lpSecurityDescriptor = m_descriptor;
    m_attributes.bInheritHandle = FALSE;
}

UserOnlySecurity::~UserOnlySecurity() {
    if (m_descriptor)
        LocalFree(m_descriptor);
}

bool isProcessOfCurrentUser(DWORD processId) {
    const OwnedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process)
        return false;
    std::vector<char> theirs = tokenUser(process.get());
    std::vector<char> ours = tokenUser(GetCurrentProcess());
    // The emptiness tests must precede sidOf, which reads the buffers; an unreadable token counts
    // as another user's.
    return !theirs.empty() && !ours.empty() && EqualSid(sidOf(theirs), sidOf(ours));
}

} // namespace mervane::app::win
