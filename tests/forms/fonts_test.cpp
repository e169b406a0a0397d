// The design's fonts on this system: each family it names that Linux lacks is drawn with Liberation
// Sans (the fonts-liberation package that scripts/packages-run.txt installs), at the size asked and
// with the design's weight.
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

using mervane::testing::caseName;

const QString Substitute = QStringLiteral("Liberation Sans");

// What the other tests here stand on: the substitute installed, the design's own families not.
// Either missing says which package to install or remove instead of testing another font.
::testing::AssertionResult isTheReadmeMachine() {
    if (!QFontDatabase::hasFamily(Substitute))
        return ::testing::AssertionFailure()
               << "Liberation Sans is not installed: install fonts-liberation "
                  "(scripts/packages-run.txt)";
    for (const char* family : {"Arial Black", "MS Sans Serif"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            return ::testing::AssertionFailure()
                   << family << " is installed here, so the design's own font is drawn and no "
                   << "substitute is chosen; these tests expect the packages of "
                      "scripts/packages-run.txt only";
    }
    return ::testing::AssertionSuccess();
}

struct FontCase {
    std::string name;
    const char* asked;
    double points;
    bool bold;
    QFont::Weight weight; // the substitute's weight for this design font
};

void PrintTo(const FontCase& row, std::ostream* out) {
    *out << row.name;
}

class ResolveFont : public ::testing::TestWithParam<FontCase> {};

// The substitute is the font really drawn (as fontconfig matches it), the size stays as asked to
// the quarter point, and Arial Black keeps its black weight even when the design does not ask for
// bold.
TEST_P(ResolveFont, DrawsTheSubstitute) {
    ASSERT_TRUE(isTheReadmeMachine());
    const FontCase& c = GetParam();
    const QFont font = forms::resolveFont({QString::fromLatin1(c.asked), c.points, c.bold});
    EXPECT_EQ(QFontInfo(font).family(), Substitute);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
    EXPECT_EQ(font.weight(), c.weight);
}

INSTANTIATE_TEST_SUITE_P(
    DesignFonts, ResolveFont,
    ::testing::Values(FontCase{"ArialBlackBold", "Arial Black", 20.25, true, QFont::Black},
                      FontCase{"ArialBlack", "Arial Black", 26.25, false, QFont::Black},
                      FontCase{"MsSansSerifBold", "MS Sans Serif", 8.25, true, QFont::Bold},
                      FontCase{"MsSansSerif", "MS Sans Serif", 12, false, QFont::Normal}),
    caseName<FontCase>);

// A control given no font of its own shows the form's: the substitute of "MS Sans Serif" at 8.25
// points, not bold.
TEST(DefaultFont, ControlsWithoutAFontShowTheSmallSansSerif) {
    ASSERT_TRUE(isTheReadmeMachine());
    forms::Form form;
    forms::TextBox box(form);
    const QFont font = box.widget()->font();
    EXPECT_EQ(QFontInfo(font).family(), Substitute);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
    EXPECT_EQ(font.weight(), QFont::Normal);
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
