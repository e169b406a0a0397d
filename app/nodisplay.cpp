#include "app/nodisplay.h"

#include "app/memorylimit.h"
#include "window/savefailure.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <tuple>

namespace mervane::app {

namespace {

QtMessageHandler previousHandler = nullptr;
// Type, category and text: what the default handler prints. Qt's categories are literals, so the
// pointer outlives the call.
QList<std::tuple<QtMsgType, const char*, QString>> heldBack;
std::mutex heldBackMutex; // Qt may log from a helper thread while the application is built

void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        const std::lock_guard lock(heldBackMutex);
        heldBack.append({type, context.category, message});
        return;
    }
    // A display was named but could not be used (a display that is not there, a broken platform
    // plugin): Qt's warnings before the fatal one say why, so they follow the program's line (its
    // fatal message only advises reinstalling).
    if (!qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Qt says nothing of a library that could not be mapped for lack of addresses.
        if (const QString reason = addressLimitReason(); !reason.isEmpty()) {
            window::logLine(
                QStringLiteral("l'affichage graphique n'a pas pu être ouvert : %1.").arg(reason));
            std::fflush(nullptr);
            std::_Exit(1);
        }
        window::logLine(
            QStringLiteral("l'affichage graphique n'a pas pu être ouvert. Qt en dit :"));
        const std::lock_guard lock(heldBackMutex);
        for (const auto& [heldType, category, text] : std::as_const(heldBack)) {
            if (heldType != QtDebugMsg && heldType != QtInfoMsg)
                std::fprintf(stderr, "  %s\n", text.toLocal8Bit().constData());
        }
        std::fflush(nullptr);
        std::_Exit(1);
    }
    window::logLine(QStringLiteral(
        "aucun affichage graphique n'a été trouvé. Lancez le programme dans une session graphique "
        "(variable DISPLAY, ou WAYLAND_DISPLAY), ou, pour des tests, avec "
        "QT_QPA_PLATFORM=offscreen."));
    std::fflush(nullptr);
    std::_Exit(1);
}

} // namespace

DisplayWatch::DisplayWatch() {
    previousHandler = qInstallMessageHandler(watchMessage);
}

DisplayWatch::~DisplayWatch() {
    release();
}

void DisplayWatch::release() {
    if (!m_watching)
        return;
    m_watching = false;
    qInstallMessageHandler(previousHandler);
    const std::lock_guard lock(heldBackMutex);
    for (const auto& [type, category, message] : std::as_const(heldBack))
        qt_message_output(type, QMessageLogContext(nullptr, 0, nullptr, category), message);
    heldBack.clear();
}

} // namespace mervane::app
