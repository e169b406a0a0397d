#include "window/savedlocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace mervane::window {

namespace {

// A folder's path with links and "." and ".." resolved, or empty when it does not exist.
QString resolved(const QString& folder) {
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace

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

bool isSystemProgramFolder(const QString& folder) {
    const QString path = resolved(folder);
    if (path.isEmpty())
        return false;
    static const QStringList systemFolders = [] {
        QStringList folders;
        for (const char* name : {"/usr/bin", "/usr/games", "/usr/local/bin", "/usr/local/games",
                                 "/bin", MERVANE_INSTALL_BINDIR}) {
            if (const QString found = resolved(QString::fromUtf8(name)); !found.isEmpty())
                folders.append(found);
        }
        return folders;
    }();
    return systemFolders.contains(path);
}

} // namespace mervane::window
