// The first start's channel on Windows: a named pipe with one instance, made first by this run
// (FILE_FLAG_FIRST_PIPE_INSTANCE: a pipe of that name made earlier by anyone else makes listen()
// fail rather than be shared), reachable by this user alone and from this machine only. The
// listener waits for a caller with overlapped I/O that a QWinEventNotifier hands to the event
// loop, answers "ok", waits for the caller to close (or gives up on it after a moment), then waits
// for the next. The caller checks that the pipe's server is a process of this user's before it
// believes the answer, and lets that process take the foreground.

#include "app/localchannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTimer>
#include <QWinEventNotifier>

#include "app/win/usersecurity.h"

#include "platform/win/systemerror.h"

#include <windows.h>

namespace mervane::app {

namespace {

constexpr char Answer[] = "ok";
// How long a caller that was answered may keep the pipe before it is cut off.
constexpr int CallerCloseWaitMs = 3000;

std::wstring pipeName(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

QString systemMessage(DWORD error) {
    const std::wstring text = platform::win::systemErrorText(error);
    return text.empty() ? QStringLiteral("erreur %1").arg(error) : QString::fromStdWString(text);
}

} // namespace

class LocalListener::Pipe : public QObject {
public:
    Pipe(HANDLE pipe, std::function<void()> answered)
        : m_pipe(pipe), m_event(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          m_answered(std::move(answered)) {
        m_notifier = new QWinEventNotifier(m_event, this);
        connect(m_notifier, &QWinEventNotifier::activated, this, [this] { stepDone(); });
        m_callerTimeout.setSingleShot(true);
        m_callerTimeout.setInterval(CallerCloseWaitMs);
        connect(&m_callerTimeout, &QTimer::timeout, this, [this] { CancelIoEx(m_pipe, &m_io); });
        waitForCaller();
    }

    ~Pipe() override {
        delete m_notifier;
        CancelIoEx(m_pipe, &m_io);
        DWORD ignored = 0;
        GetOverlappedResult(m_pipe, &m_io, &ignored, TRUE);
        CloseHandle(m_pipe);
        CloseHandle(m_event);
    }

private:
    enum class Step { WaitingForCaller, WaitingForClose, Stopped };

    void startIo() {
        m_io = OVERLAPPED{};
        m_io.hEvent = m_event;
    }

    void waitForCaller() {
        startIo();
        m_step = Step::WaitingForCaller;
        if (ConnectNamedPipe(m_pipe, &m_io))
            return; // done at once: the event is set
        switch (GetLastError()) {
        case ERROR_IO_PENDING:
            return;
        case ERROR_PIPE_CONNECTED: // a caller came between two waits
            SetEvent(m_event);
            return;
        default:
            m_step = Step::Stopped; // nothing more can be heard here; the window stays usable
            return;
        }
    }

    void stepDone() {
        DWORD ignored = 0;
        const BOOL succeeded = GetOverlappedResult(m_pipe, &m_io, &ignored, FALSE);
        if (!succeeded && GetLastError() == ERROR_IO_INCOMPLETE)
            return;
        ResetEvent(m_event);
        switch (m_step) {
        case Step::WaitingForCaller:
            if (succeeded && answerCaller()) {
                if (m_answered)
                    m_answered();
                return;
            }
            nextCaller();
            return;
        case Step::WaitingForClose:
            m_callerTimeout.stop();
            nextCaller();
            return;
        case Step::Stopped:
            return;
        }
    }

    // Writes the answer, then waits for the caller to close: a read that ends when it does.
    bool answerCaller() {
        OVERLAPPED write{};
        write.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        DWORD written = 0;
        // Two bytes into the empty buffer of a new connection: done at once or nearly.
        BOOL ok = WriteFile(m_pipe, Answer, sizeof Answer - 1, nullptr, &write);
        if (!ok && GetLastError() == ERROR_IO_PENDING &&
            WaitForSingleObject(write.hEvent, CallerCloseWaitMs) != WAIT_OBJECT_0)
            CancelIoEx(m_pipe, &write);
        ok = GetOverlappedResult(m_pipe, &write, &written, TRUE) && written == sizeof Answer - 1;
        CloseHandle(write.hEvent);
        if (!ok)
            return false;
        startIo();
        m_step = Step::WaitingForClose;
        if (!ReadFile(m_pipe, &m_readByte, 1, nullptr, &m_io) && GetLastError() != ERROR_IO_PENDING)
            SetEvent(m_event); // closed already
        m_callerTimeout.start();
        return true;
    }

    void nextCaller() {
        DisconnectNamedPipe(m_pipe);
        waitForCaller();
    }

    HANDLE m_pipe;
    HANDLE m_event;
    OVERLAPPED m_io{};
    char m_readByte = 0;
    Step m_step = Step::WaitingForCaller;
    QWinEventNotifier* m_notifier = nullptr;
    QTimer m_callerTimeout;
    std::function<void()> m_answered;
};

LocalListener::LocalListener() = default;

LocalListener::~LocalListener() = default;

void LocalListener::close() {
    m_pipe.reset();
}

bool LocalListener::listen(const QString& path) {
    m_error.clear();
    if (m_pipe) {
        m_error = QStringLiteral("déjà à l'écoute");
        return false;
    }
    win::UserOnlySecurity security;
    const HANDLE pipe = CreateNamedPipeW(
        pipeName(path).c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 16, 16, 0,
        security.attributes());
    if (pipe == INVALID_HANDLE_VALUE) {
        m_error = QStringLiteral("CreateNamedPipe %1 : %2")
                      .arg(QDir::toNativeSeparators(path), systemMessage(GetLastError()));
        return false;
    }
    m_pipe = std::make_unique<Pipe>(pipe, [this] {
        if (m_call)
            m_call();
    });
    return true;
}

CallResult callListener(const QString& path, int waitMs) {
    // Identification only: the listener may learn who calls, never act as the caller.
    const HANDLE pipe = CreateFileW(
        pipeName(path).c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
        FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // No pipe yet, or the listener busy with another caller: worth trying again.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PIPE_BUSY ? CallResult::NobodyListens
                                                                         : CallResult::Failed;
    }
    ULONG server = 0;
    CallResult result = CallResult::Failed;
    if (GetNamedPipeServerProcessId(pipe, &server) && win::isProcessOfCurrentUser(server)) {
        // Windows gives the foreground only to the process the player is using, which is this
        // one: it passes it on to the window it asks forward.
        AllowSetForegroundWindow(server);
        OVERLAPPED read{};
        read.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        char answer[sizeof Answer - 1] = {};
        DWORD got = 0;
        const QDeadlineTimer deadline(waitMs);
        while (got < sizeof answer) {
            ResetEvent(read.hEvent);
            DWORD now = 0;
            if (!ReadFile(pipe, answer + got, DWORD(sizeof answer - got), nullptr, &read) &&
                GetLastError() != ERROR_IO_PENDING)
                break;
            if (WaitForSingleObject(read.hEvent, DWORD(deadline.remainingTime())) != WAIT_OBJECT_0)
                CancelIoEx(pipe, &read);
            if (!GetOverlappedResult(pipe, &read, &now, TRUE) || now == 0)
                break;
            got += now;
        }
        CloseHandle(read.hEvent);
        if (got == sizeof answer && std::equal(answer, answer + got, Answer))
            result = CallResult::Answered;
    }
    CloseHandle(pipe);
    return result;
}

bool descriptorsFree(int) {
    return true;
}

} // namespace mervane::app
