#include "app/instanceplace.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace mervane::app {

namespace {

// A folder no other user can enter or plant anything in: a folder of this user's, mode 0700.
bool isPrivateFolder(const QString& folder) {
    struct stat status {};
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

QString instanceUser() {
    return QString::number(::getuid());
}

// The user's runtime folder ($XDG_RUNTIME_DIR, or the private one Qt makes instead), else a folder
// of the program's own in the data folder. Never a folder others can write in under a name they
// can guess, such as /tmp: a lock or a socket planted there would keep every start from opening
// a window.
QString privateFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (isPrivateFolder(runtime))
        return runtime;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data))
        return {};
    const QString own = QDir(data).filePath(QStringLiteral("run"));
    const QByteArray path = QFile::encodeName(own);
    if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(own) ? own : QString();
}

} // namespace mervane::app
