#include "window/savedlocation.h"

#include "engine/savedanswers.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace mervane::window {

namespace {

// A folder's path with links and "." and ".." resolved, or empty when it does not exist.
QString resolved(const QString& folder) {
    return QFileInfo(folder).canonicalFilePath();
}

// The file, inside the data folder, for the answers a copy could not save beside it: in a folder
// named after the copy's resolved folder (its absolute path when it cannot be resolved), which a
// hash keeps to one short, valid file name whatever the path. Empty without a data folder.
QString copyFile(const QString& programFolder, const QString& programName) {
    if (userDataFolder().isEmpty())
        return QString();
    QString path = resolved(programFolder);
    if (path.isEmpty())
        path = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return SavedAnswersPath(userDataFolder() + QStringLiteral("/copies/") +
                                QString::fromLatin1(hash.toHex().left(16)),
                            programName);
}

} // namespace

bool isSystemProgramFolder(const QString& folder) {
    const QString path = resolved(folder);
    if (path.isEmpty())
        return false;
    static const SystemProgramFolders system = [] {
        SystemProgramFolders named = systemProgramFolders();
        QStringList found;
        for (const QString& name : named.folders) {
            if (const QString held = resolved(name); !held.isEmpty())
                found.append(held);
        }
        named.folders = found;
        return named;
    }();
    return std::any_of(system.folders.begin(), system.folders.end(), [&](const QString& held) {
        return path.compare(held, system.names) == 0 ||
               (system.programsInFoldersOfTheirOwn && path.startsWith(held + u'/', system.names));
    });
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
    if (userDataFolder().isEmpty())
        return QString();
    QDir().mkpath(userDataFolder());
    return SavedAnswersPath(userDataFolder(), programName);
}

QString savedAnswersInstead(const QString& programFolder, const QString& programName,
                            const FolderCheck& keepsBeside) {
    return keepsBeside(programFolder) ? copyFile(programFolder, programName) : QString();
}

QString savedAnswersToRead(const QString& programFolder, const QString& programName,
                           const FolderCheck& keepsBeside) {
    const QString beside = SavedAnswersPath(programFolder, programName);
    if (keepsBeside(programFolder)) {
        // Only when strictly newer: after a save beside the program that file wins, also on a disk
        // whose times are coarse.
        const QFileInfo besideFile(beside);
        const QString copy = copyFile(programFolder, programName);
        const QFileInfo instead(copy);
        const bool readInstead =
            !copy.isEmpty() && instead.isFile() &&
            (!besideFile.isFile() || instead.lastModified() > besideFile.lastModified());
        return readInstead ? copy : beside;
    }
    const QString inDataFolder = dataFolderLocation(programName);
    return !inDataFolder.isEmpty() && QFileInfo(inDataFolder).isFile() ? inDataFolder : beside;
}

QString dataFolderLocation(const QString& programName) {
    const QString folder = userDataFolder();
    return folder.isEmpty() ? QString() : SavedAnswersPath(folder, programName);
}

SaveLocations decideSaveLocations(const QString& programFolder, const QString& programName,
                                  const FolderCheck& keepsBeside) {
    SaveLocations locations;
    const bool beside = keepsBeside(programFolder);
    locations.writeInDataFolder = !beside;
    locations.write =
        beside ? SavedAnswersPath(programFolder, programName) : dataFolderLocation(programName);
    locations.instead = beside ? copyFile(programFolder, programName) : QString();
    locations.read =
        savedAnswersToRead(programFolder, programName, [beside](const QString&) { return beside; });
    return locations;
}

} // namespace mervane::window
