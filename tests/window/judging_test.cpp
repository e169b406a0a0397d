// Judging on screen: Enter and leaving a field, the verdict's look, and the header's count and
// code.
#include "tests/window/windowfixture.h"

#include "engine/verdict.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QTest>

#include <ostream>
#include <string>

using namespace mervane::window;
using mervane::window::testing::caseName;
using mervane::window::testing::fileOf;
using mervane::window::testing::Green;
using mervane::window::testing::mainTitle;
using mervane::window::testing::mainTitles;
using mervane::window::testing::Red;
using mervane::window::testing::WindowTest;

namespace {

const QString Wrong = QStringLiteral("##"); // no title holds '#'

// The codes of the shipped quiz for 1 and 29 correct answers, as quiz.txt gives them, and the
// full-score code registered with the quiz site: literal, so that a code table read the wrong
// way round, or a wrong rule for the full score, cannot agree with itself.
const QString CodeForOne = QStringLiteral("WHYVWD");
const QString CodeForTwentyNine = QStringLiteral("JIXUAZ");
const QString FullScoreCode = QStringLiteral("TDUK76");

// The main title with its first two different neighbouring letters swapped: a near miss.
QString swapped(const QString& title) {
    QString out = title;
    for (int i = 0; i + 1 < out.size(); ++i)
        if (out[i].toUpper() != out[i + 1].toUpper()) {
            std::swap(out[i], out[i + 1]);
            break;
        }
    return out;
}

} // namespace

using Judging = WindowTest;

// Enter is consumed (KeyAscii becomes 0) and judges the field; any other key is left alone.
TEST_F(Judging, EnterIsCancelledAndJudges) {
    FrmTalbry& w = start();
    w.Txt(3).setText(QStringLiteral("  ") + Wrong + QStringLiteral(" "));

    qint16 other = 65;
    w.Txt_KeyPress(3, other);
    EXPECT_EQ(other, 65);
    EXPECT_EQ(w.Txt(3).text(), QStringLiteral("  ") + Wrong + QStringLiteral(" ")) << "not judged";
    EXPECT_EQ(w.Retour(3).caption(), QStringLiteral("?"));

    qint16 enter = 13;
    w.Txt_KeyPress(3, enter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(w.Txt(3).text(), Wrong) << "trimmed by the judgement";
    EXPECT_EQ(w.Retour(3).caption(), QStringLiteral("Faux"));
}

// The real Return key judges the field it is pressed in, and the focus stays there.
TEST_F(Judging, ReturnKeyInTheFieldJudgesIt) {
    FrmTalbry& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.Txt(7).setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Txt(7).widget()->hasFocus(); }));
    QTest::keyClicks(w.Txt(7).widget(), QStringLiteral(" x "));
    QTest::keyClick(w.Txt(7).widget(), Qt::Key_Return);
    EXPECT_EQ(w.Txt(7).text(), QStringLiteral("x"));
    EXPECT_EQ(w.Retour(7).caption(), QStringLiteral("Faux"));
    EXPECT_TRUE(w.Txt(7).widget()->hasFocus());

    w.Txt(7).setText(mainTitle(7).toUpper());
    QTest::keyClick(w.Txt(7).widget(), Qt::Key_Enter); // the keypad's Enter too
    EXPECT_EQ(w.Txt(7).text(), mainTitle(7));
    EXPECT_EQ(w.Retour(7).caption(), QStringLiteral("Correct"));
}

// Leaving a field judges it; Tab moves on to the next field.
TEST_F(Judging, LeavingAFieldJudgesIt) {
    FrmTalbry& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.Txt(1).setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Txt(1).widget()->hasFocus(); }));
    w.Txt(1).setText(QStringLiteral(" ") + mainTitle(1).toLower());
    QTest::keyClick(w.Txt(1).widget(), Qt::Key_Tab);
    EXPECT_TRUE(w.Txt(2).widget()->hasFocus());
    EXPECT_EQ(w.Txt(1).text(), mainTitle(1));
    EXPECT_EQ(w.Retour(1).caption(), QStringLiteral("Correct"));
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("1"));
}

struct VerdictLook {
    const char* name;
    QString (*answer)(int quote);
    const char* caption;
    bool green;
};

void PrintTo(const VerdictLook& row, std::ostream* out) {
    *out << row.name;
}

class VerdictOnScreen : public WindowTest, public ::testing::WithParamInterface<VerdictLook> {};

// Each judgement shows its caption, the verdict colour on both controls, bold only for "Correct";
// a quote judged "Correct" before loses green and bold.
TEST_P(VerdictOnScreen, ShowsCaptionColourAndWeight) {
    const VerdictLook& c = GetParam();
    constexpr int q = 12;
    FrmTalbry& w = start();
    typeAndEnter(q, mainTitle(q));
    ASSERT_EQ(w.Retour(q).caption(), QStringLiteral("Correct"));

    typeAndEnter(q, c.answer(q));
    EXPECT_EQ(w.Retour(q).caption(), QString::fromUtf8(c.caption));
    const QColor colour = c.green ? Green : Red;
    EXPECT_EQ(w.Retour(q).backColor(), colour);
    EXPECT_EQ(w.CadreR(q).fillColor(), colour);
    EXPECT_EQ(w.Retour(q).isBold(), c.green);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, VerdictOnScreen,
    ::testing::Values(
        VerdictLook{"Exact", [](int q) { return mainTitle(q).toLower(); }, "Correct", true},
        VerdictLook{"Empty", [](int) { return QStringLiteral("   "); }, "?", false},
        VerdictLook{"Wrong", [](int) { return Wrong; }, "Faux", false},
        VerdictLook{"NearMiss", [](int q) { return swapped(mainTitle(q)); }, "Quasiment", false}),
    caseName<VerdictLook>);

struct TypedTitle {
    std::string name;
    int quote;
    QString typed;
};

void PrintTo(const TypedTitle& row, std::ostream* out) {
    *out << row.name;
}

class TitlesPlayersType : public WindowTest, public ::testing::WithParamInterface<TypedTitle> {};

// A title typed as players type it (without its article, without accents, with the quiz's own
// apostrophe) is "Correct" and the field shows the main title.
TEST_P(TitlesPlayersType, AreCorrect) {
    const TypedTitle& c = GetParam();
    FrmTalbry& w = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.Txt(c.quote).setFocus();
    QWidget* field = w.Txt(c.quote).widget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    for (const QChar ch : c.typed)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    ASSERT_EQ(w.Txt(c.quote).text(), c.typed);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(w.Retour(c.quote).caption(), QStringLiteral("Correct"));
    EXPECT_EQ(w.Txt(c.quote).text(), mainTitle(c.quote));
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, TitlesPlayersType,
    ::testing::Values(TypedTitle{"Amelie", 17, QStringLiteral("Amelie")},
                      TypedTitle{"AmelieWithTheQuizApostrophe", 17,
                                 QStringLiteral("le fabuleux destin d’amélie poulain")},
                      TypedTitle{"RegleDuJeu", 13, QStringLiteral("La regle du jeu")},
                      TypedTitle{"QuaiDesOrfevres", 20, QStringLiteral("Quai des Orfevres")},
                      TypedTitle{"TraverseeDeParis", 25, QStringLiteral("La Traversee de Paris")},
                      TypedTitle{"NuitAmericaine", 28, QStringLiteral("La Nuit americaine")},
                      TypedTitle{"MissionCleopatre", 14, QStringLiteral("Mission Cleopatre")},
                      TypedTitle{"PachaAlone", 10, QStringLiteral("Pacha")},
                      TypedTitle{"EspionsWithTheQuizApostrophe", 12,
                                 QStringLiteral("OSS 117 : Le Caire, nid d’espions")},
                      TypedTitle{"AvareWithTheQuizApostrophe", 30, QStringLiteral("L’Avare")},
                      TypedTitle{"Mepris", 3, QStringLiteral("Le Mepris")},
                      TypedTitle{"HotelDuNord", 5, QStringLiteral("Hotel du Nord")},
                      TypedTitle{"ABoutDeSouffle", 7, QStringLiteral("A bout de souffle")},
                      TypedTitle{"PersepolisWithTheAccent", 24, QStringLiteral("Persépolis")}),
    caseName<TypedTitle>);

// The count follows the verdicts: 0 hides the code, 1 shows Codes(1), back to 0 hides it again.
TEST_F(Judging, CountGoesUpAndDownWithTheCode) {
    FrmTalbry& w = start();
    typeAndEnter(1, mainTitle(1));
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("1"));
    EXPECT_TRUE(w.LblTxt1.isVisible());
    EXPECT_TRUE(w.LblCode.isVisible());
    EXPECT_EQ(w.LblCode.caption(), CodeForOne);

    typeAndEnter(1, Wrong);
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("0"));
    EXPECT_FALSE(w.LblTxt1.isVisible());
    EXPECT_FALSE(w.LblCode.isVisible());
    EXPECT_EQ(w.LblCode.caption(), QString());
}

// From 29 to 30 the code becomes the full-score code; back at 29 it is Codes(29) again.
TEST_F(Judging, FullScoreCodeComesAndGoes) {
    QStringList lines = mainTitles();
    lines[29].clear();
    writeSaved(fileOf(lines));
    FrmTalbry& w = start();
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("29"));
    EXPECT_EQ(w.LblCode.caption(), CodeForTwentyNine);

    typeAndEnter(30, mainTitle(30));
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("30"));
    EXPECT_EQ(w.LblCode.caption(), FullScoreCode);

    typeAndEnter(30, Wrong);
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("29"));
    EXPECT_EQ(w.LblCode.caption(), CodeForTwentyNine);
}
