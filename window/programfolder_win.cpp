#include "window/savedlocation.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>

#include <windows.h>

namespace mervane::window {

namespace {

QString knownFolder(const wchar_t* variable) {
    wchar_t value[MAX_PATH + 1];
    const DWORD length = GetEnvironmentVariableW(variable, value, MAX_PATH + 1);
    return length == 0 || length > MAX_PATH ? QString()
                                            : QString::fromWCharArray(value, int(length));
}

} // namespace

// The user's roaming application data (%APPDATA%), which Windows names whatever the environment
// says.
QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool folderIsWritable(const QString& folder) {
    // Hidden, removed by the system as soon as it is closed, even if the program ends right here.
    const QString probe = QDir(folder).filePath(
        QStringLiteral(".mervane-%1.tmp")
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    const HANDLE file = CreateFileW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(probe).utf16()), GENERIC_WRITE, 0,
        nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

SystemProgramFolders systemProgramFolders() {
    SystemProgramFolders system{
        .folders = {}, .programsInFoldersOfTheirOwn = true, .names = Qt::CaseInsensitive};
    for (const wchar_t* variable :
         {L"ProgramFiles", L"ProgramFiles(x86)", L"ProgramW6432", L"SystemRoot"}) {
        if (const QString found = knownFolder(variable); !found.isEmpty())
            system.folders.append(found);
    }
    return system;
}

} // namespace mervane::window
