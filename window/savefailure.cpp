#include "window/savefailure.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace mervane::window {

QString failedSaveMessage(const QString& path, int error) {
    if (path.isEmpty())
        return QStringLiteral("Vos réponses n'ont pas pu être enregistrées : %1.")
            .arg(failureReason(error));
    return QStringLiteral("Vos réponses n'ont pas pu être enregistrées dans %1 : %2.")
        .arg(QDir::toNativeSeparators(path), failureReason(error));
}

void logLine(const QString& line) {
    const QString name = QCoreApplication::applicationName();
    std::fprintf(stderr, "%s: %s\n", qPrintable(name.isEmpty() ? QStringLiteral("mervane") : name),
                 line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace mervane::window
