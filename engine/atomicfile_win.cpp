// The replacement on Windows: a temporary file beside the target, written, flushed to the disk and
// closed with every result checked, then moved over the target in one step with
// MOVEFILE_WRITE_THROUGH, which returns only once the move is on the disk (NTFS logs the rename,
// so a power cut leaves either the old file or the new one). Errors are Windows' own codes
// (GetLastError). A target that another program holds open without letting it be replaced (an
// antivirus scanner, an editor) is tried again for a moment before the failure is reported.

#include "engine/atomicfile.h"
#include "engine/filefault.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <string>
#include <utility>

#include <windows.h>

// "An operation is not supported on a directory": Windows' code, missing from MinGW's headers.
#ifndef ERROR_DIRECTORY_NOT_SUPPORTED
#define ERROR_DIRECTORY_NOT_SUPPORTED 336L
#endif

namespace mervane {

namespace {

// A step that fails before it does anything when a test says so; a flush or a close still runs
// and fails after it, as a disk's would.
template <typename Call> bool checked(FileStep step, Call call) {
    const int fault = injectedFault(step);
    const bool runsAnyway = step == FileStep::Sync || step == FileStep::Close;
    if (fault != 0 && !runsAnyway) {
        SetLastError(DWORD(fault));
        return false;
    }
    const bool ok = call();
    if (ok && fault != 0) {
        SetLastError(DWORD(fault));
        return false;
    }
    return ok;
}

std::wstring native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

QString randomName(const QString& fileName) {
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = fileName + u'.';
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return name;
}

// How long a file held open by another program is waited for: a scanner holds a new file for a
// fraction of a second.
constexpr int InUseAttempts = 10;
constexpr int InUseWaitMs = 200;

// Whether another program has the target open in a way that keeps it from being replaced. A
// replacement over such a file fails with ERROR_ACCESS_DENIED as well as with a sharing violation;
// opening it for deletion, sharing everything, tells the two apart.
bool heldByAnotherProgram(const std::wstring& target) {
    const HANDLE probe =
        CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        return false;
    }
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool isInUse(DWORD error, const std::wstring& target) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           (error == ERROR_ACCESS_DENIED && heldByAnotherProgram(target));
}

bool writeAll(HANDLE file, QByteArrayView bytes) {
    if (const int fault = injectedFault(FileStep::Write); fault != 0) {
        SetLastError(DWORD(fault));
        return false;
    }
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, at, chunk, &written, nullptr))
            return false;
        at += written;
        left -= written;
    }
    return true;
}

FileWrite failed() {
    const DWORD error = GetLastError();
    return {false, error == 0 ? 0 : int(error)};
}

} // namespace

FileWrite replaceFileContent(const QString& path, QByteArrayView bytes) {
    const QFileInfo info(path);
    const std::wstring target = native(info.absoluteFilePath());
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {false, int(ERROR_DIRECTORY_NOT_SUPPORTED)};
    // A read-only file is not replaced behind its back, though its folder would allow it.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        return {false, int(ERROR_ACCESS_DENIED)};
    if (!exists && GetLastError() == ERROR_PATH_NOT_FOUND)
        return {false, int(ERROR_PATH_NOT_FOUND)};

    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = native(info.absolutePath() + u'/' + randomName(info.fileName()));
        if (!checked(FileStep::Create, [&] {
                file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
                return file != INVALID_HANDLE_VALUE;
            })) {
            file = INVALID_HANDLE_VALUE;
            if (GetLastError() != ERROR_FILE_EXISTS)
                return failed();
        }
    }
    if (file == INVALID_HANDLE_VALUE)
        return failed();

    const auto failedRemovingTemporary = [&] {
        const FileWrite result = failed();
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        DeleteFileW(temporary.c_str());
        return result;
    };
    if (!writeAll(file, bytes))
        return failedRemovingTemporary();
    if (!checked(FileStep::Sync, [&] { return FlushFileBuffers(file) != 0; }))
        return failedRemovingTemporary();
    const bool closed = checked(FileStep::Close, [&] {
        const BOOL ok = CloseHandle(std::exchange(file, INVALID_HANDLE_VALUE));
        return ok != 0;
    });
    if (!closed)
        return failedRemovingTemporary();

    for (int attempt = 1;; ++attempt) {
        if (checked(FileStep::Rename, [&] {
                return MoveFileExW(temporary.c_str(), target.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
            }))
            return {true, 0};
        const DWORD error = GetLastError();
        if (!isInUse(error, target)) {
            SetLastError(error);
            return failedRemovingTemporary();
        }
        if (attempt == InUseAttempts) {
            SetLastError(ERROR_SHARING_VIOLATION);
            return failedRemovingTemporary();
        }
        QThread::msleep(InUseWaitMs);
    }
}

} // namespace mervane
