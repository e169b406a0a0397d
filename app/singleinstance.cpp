#include "app/singleinstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

#include "app/instanceplace.h"
#include "engine/savedanswers.h"
#include "forms/form.h"
#include "window/savedlocation.h"
#include "window/savefailure.h"

#include <cstdio>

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
    return QStringLiteral("mervane-%1-%2").arg(instanceUser(), QString::fromLatin1(hash));
}

// How often a second start tries to reach a first that does not listen yet, and how long it
// waits for the answer once connected.
constexpr int ConnectAttempts = 30;
constexpr int AnswerWaitMs = 3000;
// What listening takes (its socket and the spare kept for a caller), and what is left free
// besides for a message box that is on the screen.
constexpr int ListenerDescriptors = 2;
constexpr int BoxDescriptors = 4;

} // namespace

SingleInstance::SingleInstance(const QString& answersPath)
    : m_name(instanceName(answersPath)), m_folder(privateFolder()) {
    if (m_folder.isEmpty()) {
        // Without a private folder there is no lock to be had: the program runs as it always did.
        window::logLine(QStringLiteral("aucun dossier privé où garder le verrou ; une seconde "
                                       "fenêtre sur ces réponses ne sera pas empêchée."));
        return;
    }
    const QString lockPath = QDir(m_folder).filePath(m_name + QStringLiteral(".lock"));
    m_lock = std::make_unique<InstanceLock>(lockPath);
    switch (m_lock->state()) {
    case InstanceLock::State::Held:
        m_listens = true;
        listen();
        return;
    case InstanceLock::State::HeldElsewhere:
        m_first = false;
        return;
    case InstanceLock::State::Refused:
        m_first = false;
        m_refusal = m_lock->refusal();
        return;
    case InstanceLock::State::Unavailable:
        // A folder that takes no file, a file system without locks: the program runs as it
        // always did rather than not at all.
        window::logLine(QStringLiteral("le verrou %1 n'a pas pu être pris (%2) ; une seconde "
                                       "fenêtre sur ces réponses ne sera pas empêchée.")
                            .arg(QDir::toNativeSeparators(lockPath), m_lock->refusal()));
        return;
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::bringFirstToFront() {
    // The first run may still be starting, before it listens: try again for a moment. Once
    // connected, one wait for its answer is all it gets; a run that is stuck stays stuck.
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        switch (callListener(socketPath(), AnswerWaitMs)) {
        case CallResult::Answered:
            return true;
        case CallResult::Failed:
            return false;
        case CallResult::NobodyListens:
            break;
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::onRaiseRequest(std::function<void()> raise) {
    m_listener.onCall(std::move(raise));
}

void SingleInstance::resumeListening() {
    if (!m_listens)
        return;
    // What closing gave back is taken again only where plenty is left besides: at the descriptor
    // limit the box needs what remains (each new picture of it comes from the X server as a
    // shared-memory descriptor), and a stuck box would cost the answers.
    if (!descriptorsFree(ListenerDescriptors + BoxDescriptors)) {
        window::logLine(QStringLiteral("trop peu de descripteurs libres : une seconde fenêtre ne "
                                       "ramènera pas la question au premier plan."));
        return;
    }
    listen();
}

void SingleInstance::listen() {
    if (!m_listener.listen(socketPath()))
        window::logLine(QStringLiteral("une seconde fenêtre ne pourra pas ramener celle-ci au "
                                       "premier plan (%1).")
                            .arg(m_listener.errorString()));
}

QString SingleInstance::socketPath() const {
    return QDir(m_folder).filePath(m_name);
}

} // namespace mervane::app

namespace mervane::app {

QString answersFileOfThisProgram() {
    const QString folder = forms::appPath();
    const QString name = forms::exeName();
    return window::keepsAnswersBeside(folder) ? SavedAnswersPath(folder, name)
                                              : window::dataFolderLocation(name);
}

int refuseToStart(const SingleInstance& instance) {
    window::logLine(instance.refusal());
    return 1;
}

int raiseRunningWindow(SingleInstance& instance) {
    if (instance.bringFirstToFront()) {
        window::logLine(QStringLiteral("le quiz est déjà ouvert sur ces réponses ; sa fenêtre est "
                                       "ramenée au premier plan."));
        return 0;
    }
    window::logLine(
        QStringLiteral("le quiz est déjà ouvert sur ces réponses, mais sa fenêtre ne répond pas."));
    return 1;
}

void raiseWindow(forms::Form& form) {
    if (form.windowState() == forms::WindowState::Minimized)
        form.setWindowState(forms::WindowState::Normal);
    QWidget* window = form.window();
    window->show();
    window->raise();
    window->activateWindow();
    // A box the window waits on (the question after a failed save at closing) comes on top: it
    // is what the player has to answer.
    if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && box != window) {
        box->raise();
        box->activateWindow();
    }
}

} // namespace mervane::app
