#include "savedlocation.h"

#include "savedanswers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace mervane::window {

namespace {

QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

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

bool keepsAnswersBeside(const QString& folder) {
    return folderIsWritable(folder) && !isSystemProgramFolder(folder);
}

QString savedAnswersLocation(const QString& programFolder, const QString& programName,
                             const FolderCheck& keepsBeside) {
    if (keepsBeside(programFolder))
        return SavedAnswersPath(programFolder, programName);
    // A folder that cannot be made only means that the save fails, as a save into any unusable
    // folder does.
    QDir().mkpath(dataFolder());
    return SavedAnswersPath(dataFolder(), programName);
}

QString savedAnswersToRead(const QString& programFolder, const QString& programName,
                           const FolderCheck& keepsBeside) {
    const QString beside = SavedAnswersPath(programFolder, programName);
    if (keepsBeside(programFolder))
        return beside;
    const QString inDataFolder = SavedAnswersPath(dataFolder(), programName);
    return QFileInfo(inDataFolder).isFile() ? inDataFolder : beside;
}

QString dataFolderLocation(const QString& programName) {
    return SavedAnswersPath(dataFolder(), programName);
}

} // namespace mervane::window
