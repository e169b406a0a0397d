/*
 * Derives the program's folder and name from the executable's path, which Qt supplies once
 * QCoreApplication exists.
 */
#include "forms/form.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace forms {

QString appPath() {
    return QCoreApplication::applicationDirPath();
}

QString exeName() {
    // Drops only the last suffix: "a.b.exe" gives "a.b".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace forms
