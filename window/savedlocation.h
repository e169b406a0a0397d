#pragma once
// Where the saved answers file lives. Beside the program when its folder takes new files, as the
// quiz always kept it; otherwise (the program installed in a system folder) the same file name in
// the user's data folder, so that answers are still kept. Start-up reads and unload writes the
// same place because both ask here.

#include <QString>

#include <functional>

namespace mervane::window {

// Whether new files can be made in a folder.
using FolderCheck = std::function<bool(const QString& folder)>;

// The system's access check for writing (what the user may do, not what the disk holds);
// tests hand in their own.
bool folderIsWritable(const QString& folder);

// programFolder + "/" + programName + ".REP" when programFolder is writable; otherwise the same
// name in the per-user data folder (QStandardPaths::AppDataLocation), created here when missing.
QString savedAnswersLocation(const QString& programFolder, const QString& programName,
                             const FolderCheck& writable = folderIsWritable);

} // namespace mervane::window
