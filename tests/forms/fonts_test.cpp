#include "controls.h"
#include "fonts.h"
#include "form.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct FontCase {
    const char* asked;
    double points;
    bool bold;
    QFont::Weight weight; // expected when the system lacks the family
};

class ResolveFont : public testing::TestWithParam<FontCase> {};

// Families the system lacks fall back to their substitute; sizes stay as asked, to the quarter.
TEST_P(ResolveFont, SubstitutesMissingFamilies) {
    const FontCase c = GetParam();
    const QFont font = forms::resolveFont({QString::fromLatin1(c.asked), c.points, c.bold});
    EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
    if (QFontDatabase::hasFamily(QString::fromLatin1(c.asked))) {
        EXPECT_EQ(font.family(), QString::fromLatin1(c.asked));
        return;
    }
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.weight(), c.weight);
}

INSTANTIATE_TEST_SUITE_P(Table, ResolveFont,
                         testing::Values(FontCase{"Arial Black", 20.25, true, QFont::Black},
                                         FontCase{"Arial Black", 26.25, false, QFont::Black},
                                         FontCase{"MS Sans Serif", 8.25, true, QFont::Bold},
                                         FontCase{"MS Sans Serif", 12, false, QFont::Normal}));

// Controls given no font use the substitute of "MS Sans Serif" at 8.25 points.
TEST(DefaultFont, IsTheSmallSansSerif) {
    const QFont font = forms::defaultFont();
    EXPECT_EQ(font, forms::resolveFont({QStringLiteral("MS Sans Serif"), 8.25}));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
    EXPECT_FALSE(font.bold());
}

// Once a form exists its font is the application's, so that a control is laid out with it from
// its construction on, not first with another font; a text box built there has it unasked.
TEST(DefaultFont, IsTheApplicationFontOnceAFormExists) {
    QApplication::setFont(QFont(QStringLiteral("Serif"), 14));
    forms::Form form;
    EXPECT_EQ(QApplication::font(), forms::defaultFont());
    const forms::TextBox box(form);
    EXPECT_EQ(box.widget()->font(), forms::defaultFont());
}

} // namespace
