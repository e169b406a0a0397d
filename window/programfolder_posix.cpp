#include "window/savedlocation.h"

#include <QFileInfo>
#include <QStringList>

namespace mervane::window {

namespace {

// A folder's path with links and "." and ".." resolved, or empty when it does not exist.
QString resolved(const QString& folder) {
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace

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
