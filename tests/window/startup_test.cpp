// Start-up with and without saved answers, and saving them when the window closes.
#include "tests/window/windowfixture.h"

#include "engine/judge.h"
#include "engine/verdict.h"
#include "tests/support/qtprinters.h"
#include "window/layout.h"
#include "window/savedlocation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <ostream>

using namespace mervane::window;
using mervane::QuoteCount;
using mervane::window::testing::caseName;
using mervane::window::testing::fileOf;
using mervane::window::testing::Green;
using mervane::window::testing::mainTitle;
using mervane::window::testing::mainTitles;
using mervane::window::testing::Red;
using mervane::window::testing::WindowTest;

namespace {

QString swapCase(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return out;
}

} // namespace

using StartUp = WindowTest;

// First start: every field empty, every verdict "?" on red, the count 0 and no code.
TEST_F(StartUp, WithoutAFileEverythingStartsEmpty) {
    FrmTalbry& w = start();
    for (int q = 1; q <= QuoteCount; ++q) {
        EXPECT_EQ(w.Txt(q).text(), QString()) << q;
        EXPECT_EQ(w.Retour(q).caption(), QStringLiteral("?")) << q;
        EXPECT_EQ(w.Retour(q).backColor(), Red) << q;
        EXPECT_EQ(w.CadreR(q).fillColor(), Red) << q;
        EXPECT_FALSE(w.Retour(q).isBold()) << q;
    }
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("0"));
    EXPECT_FALSE(w.LblTxt1.isVisible());
    EXPECT_FALSE(w.LblCode.isVisible());
    EXPECT_TRUE(m_fatalMessages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(savedPath())) << "starting writes nothing";
}

// Saved answers right but for letter case: every field shows its main title, all "Correct", and
// the header shows 30 with the code computed from the titles.
TEST_F(StartUp, AllCorrectAnswersInAnotherCaseGiveTheFullScore) {
    QStringList lines;
    for (const QString& title : mainTitles()) {
        ASSERT_FALSE(title.isEmpty());
        lines.append(swapCase(title));
    }
    writeSaved(fileOf(lines));

    FrmTalbry& w = start();
    for (int q = 1; q <= QuoteCount; ++q) {
        EXPECT_EQ(w.Txt(q).text(), mainTitle(q)) << q;
        EXPECT_EQ(w.Retour(q).caption(), QStringLiteral("Correct")) << q;
        EXPECT_EQ(w.Retour(q).backColor(), Green) << q;
        EXPECT_EQ(w.CadreR(q).fillColor(), Green) << q;
        EXPECT_TRUE(w.Retour(q).isBold()) << q;
    }
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("30"));
    EXPECT_TRUE(w.LblTxt1.isVisible());
    EXPECT_TRUE(w.LblCode.isVisible());
    // The full-score code registered with the quiz site for the shipped titles.
    EXPECT_EQ(w.LblCode.caption(), QStringLiteral("TDUK76"));
}

// A file of 35 lines: the first 30 are placed, and the next save keeps exactly 30.
TEST_F(StartUp, ExtraLinesAreIgnoredAndDroppedOnTheNextSave) {
    QStringList lines;
    for (int i = 1; i <= 35; ++i)
        lines.append(QStringLiteral("#%1").arg(i));
    writeSaved(fileOf(lines));

    FrmTalbry& w = start();
    for (int q = 1; q <= QuoteCount; ++q)
        EXPECT_EQ(w.Txt(q).text(), QStringLiteral("#%1").arg(q));
    close();
    EXPECT_EQ(readSaved(), fileOf(lines.mid(0, 30)));
}

// Answers of spaces only are trimmed to empty and show "?".
TEST_F(StartUp, SpacesOnlyAnswersBecomeEmpty) {
    writeSaved(fileOf(QStringList(QuoteCount, QStringLiteral("   "))));
    FrmTalbry& w = start();
    for (int q = 1; q <= QuoteCount; ++q) {
        EXPECT_EQ(w.Txt(q).text(), QString()) << q;
        EXPECT_EQ(w.Retour(q).caption(), QStringLiteral("?")) << q;
    }
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("0"));
}

// A line longer than a field can hold is cut to the field's limit; the next line still follows.
TEST_F(StartUp, HugeLineIsCutToTheFieldLimit) {
    writeSaved(QByteArray(100000, 'A') + "\r\nsecond\r\n");
    FrmTalbry& w = start();
    EXPECT_EQ(w.Txt(1).text().size(), mervane::MaxAnswerLength);
    EXPECT_EQ(w.Txt(2).text(), QStringLiteral("second"));
}

// A saved file that exists but cannot be read ends start-up with the error box and is left as it
// was. The read really fails: the file is a link to this process's memory at address 0.
TEST_F(StartUp, UnreadableFileEndsStartUpWithTheErrorBox) {
    if (!QFileInfo(QStringLiteral("/proc/self/mem")).isFile())
        GTEST_SKIP() << "needs /proc/self/mem to make a read fail as any user";
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), savedPath()));

    FrmTalbry& w = start();
    EXPECT_EQ(m_fatalMessages.size(), 1);
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("30")) << "start-up stopped at the read";
    EXPECT_EQ(QFileInfo(savedPath()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
}

using ShutDown = WindowTest;

// Closing with every field empty leaves an earlier file as it was, lines past the 30th included.
TEST_F(ShutDown, AllFieldsEmptyLeavesTheFileUntouched) {
    const QByteArray earlier = fileOf(QStringList(QuoteCount, QString())) + "kept\r\n";
    writeSaved(earlier);
    start();
    close();
    EXPECT_EQ(readSaved(), earlier);
}

// Earlier answers cleared by the player are not written away: the earlier file stays.
TEST_F(ShutDown, ClearedFieldsKeepTheEarlierFile) {
    const QByteArray earlier = fileOf({QStringLiteral("one"), QStringLiteral("two")});
    writeSaved(earlier);
    FrmTalbry& w = start();
    w.Txt(1).setText(QString());
    w.Txt(2).setText(QString());
    close();
    EXPECT_EQ(readSaved(), earlier);
}

struct OneAnswer {
    const char* name;
    int quote;
    QString text;
};

void PrintTo(const OneAnswer& row, std::ostream* out) {
    *out << row.name;
}

class OneAnswerSaved : public WindowTest, public ::testing::WithParamInterface<OneAnswer> {};

// One non-empty field is enough to write all 30 lines, each with CR LF, the text unchanged.
TEST_P(OneAnswerSaved, WritesThirtyLines) {
    FrmTalbry& w = start();
    w.Txt(GetParam().quote).setText(GetParam().text);
    close();
    QStringList lines(QuoteCount);
    lines[GetParam().quote - 1] = GetParam().text;
    EXPECT_EQ(readSaved(), fileOf(lines));
    EXPECT_EQ(readSaved().count("\r\n"), 30);
}

INSTANTIATE_TEST_SUITE_P(Answers, OneAnswerSaved,
                         ::testing::Values(OneAnswer{"Plain", 5, QStringLiteral("abc")},
                                           OneAnswer{"SpacesOnly", 2, QStringLiteral("   ")},
                                           OneAnswer{"Accented", 30, QStringLiteral("Été œuvre")}),
                         caseName<OneAnswer>);

// Saved answers come back at the next start and are judged again.
TEST_F(ShutDown, AnswersComeBackAtTheNextStart) {
    FrmTalbry& w = start();
    w.Txt(4).setText(mainTitle(4).toLower());
    w.Txt(9).setText(QStringLiteral("Été"));
    close();

    FrmTalbry& again = start();
    EXPECT_EQ(again.Txt(4).text(), mainTitle(4));
    EXPECT_EQ(again.Retour(4).caption(), QStringLiteral("Correct"));
    EXPECT_EQ(again.Txt(9).text(), QStringLiteral("Été"));
    EXPECT_EQ(again.LblNbR.caption(), QStringLiteral("1"));
}

// A save at closing that cannot be made is told in a message box, over the window that stays
// open: where, why, and the three choices. Saving in the data folder puts the answers there.
TEST_F(ShutDown, FailedSaveIsToldInAMessageBox) {
    // The program folder is a plain file, so nothing can be created in it.
    const QString notAFolder = m_dir.filePath(QStringLiteral("plain-file"));
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QTemporaryDir data;
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));

    m_window = std::make_unique<FrmTalbry>(
        FrmTalbryOptions{.programFolder = notAFolder,
                         .programName = programName(),
                         .screenSize = mervane::window::testing::LargeScreen});
    m_window->loadAndShow();
    m_window->Txt(1).setText(QStringLiteral("abc"));

    QString text;
    QString detail;
    QStringList buttons;
    bool windowShown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        poll.stop();
        text = box->text();
        detail = box->informativeText();
        windowShown = m_window->window()->isVisible();
        QAbstractButton* dataFolder = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            buttons.append(button->text());
            if (button->text().contains(QStringLiteral("dossier de données")))
                dataFolder = button;
        }
        if (dataFolder != nullptr)
            dataFolder->click();
        else
            box->reject();
    });
    poll.start(20);
    close();
    const QString dataFile = mervane::window::savedAnswersInstead(notAFolder, programName());
    qputenv("XDG_DATA_HOME", oldDataHome);

    EXPECT_TRUE(m_fatalMessages.isEmpty());
    EXPECT_TRUE(windowShown);
    EXPECT_EQ(text,
              QStringLiteral("Vos réponses n'ont pas pu être enregistrées dans %1 : "
                             "dossier introuvable.")
                  .arg(QDir::toNativeSeparators(notAFolder + QStringLiteral("/mervane.REP"))));
    EXPECT_EQ(buttons, QStringList({QStringLiteral("Réessayer"),
                                    QStringLiteral("Enregistrer dans mon dossier de données"),
                                    QStringLiteral("Quitter sans enregistrer")}));
    EXPECT_EQ(detail, QStringLiteral("Dans votre dossier de données, elles iraient dans %1.")
                          .arg(QDir::toNativeSeparators(dataFile)));
    EXPECT_EQ(QFileInfo(notAFolder).size(), 0);
    ASSERT_TRUE(dataFile.startsWith(data.path()));
    QFile saved(dataFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("abc\r\n"));
}
