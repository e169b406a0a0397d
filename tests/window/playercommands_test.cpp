// The player's commands beyond the quiz's rules, given as the player gives them: starting over
// (Ctrl+N or the header's menu, after a French question), the help (F1, the menu, the hint) and
// "À propos", closing with Ctrl+Q or Ctrl+W while Escape does nothing, the congratulation at 30.
#include "engine/savedanswers.h"
#include "tests/support/modalbox.h"
#include "tests/support/qtprinters.h"
#include "tests/window/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

using namespace mervane::window;
using mervane::QuoteCount;
using mervane::testing::ModalBoxAnswer;
using mervane::window::testing::mainTitle;
using mervane::window::testing::Red;
using mervane::window::testing::WindowTest;

namespace {

// 30 empty lines, CR LF each: what a new game reads back as.
QByteArray emptyGame() {
    return QByteArray("\r\n").repeated(QuoteCount);
}

class PlayerCommands : public WindowTest {
protected:
    FrmTalbry& startActive() {
        FrmTalbry& w = start();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.window()));
        return w;
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    void keys(QKeyCombination combination) {
        QTest::keyClick(focused(), combination.key(), combination.keyboardModifiers());
    }
    // The header's context menu, opened with a right click at the middle of the title.
    QMenu* headerMenu() {
        QWidget* header = m_window->LblTitre.container();
        const QPoint at = m_window->LblTitre.pixelRect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->mapToGlobal(at));
        QApplication::sendEvent(header, &event);
        QMenu* menu = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
        return menu;
    }
    void choose(QMenu* menu, const QString& entry) {
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                menu->close();
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu entry " << entry.toStdString();
    }
    void answerThree() {
        for (int q = 1; q <= 3; ++q)
            typeAndEnter(q, mainTitle(q));
        typeAndEnter(4, QStringLiteral("Pas ça"));
    }
};

} // namespace

// Confirmed, starting over empties every field, sets verdicts, count and code back to the start,
// brings the hint back, and leaves a file that reads back as a new game.
TEST_F(PlayerCommands, StartOverConfirmedEmptiesTheGameAndItsFile) {
    FrmTalbry& w = startActive();
    answerThree();
    ASSERT_EQ(w.LblNbR.caption(), QStringLiteral("3"));
    ASSERT_FALSE(w.LblAide.isVisible());
    w.Txt(9).setFocus();

    ModalBoxAnswer answer(ModalBoxAnswer::click(QStringLiteral("Recommencer")));
    keys(Qt::CTRL | Qt::Key_N);
    ASSERT_TRUE(answer.box().seen);
    EXPECT_EQ(answer.box().text, QStringLiteral("Recommencer une nouvelle partie\u00a0?"));
    EXPECT_EQ(answer.box().buttons,
              (QStringList{QStringLiteral("Recommencer"), QStringLiteral("Annuler")}));
    EXPECT_EQ(answer.box().defaultButton, QStringLiteral("Annuler")) << "Enter loses nothing";
    EXPECT_FALSE(answer.box().accessibleName.isEmpty());

    for (int q = 1; q <= QuoteCount; ++q) {
        EXPECT_EQ(w.Txt(q).text(), QString()) << q;
        EXPECT_EQ(w.Retour(q).caption(), QStringLiteral("?")) << q;
        EXPECT_EQ(w.CadreR(q).fillColor(), Red) << q;
    }
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("0"));
    EXPECT_FALSE(w.LblCode.isVisible());
    EXPECT_FALSE(w.LblTxt1.isVisible());
    EXPECT_TRUE(w.LblAide.isVisible());
    // Offscreen gives the window back no activation when a box closes; a window manager does.
    w.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    EXPECT_EQ(focused(), w.Txt(1).widget());
    EXPECT_EQ(w.VScroll.value(), 0);
    EXPECT_EQ(readSaved(), emptyGame());

    // Closed at once (every field empty), the file stays that new game, and reads back as one.
    close();
    EXPECT_EQ(readSaved(), emptyGame());
    FrmTalbry& again = start();
    EXPECT_EQ(again.LblNbR.caption(), QStringLiteral("0"));
    EXPECT_TRUE(again.LblAide.isVisible());
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}

// Cancelled (Escape, or Enter on the default "Annuler"), nothing changes, on screen or on disk.
TEST_F(PlayerCommands, StartOverCancelledChangesNothing) {
    for (const auto key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        FrmTalbry& w = startActive();
        answerThree();
        const QByteArray saved = readSaved();
        ASSERT_FALSE(saved.isEmpty());
        ModalBoxAnswer answer(ModalBoxAnswer::key(key));
        keys(Qt::CTRL | Qt::Key_N);
        ASSERT_TRUE(answer.box().seen);
        EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("3"));
        EXPECT_EQ(w.Txt(1).text(), mainTitle(1));
        EXPECT_EQ(w.Txt(4).text(), QStringLiteral("Pas ça"));
        EXPECT_EQ(readSaved(), saved);
        m_window.reset();
        QFile::remove(savedPath());
    }
}

// The header's menu holds the same commands; its "Recommencer…" asks the same question.
TEST_F(PlayerCommands, HeaderMenuStartsOver) {
    FrmTalbry& w = startActive();
    answerThree();
    QMenu* menu = headerMenu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries.append(action->text());
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Recommencer…"), QStringLiteral("Aide"),
                                    QStringLiteral("À propos de Mervane")}));
    EXPECT_EQ(menu->actions().first()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    ModalBoxAnswer answer(ModalBoxAnswer::click(QStringLiteral("Recommencer")));
    choose(menu, QStringLiteral("Recommencer…"));
    ASSERT_TRUE(answer.box().seen);
    EXPECT_EQ(w.LblNbR.caption(), QStringLiteral("0"));
    EXPECT_EQ(readSaved(), emptyGame());
}

// A start-over whose save failed is saved at closing, although every field is empty then: the
// player's new game must not give the old answers back at the next start.
TEST_F(PlayerCommands, StartOverNotYetSavedIsSavedAtClosing) {
    bool failing = false;
    m_options.writeAnswers = [&](const QString& path, const QStringList& answers) {
        return failing ? mervane::FileWrite{false, ENOSPC}
                       : mervane::replaceSavedAnswers(path, answers);
    };
    startActive();
    answerThree();
    failing = true;
    ModalBoxAnswer answer(ModalBoxAnswer::click(QStringLiteral("Recommencer")));
    keys(Qt::CTRL | Qt::Key_N);
    ASSERT_TRUE(answer.box().seen);
    ASSERT_NE(readSaved(), emptyGame());
    failing = false;
    close();
    EXPECT_EQ(readSaved(), emptyGame());
}

// F1, the header's menu and the first start's hint show the help: how to play, each verdict,
// the keys and where the answers are saved, in French; Escape closes it.
TEST_F(PlayerCommands, HelpFromF1TheMenuAndTheHint) {
    FrmTalbry& w = startActive();
    const std::vector<std::function<void()>> ways{
        [&] { keys(Qt::Key_F1); },
        [&] { choose(headerMenu(), QStringLiteral("Aide")); },
        [&] {
            QTest::mouseClick(w.LblAide.container(), Qt::LeftButton, {},
                              w.LblAide.pixelRect().center());
        },
    };
    for (size_t way = 0; way < ways.size(); ++way) {
        SCOPED_TRACE(way);
        ModalBoxAnswer answer(ModalBoxAnswer::key(Qt::Key_Escape));
        ways[way]();
        ASSERT_TRUE(answer.box().seen);
        EXPECT_EQ(answer.box().title, QStringLiteral("Aide de Mervane"));
        const QString detail = answer.box().detail;
        for (const char* part : {"Entrée", "Correct", "Quasiment", "Presque", "à peu près", "Faux",
                                 "Tab", "Ctrl+C", "Ctrl+N", "F1", "Ctrl+Q", "Ctrl+W"})
            EXPECT_TRUE(detail.contains(QString::fromUtf8(part))) << part;
        EXPECT_TRUE(
            detail.contains(QDir::toNativeSeparators(w.savedAnswersPath()).toHtmlEscaped()));
        EXPECT_TRUE(answer.box().interaction & Qt::TextSelectableByMouse);
        EXPECT_TRUE(w.window()->isVisible());
    }
}

// "À propos" gives the version and the site's address.
TEST_F(PlayerCommands, AboutGivesTheVersionAndTheSite) {
    startActive();
    ModalBoxAnswer answer(ModalBoxAnswer::key(Qt::Key_Escape));
    choose(headerMenu(), QStringLiteral("À propos de Mervane"));
    ASSERT_TRUE(answer.box().seen);
    EXPECT_EQ(answer.box().text, QStringLiteral("Mervane ") + QStringLiteral(MERVANE_VERSION));
    EXPECT_TRUE(answer.box().detail.contains(QStringLiteral("https://www.mervane.example/")));
}

// The hint shows at a new game, in the place of the code (hidden then), and goes at the first
// answer, right or wrong, for good; a start with saved answers shows none.
TEST_F(PlayerCommands, HintUntilTheFirstAnswer) {
    FrmTalbry& w = startActive();
    EXPECT_TRUE(w.LblAide.isVisible());
    EXPECT_EQ(w.LblAide.caption(), QStringLiteral("F1\u00a0: aide"));
    EXPECT_FALSE(w.LblCode.isVisible());
    EXPECT_TRUE(w.LblCode.pixelRect().intersects(w.LblAide.pixelRect()) ||
                w.LblTxt1.pixelRect().intersects(w.LblAide.pixelRect()))
        << "it stands where the code will";
    typeAndEnter(2, QString()); // an empty Enter is no answer
    EXPECT_TRUE(w.LblAide.isVisible());
    typeAndEnter(2, QStringLiteral("Pas ça"));
    EXPECT_FALSE(w.LblAide.isVisible());
    typeAndEnter(2, QString());
    EXPECT_FALSE(w.LblAide.isVisible());
    typeAndEnter(1, mainTitle(1));
    close();

    FrmTalbry& again = start();
    EXPECT_FALSE(again.LblAide.isVisible());
    EXPECT_TRUE(again.LblCode.isVisible());
}

// Ctrl+Q and Ctrl+W close the window as its close button does, saving the answers; Escape does
// nothing at all.
TEST_F(PlayerCommands, CtrlQAndCtrlWCloseEscapeDoesNothing) {
    for (const QKeyCombination combination : {Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_W}) {
        SCOPED_TRACE(QKeySequence(combination).toString().toStdString());
        FrmTalbry& w = startActive();
        w.Txt(2).setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Txt(2).widget()->hasFocus(); }));
        w.Txt(2).setText(mainTitle(2)); // typed, not yet judged
        keys(Qt::Key_Escape);
        EXPECT_TRUE(w.window()->isVisible());
        EXPECT_EQ(w.Txt(2).text(), mainTitle(2));
        EXPECT_FALSE(QFileInfo::exists(savedPath()));
        keys(combination);
        EXPECT_FALSE(w.window()->isVisible());
        EXPECT_TRUE(readSaved().contains(mainTitle(2).toLatin1().left(6)));
        m_window.reset();
        QFile::remove(savedPath());
    }
}

// At 30 / 30 a congratulation gives the code with a button that copies it; once for each time
// the count reaches 30, and not for a start that reads 30 back.
TEST_F(PlayerCommands, CongratulationAtEachFullScore) {
    QGuiApplication::clipboard()->clear();
    FrmTalbry& w = startActive();
    for (int q = 1; q < QuoteCount; ++q)
        typeAndEnter(q, mainTitle(q));
    {
        ModalBoxAnswer answer(ModalBoxAnswer::click(QStringLiteral("Copier le code")));
        typeAndEnter(QuoteCount, mainTitle(QuoteCount));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.box().seen; }));
        EXPECT_TRUE(answer.box().text.startsWith(QStringLiteral("Bravo")));
        EXPECT_TRUE(answer.box().detail.contains(w.LblCode.caption()));
        EXPECT_EQ(answer.box().defaultButton, QStringLiteral("Copier le code"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), w.LblCode.caption());
        EXPECT_EQ(w.LblCode.caption().size(), 6);
    }
    {
        // Judged again at 30 (Enter, leaving the field): no second box.
        ModalBoxAnswer answer(ModalBoxAnswer::key(Qt::Key_Escape));
        typeAndEnter(QuoteCount, mainTitle(QuoteCount));
        QTest::keyClick(w.Txt(QuoteCount).widget(), Qt::Key_Backtab);
        QTest::qWait(100);
        EXPECT_FALSE(answer.box().seen);
    }
    {
        // Down to 29 and back: the moment comes again.
        typeAndEnter(5, QStringLiteral("Pas ça"));
        ModalBoxAnswer answer(ModalBoxAnswer::key(Qt::Key_Escape));
        typeAndEnter(5, mainTitle(5));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.box().seen; }));
    }
    close();
    {
        ModalBoxAnswer answer(ModalBoxAnswer::key(Qt::Key_Escape));
        FrmTalbry& again = startActive();
        ASSERT_EQ(again.LblNbR.caption(), QStringLiteral("30"));
        QTest::qWait(100);
        EXPECT_FALSE(answer.box().seen);
    }
}
