#pragma once
// What the player and the log are told when the answers could not be saved.

#include <QString>

namespace mervane::window {

// The answers go to the data folder and there is none: no home folder (HOME unset). Not an errno
// value.
inline constexpr int NoDataFolder = -3;

// The reason of a failed write in the player's words, from the system's error number (0: none
// given): "disque plein", "un dossier porte ce nom", ... The number is errno on POSIX systems
// (window/failurereason_posix.cpp), GetLastError() on Windows (window/failurereason_win.cpp).
QString failureReason(int error);

// "Vos réponses n'ont pas pu être enregistrées dans <path> : <reason>.", without the place when
// there is none (no data folder).
QString failedSaveMessage(const QString& path, int error);

// One line on standard error, prefixed with the program's name, flushed at once (the program may
// be ending).
void logLine(const QString& line);

} // namespace mervane::window
