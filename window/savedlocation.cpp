#include "savedlocation.h"

#include "savedanswers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mervane::window {

bool folderIsWritable(const QString& folder) {
    return QFileInfo(folder).isWritable();
}

QString savedAnswersLocation(const QString& programFolder, const QString& programName,
                             const FolderCheck& writable) {
    if (writable(programFolder))
        return SavedAnswersPath(programFolder, programName);
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A folder that cannot be made only means that no file is found and the save fails, as a
    // save into any unusable folder does.
    QDir().mkpath(dataFolder);
    return SavedAnswersPath(dataFolder, programName);
}

} // namespace mervane::window
