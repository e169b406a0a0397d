#include "forms/controls.h"
#include "forms/form.h"
#include "tests/support/qtprinters.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

const QString dialogue =
    QStringLiteral("Tu sais, ce n'est pas parce qu'on a rien à dire qu'il faut fermer sa gueule, "
                   "surtout quand on a passé la nuit à attendre le dernier train pour Marseille.");

class WrappedLabel : public testing::Test {
protected:
    void SetUp() override {
        label.setCaption(dialogue);
        label.setTransparent(true);
        label.setWordWrap(true);
        label.setLeft(600);
    }
    // The height of one line is that of a caption too short to wrap.
    int lineHeightTwips() {
        forms::Label word(form);
        word.setWordWrap(true);
        word.setCaption(QStringLiteral("Bon"));
        word.setWidth(8565);
        return static_cast<int>(word.height());
    }
    int measures() const { return label.measureCount(); }

    forms::Form form;
    forms::Label label{form};
};

// A narrower width wraps onto more lines: the label takes a greater height at once.
TEST_F(WrappedLabel, NarrowerIsTaller) {
    label.setWidth(8565);
    const float wide = label.height();
    label.setWidth(2155);
    EXPECT_GT(label.height(), wide);
    EXPECT_EQ(label.width(), 2155);
}

// The height is a whole number of lines, in whole pixels, and the widget is drawn that tall.
TEST_F(WrappedLabel, HeightIsAWholeNumberOfLines) {
    for (const float width : {8565.0f, 4000.0f, 2155.0f}) {
        label.setWidth(width);
        const auto height = static_cast<int>(label.height());
        EXPECT_EQ(height % lineHeightTwips(), 0) << "width " << width;
        EXPECT_GT(height / lineHeightTwips(), 1);
        EXPECT_EQ(label.pixelRect().height() * 15, height);
    }
    label.setWidth(120000);
    EXPECT_EQ(label.height(), lineHeightTwips());
}

// Laying out again at the same width does not measure again; a new caption or font does.
TEST_F(WrappedLabel, MeasuresOnlyWhenSomethingChanged) {
    label.setWidth(4000);
    const int before = measures();
    const float twoLines = label.height();
    label.setWidth(4000);
    EXPECT_EQ(measures(), before);

    label.setCaption(dialogue + QStringLiteral(" ") + dialogue);
    EXPECT_GT(label.height(), twoLines);

    const float longer = label.height();
    label.setFont({QStringLiteral("MS Sans Serif"), 16});
    EXPECT_GT(label.height(), longer);
}

// The design's height of a wrapping label gives way to its caption's.
TEST_F(WrappedLabel, KeepsItsCaptionsHeightWhateverItIsGiven) {
    label.setGeometry(600, 90, 2155, 255);
    const float fitted = label.height();
    EXPECT_GT(fitted, 255);
    label.setHeight(255);
    EXPECT_EQ(label.height(), fitted);
}

// An auto-sized label takes the size of its caption on one line.
TEST(AutoSizedLabel, TakesItsCaptionsSize) {
    forms::Form form;
    forms::Label dash(form);
    dash.setGeometry(510, 0, 90, 255);
    dash.setCaption(QStringLiteral("-"));
    dash.setAutoSize(true);
    const QFontMetrics metrics(dash.font(), dash.container());
    EXPECT_EQ(dash.width(), metrics.size(Qt::TextSingleLine, QStringLiteral("-")).width() * 15);
    EXPECT_EQ(dash.height(), metrics.size(Qt::TextSingleLine, QStringLiteral("-")).height() * 15);
    EXPECT_EQ(dash.left(), 510);
}

// A label's text is the window text colour unless it is given another.
TEST(LabelColours, TextDefaultsToWindowText) {
    forms::Form form;
    forms::Label label(form);
    EXPECT_EQ(label.foreColor(), form.client()->palette().color(QPalette::WindowText));
    label.setForeColor(QColor(0, 0, 128));
    EXPECT_EQ(label.foreColor(), QColor(0, 0, 128));
}

} // namespace
