#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "engine/savedanswers.h"
#include "forms/form.h"
#include "window/savedlocation.h"

#include <cstdio>

#include <unistd.h>

namespace mervane::app {

namespace {

// The same answers file gives the same name, whatever path led to it: its folder resolved, links
// included. Per user, so that another user's run never blocks this one.
QString instanceName(const QString& answersPath) {
    const QFileInfo file(answersPath);
    QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = file.absolutePath();
    const QByteArray key = QFile::encodeName(folder + QLatin1Char('/') + file.fileName());
    const QByteArray hash =
        QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("mervane-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

constexpr int AnswerWaitMs = 3000;

} // namespace

SingleInstance::SingleInstance(const QString& answersPath)
    : m_name(instanceName(answersPath)),
      m_lock(std::make_unique<QLockFile>(QDir::temp().filePath(m_name + QStringLiteral(".lock")))) {
    // Stale only when its owner is gone, never because it is old: a quiz may stay open for days.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_listener.listen(socketPath());
        return;
    }
    // Held by a live run; any other failure (no temporary folder to write in) leaves the program
    // free to run.
    m_first = m_lock->error() != QLockFile::LockFailedError;
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::bringFirstToFront() {
    // The first run may still be starting, before it listens: try again for a moment.
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (const std::optional<bool> answered = callListener(socketPath(), AnswerWaitMs))
            return *answered;
        ::usleep(100'000);
    }
    return false;
}

void SingleInstance::onRaiseRequest(std::function<void()> raise) {
    m_listener.onCall(std::move(raise));
}

QString SingleInstance::socketPath() const {
    return QDir::temp().filePath(m_name);
}

} // namespace mervane::app

namespace mervane::app {

QString answersFileOfThisProgram() {
    const QString folder = forms::appPath();
    const QString name = forms::exeName();
    return window::keepsAnswersBeside(folder) ? SavedAnswersPath(folder, name)
                                              : window::dataFolderLocation(name);
}

int raiseRunningWindow(SingleInstance& instance) {
    if (instance.bringFirstToFront()) {
        std::fputs("mervane: le quiz est déjà ouvert sur ces réponses ; sa fenêtre est ramenée au "
                   "premier plan.\n",
                   stderr);
        return 0;
    }
    std::fputs(
        "mervane: le quiz est déjà ouvert sur ces réponses, mais sa fenêtre ne répond pas.\n",
        stderr);
    return 1;
}

void raiseWindow(forms::Form& form) {
    if (form.windowState() == forms::WindowState::Minimized)
        form.setWindowState(forms::WindowState::Normal);
    QWidget* window = form.window();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace mervane::app
