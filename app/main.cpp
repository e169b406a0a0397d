// The program: one application, one window, the event loop until the window is gone.
#include "frmtalbry.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mervane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Mervane"));

    mervane::window::FrmTalbry form;
    form.loadAndShow();
    return QApplication::exec();
}
