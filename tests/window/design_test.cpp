// The window as designed: its texts, cursors, icon, drawing order, focus order and field limit.
#include "tests/window/windowfixture.h"

#include "content/content.h"
#include "forms/itemlayer.h"
#include "tests/support/qtprinters.h"
#include "window/layout.h"
#include "window/site.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>

using namespace mervane::window;
using mervane::LineCount;
using mervane::QuoteCount;
using mervane::window::testing::caseName;
using mervane::window::testing::WindowTest;

namespace {

const QString CodeTip =
    QStringLiteral("Ce code vous permet de valider votre nombre de réponses sur "
                   "le classement permanent de mervane.example");

// Place in the drawing order among the siblings of its kind: a windowless control among its
// container's items, a windowed one among the container's child widgets.
int stackIndex(const forms::Control& control) {
    if (const auto* item = dynamic_cast<const forms::WindowlessControl*>(&control)) {
        const auto& items = forms::ItemLayer::find(item->container())->items();
        return static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
    }
    const QWidget* widget = dynamic_cast<const forms::WindowedControl&>(control).widget();
    return static_cast<int>(widget->parentWidget()->children().indexOf(widget));
}

} // namespace

using Design = WindowTest;

// The program's own texts in the header, exactly.
TEST_F(Design, HeaderTextsAndToolTips) {
    FrmTalbry& w = start();
    struct Text {
        const forms::Label& label;
        QString caption;
        QString toolTip;
    };
    const Text texts[] = {
        {w.LblTxt4, QStringLiteral("/ 30"), QString()},
        {w.LblTxt1, QStringLiteral("Code :"), CodeTip},
        {w.LblCode, QString(), CodeTip},
        {w.LblTitre, QStringLiteral("MERVANE"),
         QStringLiteral("Retrouvez les titres des films dont ont été tirées les répliques "
                        "ci-dessous.")},
        {w.LblSite, QStringLiteral("mervane.example"),
         QStringLiteral("Retrouvez bien d'autres jeux de quiz à l'adresse "
                        "https://www.mervane.example/")},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(t.label.caption(), t.caption);
        EXPECT_EQ(t.label.toolTip(), t.toolTip) << t.caption.toStdString();
    }
    EXPECT_EQ(w.window()->windowTitle(), QStringLiteral("Mervane"));
}

// Thirty numbered quotes with their dashes and dialogue lines.
TEST_F(Design, NumberedQuotesWithTheirLines) {
    FrmTalbry& w = start();
    ASSERT_EQ(w.No.count(), 30);
    ASSERT_EQ(w.Pfx.count(), 44);
    ASSERT_EQ(w.Trt.count(), 44);
    for (int q = 1; q <= QuoteCount; ++q)
        EXPECT_EQ(w.No(q).caption(), QString::number(q) + QStringLiteral("."));
    for (int l = 1; l <= LineCount; ++l) {
        EXPECT_EQ(w.Pfx(l).caption(), mervane::content::dialogueLine(l)) << l;
        EXPECT_FALSE(w.Pfx(l).caption().isEmpty()) << l;
        EXPECT_EQ(w.Trt(l).caption(), QStringLiteral("-")) << l;
    }
}

// A pointing hand over the site label, an I-beam over the answer frames, and a window icon in
// every size the desktop asks for.
TEST_F(Design, CursorsAndIcon) {
    FrmTalbry& w = start();
    // The site label is drawn by the header box, which shows its cursor while the mouse is over
    // it and its own elsewhere.
    QWidget* header = w.LblSite.container();
    ASSERT_TRUE(header->hasMouseTracking());
    const auto moveTo = [header](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, header->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(header, &move);
        return header->cursor().shape();
    };
    EXPECT_EQ(moveTo(w.LblSite.pixelRect().center()), Qt::PointingHandCursor);
    EXPECT_EQ(moveTo(w.LblTitre.pixelRect().center()), Qt::ArrowCursor);
    EXPECT_EQ(moveTo(w.LblSite.pixelRect().topLeft()), Qt::PointingHandCursor);
    for (int q = 1; q <= QuoteCount; ++q)
        EXPECT_EQ(w.CadreT(q).widget()->cursor().shape(), Qt::IBeamCursor) << q;
    const QIcon icon = w.window()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Each size drawn from its own image; the window system is offered the 64 px one alone.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage own(QStringLiteral(":/mervane/icons/mervane-%1.png").arg(size));
        ASSERT_FALSE(own.isNull()) << size;
        EXPECT_EQ(icon.pixmap(size).toImage(),
                  own.convertToFormat(icon.pixmap(size).toImage().format()))
            << size;
    }
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{64, 64}}));
}

// Bands lie under their number and lines, the verdict box under its caption, the frame under
// its field.
TEST_F(Design, DrawingOrder) {
    FrmTalbry& w = start();
    const LineQuoteTable& lineQuote = LineQuote();
    for (int q = 1; q <= QuoteCount; ++q) {
        EXPECT_LT(stackIndex(w.CadreP(q)), stackIndex(w.No(q))) << q;
        EXPECT_LT(stackIndex(w.CadreR(q)), stackIndex(w.Retour(q))) << q;
        EXPECT_LT(stackIndex(w.CadreT(q)), stackIndex(w.Txt(q))) << q;
    }
    for (int l = 1; l <= LineCount; ++l) {
        const int q = lineQuote[static_cast<size_t>(l)];
        EXPECT_LT(stackIndex(w.CadreP(q)), stackIndex(w.Pfx(l))) << l;
        EXPECT_LT(stackIndex(w.CadreP(q)), stackIndex(w.Trt(l))) << l;
    }
}

// Tab walks the answer fields in quote order and nothing else, coming back round to the first.
TEST_F(Design, TabGoesThroughTheFieldsInOrder) {
    FrmTalbry& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.Txt(1).setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Txt(1).widget()->hasFocus(); }));
    for (int step = 1; step <= QuoteCount; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const int expected = step % QuoteCount + 1;
        EXPECT_EQ(QApplication::focusWidget(), w.Txt(expected).widget()) << "step " << step;
    }
}

// An answer field holds at most 32767 characters, the longest answer judging counts.
TEST_F(Design, AnswerFieldsHoldAtMost32767Characters) {
    FrmTalbry& w = start();
    w.Txt(1).setText(QString(40000, QLatin1Char('a')));
    EXPECT_EQ(w.Txt(1).text().size(), 32767);
}
