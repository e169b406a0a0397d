#include "window/savedlocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace mervane::window {

// Empty without a home: Qt would make "//.local/share/..." of an unset HOME, a folder of the
// system's root that is nobody's.
QString userDataFolder() {
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome) && qEnvironmentVariableIsEmpty("HOME"))
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool folderIsWritable(const QString& folder) {
    return QFileInfo(folder).isWritable();
}

SystemProgramFolders systemProgramFolders() {
    SystemProgramFolders system;
    for (const char* name : {"/usr/bin", "/usr/games", "/usr/local/bin", "/usr/local/games", "/bin",
                             MERVANE_INSTALL_BINDIR})
        system.folders.append(QString::fromUtf8(name));
    return system;
}

} // namespace mervane::window
