/*
 * Words a failed save once, so that the question box and the log give the same sentence, and
 * prefixes log lines.
 */
#include "window/savefailure.h"

#include "window/messageline.h"

#include <QCoreApplication>
#include <QDir>

namespace mervane::window {

QString failedSaveMessage(const QString& path, int error) {
    if (path.isEmpty())
        return QStringLiteral("Vos réponses n'ont pas pu être enregistrées : %1.")
            .arg(failureReason(error));
    // Both values go in by one arg call: chained calls would also replace a "%2" inside the path
    // itself.
    return QStringLiteral("Vos réponses n'ont pas pu être enregistrées dans %1 : %2.")
        .arg(QDir::toNativeSeparators(path), failureReason(error));
}

void logLine(const QString& line) {
    const QString name = QCoreApplication::applicationName();
    writeMessageLine((name.isEmpty() ? QStringLiteral("mervane") : name) + QStringLiteral(": ") +
                     line);
}

} // namespace mervane::window
