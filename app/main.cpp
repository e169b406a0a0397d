// The program: one application, one window, the event loop until the window is gone.
#include "app/memorylimit.h"
#include "app/nodisplay.h"
#include "app/signals.h"
#include "app/singleinstance.h"
#include "app/translations.h"
#include "app/windowgone.h"
#include "window/design.h"
#include "window/frmtalbry.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char** argv) {
    mervane::app::fitThreadsInAddressLimit();
    if (!mervane::app::enoughAddressSpaceToStart())
        return 1;
    mervane::app::ignoreFileSizeLimit();
    mervane::app::DisplayWatch displayWatch; // no display: one line and status 1, not an abort
    QApplication app(argc, argv);
    displayWatch.release();
    QApplication::setApplicationName(QStringLiteral("mervane"));
    QApplication::setApplicationDisplayName(mervane::window::design::ProgramName);
    // Lets the desktop match the window with its launcher and icon (Wayland needs it).
    QGuiApplication::setDesktopFileName(QStringLiteral(MERVANE_APP_ID));
    mervane::app::installQtFrenchTranslations(app);

    // One window per answers file: a second start brings the first window to the front, and
    // builds none of its own. Calls are taken from the event loop, once the window is there.
    mervane::app::SingleInstance instance(mervane::app::answersFileOfThisProgram());
    if (!instance.refusal().isEmpty())
        return mervane::app::refuseToStart(instance);
    if (!instance.isFirst())
        return mervane::app::raiseRunningWindow(instance);

    // At the window's close the guard stops listening: at a tight descriptor limit the last save
    // and the box that may follow need what its socket holds.
    mervane::window::FrmTalbryOptions options;
    options.closing = [&instance] {
        instance.stopListening();
    };
    // While the player is asked what to do with answers that closing could not save, a second
    // start brings the question forward.
    options.askingAfterFailedSave = [&instance](bool asking) {
        if (asking)
            instance.resumeListening();
        else
            instance.stopListening();
    };
    mervane::window::FrmTalbry form(std::move(options));
    instance.onRaiseRequest([&form] { mervane::app::raiseWindow(form); });

    // Being told to stop (kill, Ctrl+C, a closed terminal, the desktop session ending, the window
    // destroyed from outside) must cost no answer: the window unloads as when it is closed, with
    // nobody to ask if the save fails, and the status says whether the answers were kept.
    const auto endAsIfClosed = [&form] {
        QCoreApplication::exit(form.unloadUnattended());
    };
    const mervane::app::SignalRelay signalRelay([&endAsIfClosed](int) { endAsIfClosed(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&endAsIfClosed](QSessionManager&) { endAsIfClosed(); });

    form.loadAndShow();
    const mervane::app::WindowGoneWatch windowGone(form.hWnd(), endAsIfClosed);
    // A save that failed at a close, as at a stop, ends the program with status 1.
    const int status = QApplication::exec();
    return status != 0 ? status : form.unloadStatus();
}
