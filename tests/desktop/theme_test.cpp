// The colours the design leaves to the system are the classic light ones whatever the desktop
// theme: a dark palette or a dark GTK theme changes no pixel of the window.
#include "tests/desktop/startedwindow.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <set>

#include <gtest/gtest.h>

namespace {

using mervane::desktop::testing::startWindow;

QImage startPicture() {
    const auto started = startWindow();
    if (!started)
        return {};
    return started->form->window()->grab().toImage();
}

QPalette darkPalette() {
    QPalette dark(QColor(0x32, 0x32, 0x32), QColor(0x24, 0x24, 0x24));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    return dark;
}

// A dark palette set by the desktop before the window is built: the same picture as under a
// light one.
TEST(DesktopTheme, DarkPaletteBeforeStartChangesNoPixel) {
    QApplication::setCursorFlashTime(0);
    QApplication::setPalette(darkPalette());
    const QImage underDark = startPicture();
    QApplication::setPalette(QPalette(Qt::white));
    const QImage underLight = startPicture();
    ASSERT_FALSE(underDark.isNull());
    ASSERT_FALSE(underLight.isNull());
    EXPECT_EQ(underDark, underLight);
    // The picture shows the classic palette, not either of those set.
    EXPECT_EQ(QApplication::palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(Qt::white));
}

// The colour of every pixel of a control's outermost ring in a picture of the window, or an
// invalid colour when the ring has more than one.
QColor ringColour(const QImage& picture, QRect area) {
    std::set<QRgb> colours;
    for (int x = area.left(); x <= area.right(); ++x)
        colours.insert({picture.pixel(x, area.top()), picture.pixel(x, area.bottom())});
    for (int y = area.top(); y <= area.bottom(); ++y)
        colours.insert({picture.pixel(area.left(), y), picture.pixel(area.right(), y)});
    return colours.size() == 1 ? QColor(*colours.begin()) : QColor();
}

// The focused answer's frame shows the focus in the same highlight colour under a light and a
// dark palette, against the white of the field, while the other frames keep their sunken border.
TEST(DesktopTheme, FocusFrameShowsUnderEveryPalette) {
    QApplication::setCursorFlashTime(0);
    for (const QPalette& palette : {QPalette(Qt::white), darkPalette()}) {
        QApplication::setPalette(palette);
        const auto started = startWindow();
        ASSERT_TRUE(started);
        mervane::window::FrmTalbry& w = *started->form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
        w.Txt(2).setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Txt(2).widget()->hasFocus(); }));
        const QImage picture = w.window()->grab().toImage();
        const auto inWindow = [&](const forms::WindowedControl& control) {
            return QRect(control.widget()->mapTo(w.window(), QPoint(0, 0)),
                         control.widget()->size());
        };
        const QColor focused = ringColour(picture, inWindow(w.CadreT(2)));
        EXPECT_EQ(focused, QColor(0x30, 0x8c, 0xc6)) << "the classic highlight";
        EXPECT_FALSE(ringColour(picture, inWindow(w.CadreT(3))).isValid());
        const QColor field = picture.pixelColor(inWindow(w.CadreT(2)).topLeft() + QPoint(2, 2));
        EXPECT_EQ(field, QColor(Qt::white));
    }
    QApplication::setPalette(QPalette(Qt::white));
}

// The window program run with the given environment on top of this one: its picture, and the
// lightness of its desktop theme's window colour.
struct PictureRun {
    QImage picture;
    int themeLightness = -1;
    QString themeClass;
    QString output; // all the run printed, for a failure's message
};

PictureRun runPicture(const QString& folder, const QString& name, const QStringList& environment) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    for (const QString& pair : environment)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    process.setProcessEnvironment(env);
    const QString png = QDir(folder).filePath(name + QStringLiteral(".png"));
    process.start(QStringLiteral(MERVANE_WINDOW_PIXELS), {png});
    PictureRun run;
    const bool finished = process.waitForFinished(60'000);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.output = out + QString::fromLocal8Bit(process.readAllStandardError());
    if (!finished || process.exitCode() != 0) {
        ADD_FAILURE() << name.toStdString() << ": " << run.output.toStdString();
        return run;
    }
    for (const QString& line : out.split(u'\n')) {
        if (line.startsWith(u"theme-window-lightness "))
            run.themeLightness = line.section(u' ', 1).toInt();
        else if (line.startsWith(u"theme-class "))
            run.themeClass = line.section(u' ', 1);
    }
    run.picture = QImage(png);
    return run;
}

// Adwaita's dark variant through Qt's GTK 3 platform theme, where that theme is installed. GTK
// needs an X display, which a private Xvfb gives; Qt itself stays offscreen.
TEST(DesktopTheme, DarkGtkThemeChangesNoPixel) {
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platformthemes/libqgtk3.so");
    if (!QFileInfo::exists(plugin))
        GTEST_SKIP() << "Qt's GTK 3 platform theme is not installed (qt6-gtk-platformtheme)";
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb to give GTK a display";

    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    // -displayfd 1: the server picks a free display and writes its number on its output.
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-noreset")});
    ASSERT_TRUE(server.waitForStarted());
    QString display;
    for (int i = 0; i < 100 && !display.endsWith(u'\n'); ++i)
        if (server.waitForReadyRead(100))
            display += QString::fromLocal8Bit(server.readAllStandardOutput());
    ASSERT_FALSE(display.trimmed().isEmpty()) << "Xvfb gave no display";
    const QString displayVar = QStringLiteral("DISPLAY=:") + display.trimmed();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const PictureRun plain = runPicture(folder.path(), QStringLiteral("plain"), {displayVar});
    const PictureRun dark = runPicture(folder.path(), QStringLiteral("dark"),
                                       {displayVar, QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3"),
                                        QStringLiteral("GTK_THEME=Adwaita:dark")});
    server.terminate();
    server.waitForFinished();

    ASSERT_FALSE(plain.picture.isNull());
    ASSERT_FALSE(dark.picture.isNull());
    // The plugin is installed and the display is there, so the theme must load; the comparison
    // below would prove nothing under another theme or a light one.
    ASSERT_TRUE(dark.themeClass.contains(QStringLiteral("Gtk3")))
        << "the GTK 3 platform theme did not load: " << dark.output.toStdString();
    ASSERT_GE(dark.themeLightness, 0) << dark.output.toStdString();
    ASSERT_LT(dark.themeLightness, 128) << "the theme is not dark: " << dark.output.toStdString();
    EXPECT_EQ(dark.picture, plain.picture);
}

} // namespace
