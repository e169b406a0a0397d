#pragma once
// Where the saved answers file lives. Beside the program when the program is a copy of its
// user's (the build tree, a folder on a USB stick) whose folder takes new files, as the quiz always
// kept it; otherwise (an installed program, a read-only medium) the same file name in the user's
// data folder, so that answers are still kept and each user has their own. A copy that could not
// save beside it may save in a folder of its own inside the data folder instead. Start-up and
// unload both ask here, so answers are read from where they were written.

#include <QString>
#include <QStringList>

#include <functional>

namespace mervane::window {

// Whether a program folder keeps the answers beside the program.
using FolderCheck = std::function<bool(const QString& folder)>;

// The platform's part (window/programfolder_posix.cpp, window/programfolder_win.cpp):
// The per-user data folder (QStandardPaths::AppDataLocation): ~/.local/share/mervane, or
// %APPDATA%\mervane on Windows. Empty when there is none (POSIX: HOME unset).
QString userDataFolder();

// Whether the folder takes new files. POSIX: the system's access check for writing (what the user
// may do, not what the disk holds). Windows: a new file made there and removed, since whether one
// may write is not told by the folder's attributes (Program Files has none) but by its access
// list, which Windows checks only when a file is made.
bool folderIsWritable(const QString& folder);

// The folders that hold the programs every user of the machine shares, as the platform names
// them (links not resolved). POSIX: /usr/bin, /usr/games, /usr/local/bin, /usr/local/games, /bin
// and the folder this build installs its program into; a program sits in one of them. Windows:
// the Program Files folders and the Windows folder; each program has a folder of its own inside
// one, and names are compared without case.
struct SystemProgramFolders {
    QStringList folders;
    bool programsInFoldersOfTheirOwn = false;
    Qt::CaseSensitivity names = Qt::CaseSensitive;
};
SystemProgramFolders systemProgramFolders();

// Whether folder is one of those (or, on Windows, inside one), compared after resolving links. A
// program there is installed, whoever runs it: root or an administrator may write there, so only
// the place can tell.
bool isSystemProgramFolder(const QString& folder);

// The default check: a writable folder that is not a system program folder.
bool keepsAnswersBeside(const QString& folder);

// Where unload writes: programFolder + "/" + programName + ".REP" when the check says the answers
// stay beside the program; otherwise the same name in the per-user data folder
// (QStandardPaths::AppDataLocation), which is made here when missing: only saving asks this.
QString savedAnswersLocation(const QString& programFolder, const QString& programName,
                             const FolderCheck& keepsBeside = keepsAnswersBeside);

// Where the answers of a copy that keeps them beside it go when the save there failed and the
// player chose the data folder (or, with nobody to ask, the program did): that copy's own folder
// in the data folder, named after the program folder's resolved path, so that the installed
// program's answers and those of every other copy are never overwritten. Empty when the answers
// go to the data folder anyway. Makes nothing.
QString savedAnswersInstead(const QString& programFolder, const QString& programName,
                            const FolderCheck& keepsBeside = keepsAnswersBeside);

// Where start-up reads: where unload writes, except in two cases, so that no saved answer is lost
// from view. When that is the data folder and it holds no file yet, the file beside the program
// (left by a copy that could write there, or put there with a read-only medium) is read instead.
// When the answers stay beside the program, the copy's file in the data folder is read instead
// while it is newer than the one beside it, or there is none beside it: its next save beside it
// is then the newest again. Makes nothing.
QString savedAnswersToRead(const QString& programFolder, const QString& programName,
                           const FolderCheck& keepsBeside = keepsAnswersBeside);

// The same name in the per-user data folder (QStandardPaths::AppDataLocation): where answers go
// when the program's folder cannot take them. Makes no folder. Empty when there is no data folder
// (neither XDG_DATA_HOME nor HOME set).
QString dataFolderLocation(const QString& programName);

// The places of one run, decided once at its start: a folder that goes away or stops taking files
// while the quiz runs (a USB stick pulled) makes the saves there fail and be told, rather than go
// silently to another program's file. Makes nothing.
struct SaveLocations {
    QString read;    // where start-up reads
    QString write;   // where saves go; empty when they go to a data folder there is none of
    QString instead; // where they may go when that fails; empty when nowhere else
    bool writeInDataFolder = false; // write is in the data folder, whose folders a save makes
};
SaveLocations decideSaveLocations(const QString& programFolder, const QString& programName,
                                  const FolderCheck& keepsBeside = keepsAnswersBeside);

} // namespace mervane::window
