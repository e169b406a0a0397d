// The window under a scale factor (QT_SCALE_FACTOR, as CTest sets it): the same layout in twips
// as at scale 1, a window that many times larger on screen, and no caption cut off.
#include "tests/desktop/startedwindow.h"

#include "engine/verdict.h"
#include "tests/support/qtprinters.h"
#include "window/layout.h"

#include <QFontMetrics>
#include <QProcess>
#include <QWindow>

#include <gtest/gtest.h>

using namespace mervane::desktop::testing;
using mervane::window::FrmTalbry;

namespace {

double scaleFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

// The start window as a run at scale 1 has it: its size in device pixels, then the geometry of
// its controls.
QStringList runAtScaleOne() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess dump;
    dump.setProcessEnvironment(environment);
    dump.start(QStringLiteral(MERVANE_GEOMETRY_DUMP), {});
    if (!dump.waitForFinished(30000) || dump.exitStatus() != QProcess::NormalExit ||
        dump.exitCode() != 0) {
        ADD_FAILURE() << "the scale 1 run failed: " << dump.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(dump.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

class HiDpi : public ::testing::Test {
protected:
    void SetUp() override {
        m_started = startWindow();
        ASSERT_NE(m_started, nullptr) << "the window was never shown";
    }
    FrmTalbry& form() { return *m_started->form; }

    std::unique_ptr<StartedWindow> m_started;
};

} // namespace

// The scale factor really reached the window: otherwise every other test here proves nothing.
TEST_F(HiDpi, TheWindowRunsAtTheScaleFactor) {
    EXPECT_DOUBLE_EQ(form().window()->windowHandle()->devicePixelRatio(), scaleFactor());
}

// Every control has the twips place and size, and the logical pixels, that it has at scale 1.
TEST_F(HiDpi, EveryControlKeepsItsGeometryOfScaleOne) {
    const QStringList expected = runAtScaleOne().mid(1);
    const QStringList actual = geometryLines(form());
    ASSERT_FALSE(actual.isEmpty());
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString());
}

// On screen, in device pixels, the window is the scale factor times its size at scale 1.
TEST_F(HiDpi, TheWindowIsScaledOnScreen) {
    const QStringList atScaleOne = runAtScaleOne();
    ASSERT_FALSE(atScaleOne.isEmpty());
    const QStringList words = atScaleOne.first().split(' ');
    ASSERT_EQ(words.size(), 3);
    const QSize atOne(words[1].toInt(), words[2].toInt());
    ASSERT_FALSE(atOne.isEmpty());
    const QSize native = nativeSize(form());
    const double factor = scaleFactor();
    EXPECT_NEAR(native.width(), atOne.width() * factor, 1.0);
    EXPECT_NEAR(native.height(), atOne.height() * factor, 1.0);
}

// The start size's figures, which no font can change.
TEST_F(HiDpi, TheStartLayoutHasItsFigures) {
    FrmTalbry& w = form();
    EXPECT_FLOAT_EQ(w.width(), 13410);
    EXPECT_FLOAT_EQ(w.height(), 10410);
    EXPECT_FLOAT_EQ(w.ZoneT1.width(), 13080);
    EXPECT_FLOAT_EQ(w.ZoneP1.width(), 12825);
    EXPECT_FLOAT_EQ(w.ZoneP1.height(), 9090);
    EXPECT_FLOAT_EQ(w.VScroll.left(), 12945);
    EXPECT_FLOAT_EQ(w.VScroll.height(), 9090);
    for (int q = 1; q <= mervane::QuoteCount; ++q) {
        EXPECT_FLOAT_EQ(w.CadreP(q).width(), 8740) << q;
        EXPECT_FLOAT_EQ(w.CadreT(q).left(), 9225) << q;
        EXPECT_FLOAT_EQ(w.Txt(q).left(), 9240) << q;
        EXPECT_FLOAT_EQ(w.CadreR(q).left(), 11670) << q;
        EXPECT_FLOAT_EQ(w.Retour(q).left(), 11685) << q;
    }
    for (int l = 1; l <= mervane::LineCount; ++l)
        EXPECT_FLOAT_EQ(w.Pfx(l).width(), 8565) << l;
}

namespace {

// Whether a caption drawn on one line in the label's font fits inside the label.
::testing::AssertionResult fitsOnOneLine(const forms::Label& label, const QString& caption,
                                         bool bold) {
    QFont font = label.font();
    font.setBold(bold);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(caption);
    const QRect area = label.pixelRect();
    if (width <= area.width() && metrics.height() <= area.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << '"' << caption.toStdString() << "\" needs " << width << " x " << metrics.height()
           << " px in " << area.width() << " x " << area.height();
}

} // namespace

// Header captions and every verdict caption fit their labels at their fonts.
TEST_F(HiDpi, NoCaptionIsCutOff) {
    FrmTalbry& w = form();
    struct Case {
        const forms::Label& label;
        QString caption;
    };
    // The widest captions each label can show: a two-digit count, six wide code letters.
    const Case header[] = {
        {w.LblNbR, QStringLiteral("30")},   {w.LblTxt4, w.LblTxt4.caption()},
        {w.LblTxt1, w.LblTxt1.caption()},   {w.LblCode, QStringLiteral("MMMMMM")},
        {w.LblTitre, w.LblTitre.caption()}, {w.LblSite, w.LblSite.caption()},
    };
    for (const Case& c : header)
        EXPECT_TRUE(fitsOnOneLine(c.label, c.caption, c.label.isBold()));

    for (const qint16 score :
         {qint16(1000), qint16(-1), qint16(0), qint16(70), qint16(80), qint16(90)}) {
        const mervane::Verdict verdict = mervane::verdictFor(score);
        EXPECT_TRUE(fitsOnOneLine(w.Retour(1), verdict.caption, verdict.bold));
    }
}
