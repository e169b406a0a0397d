// The program: one application, one window, the event loop until the window is gone.
#include "frmtalbry.h"
#include "signals.h"
#include "translations.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mervane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Mervane"));
    // Lets the desktop match the window with its launcher and icon (Wayland needs it).
    QGuiApplication::setDesktopFileName(QStringLiteral(MERVANE_APP_ID));
    mervane::app::installQtFrenchTranslations(app);

    mervane::window::FrmTalbry form;

    // Being told to stop (kill, Ctrl+C, a closed terminal, the desktop session ending) must cost
    // no answer: the window unloads exactly as when it is closed, which saves the answers and
    // removes the hook, and the program ends normally.
    const auto endAsIfClosed = [&form] {
        form.unload();
        QCoreApplication::exit(0);
    };
    const mervane::app::SignalRelay signalRelay([&endAsIfClosed](int) { endAsIfClosed(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&endAsIfClosed](QSessionManager&) { endAsIfClosed(); });

    form.loadAndShow();
    return QApplication::exec();
}
