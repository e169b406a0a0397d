/*
 * Builds a shown and settled quiz window for the desktop tests, then reads its geometry in two
 * ways. startWindow() hands back one object that owns both folder and form; the two readers take
 * the form from it by const reference. geometryLines() asks the controls themselves and applies no
 * scale factor, while nativeSize() asks the platform window. Its lines come in a fixed order, so
 * two runs can be compared index by index.
 */
#include "tests/desktop/startedwindow.h"

#include "window/layout.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace mervane::desktop::testing {

std::unique_ptr<StartedWindow> startWindow() {
    auto started = std::make_unique<StartedWindow>();
    // The form is given the folder's path, so the folder must outlive it: members are destroyed in
    // reverse order of declaration, the form first.
    started->form = std::make_unique<window::FrmTalbry>(
        window::FrmTalbryOptions{.programFolder = started->folder.path(),
                                 .programName = QStringLiteral("mervane"),
                                 .screenSize = LargeScreen});
    started->form->loadAndShow();
    // The wait ends at Qt's default timeout; returning null then also destroys the form and its
    // folder.
    if (!QTest::qWaitForWindowExposed(started->form->window()))
        return nullptr;
    // The window system's own answers to the start-up sizes wait in its queue: deliver them, and
    // what the form posts in reply, before anyone reads the geometry.
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
    return started;
}

QSize nativeSize(const window::FrmTalbry& form) {
    const QWindow* handle = form.window()->windowHandle();
    // QWindow::geometry() would give logical pixels, the platform window's gives device pixels.
    // Without a native window the result is the invalid size, -1 by -1.
    return handle && handle->handle() ? handle->handle()->geometry().size() : QSize();
}

namespace {

// Nine significant digits tell any two single-precision values apart, and a whole number prints
// bare, 13410 as "13410". The name is substituted first, so it must hold no % marker, or later
// values would land in it.
QString line(const QString& name, const forms::Control& control) {
    const QRect px = control.pixelRect();
    return QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 %8 %9")
        .arg(name)
        .arg(control.left(), 0, 'g', 9)
        .arg(control.top(), 0, 'g', 9)
        .arg(control.width(), 0, 'g', 9)
        .arg(control.height(), 0, 'g', 9)
        .arg(px.x())
        .arg(px.y())
        .arg(px.width())
        .arg(px.height());
}

template <class Array>
void appendArray(QStringList& lines, const QString& name, const Array& array, int count) {
    // Indices start at 1 and appear in the name, as in "Txt(1)", so a mismatch between runs names
    // its control.
    for (int i = 1; i <= count; ++i)
        lines.append(line(QStringLiteral("%1(%2)").arg(name).arg(i), array(i)));
}

} // namespace

QStringList geometryLines(const window::FrmTalbry& form) {
    QStringList lines{line(QStringLiteral("ZoneT1"), form.ZoneT1)};
    lines.append(line(QStringLiteral("ZoneT2"), form.ZoneT2));
    lines.append(line(QStringLiteral("LblNbR"), form.LblNbR));
    lines.append(line(QStringLiteral("LblTxt4"), form.LblTxt4));
    lines.append(line(QStringLiteral("LblTxt1"), form.LblTxt1));
    lines.append(line(QStringLiteral("LblCode"), form.LblCode));
    lines.append(line(QStringLiteral("LblTitre"), form.LblTitre));
    lines.append(line(QStringLiteral("LblSite"), form.LblSite));
    lines.append(line(QStringLiteral("VScroll"), form.VScroll));
    lines.append(line(QStringLiteral("ZoneP1"), form.ZoneP1));
    lines.append(line(QStringLiteral("ZoneP2"), form.ZoneP2));
    appendArray(lines, QStringLiteral("CadreP"), form.CadreP, QuoteCount);
    appendArray(lines, QStringLiteral("CadreT"), form.CadreT, QuoteCount);
    appendArray(lines, QStringLiteral("CadreR"), form.CadreR, QuoteCount);
    appendArray(lines, QStringLiteral("No"), form.No, QuoteCount);
    appendArray(lines, QStringLiteral("Txt"), form.Txt, QuoteCount);
    appendArray(lines, QStringLiteral("Retour"), form.Retour, QuoteCount);
    appendArray(lines, QStringLiteral("Trt"), form.Trt, LineCount);
    appendArray(lines, QStringLiteral("Pfx"), form.Pfx, LineCount);
    return lines;
}

} // namespace mervane::desktop::testing
