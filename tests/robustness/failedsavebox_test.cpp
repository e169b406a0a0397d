// The box a failed save at closing shows, answered the way a player answers it: keys and clicks
// delivered through the box's own window, as the window system delivers them. Escape and Enter
// must try again (the one choice that loses nothing); each button does what it says.
#include "tests/robustness/programfixture.h"

#include "engine/savedanswers.h"
#include "tests/support/cutoffsave.h"
#include "tests/support/qtprinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <ostream>
#include <vector>

using namespace mervane;
using namespace mervane::robustness;

namespace {

const QString RetryText = QStringLiteral("Réessayer");
const QString DataFolderText = QStringLiteral("Enregistrer dans mon dossier de données");
const QString QuitText = QStringLiteral("Quitter sans enregistrer");

const QByteArray OldFile = "an earlier answer\r\n";

// What the player does in one box.
enum class Answer { Escape, Enter, ClickRetry, ClickDataFolder, ClickQuit };

// Where the answers are once the window is gone.
enum class Kept { Beside, InTheDataFolder, Nowhere };

struct BoxCase {
    const char* name;
    int failingSaves;            // saves beside the program that fail before one succeeds; -1: all
    std::vector<Answer> answers; // one per box, in order
    Kept kept;
    friend void PrintTo(const BoxCase& row, std::ostream* out) { *out << row.name; }
};

QAbstractButton* buttonOf(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Answers every failed-save box that opens, each with the next answer of the list, once the box
// is the active window; a box beyond the list is quit, so that a fault that asks again and again
// still ends (and shows in the count).
class Player : public QObject {
public:
    explicit Player(std::vector<Answer> answers) : m_answers(std::move(answers)) {
        qApp->installEventFilter(this);
    }
    ~Player() override { qApp->removeEventFilter(this); }

    int boxesSeen() const { return m_seen; }
    QStringList problems() const { return m_problems; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                const size_t index = size_t(m_seen++);
                const Answer answer =
                    index < m_answers.size() ? m_answers[index] : Answer::ClickQuit;
                // Answered from the event loop that the box runs, not inside its own show.
                QPointer<QMessageBox> shown(box);
                QTimer::singleShot(0, box, [this, shown, answer] {
                    if (shown)
                        answerBox(*shown, answer);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void answerBox(QMessageBox& box, Answer answer) {
        QWindow* window = box.windowHandle();
        if (window == nullptr || !QTest::qWaitForWindowActive(window)) {
            m_problems.append(QStringLiteral("the box never became the active window"));
            box.done(0);
            return;
        }
        switch (answer) {
        case Answer::Escape:
            QTest::keyClick(window, Qt::Key_Escape);
            return;
        case Answer::Enter:
            QTest::keyClick(window, Qt::Key_Return);
            return;
        case Answer::ClickRetry:
            return click(box, RetryText);
        case Answer::ClickDataFolder:
            return click(box, DataFolderText);
        case Answer::ClickQuit:
            return click(box, QuitText);
        }
    }

    void click(QMessageBox& box, const QString& text) {
        QAbstractButton* button = buttonOf(box, text);
        if (button == nullptr) {
            m_problems.append(QStringLiteral("no button \"%1\"").arg(text));
            box.done(0);
            return;
        }
        const QPoint middle = button->mapTo(&box, button->rect().center());
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, middle);
    }

    std::vector<Answer> m_answers;
    int m_seen = 0;
    QStringList m_problems;
};

class FailedSaveBox : public ProgramTest, public ::testing::WithParamInterface<BoxCase> {};

} // namespace

// Closing with an answer typed while the save beside the program fails: the box answered as the
// row says leaves the answers where the row says, after as many boxes as the row answers.
TEST_P(FailedSaveBox, AnswersAsThePlayerChose) {
    const BoxCase& row = GetParam();
    ASSERT_TRUE(writeBytes(savedPath(), OldFile));
    const QString beside = savedPath();
    int failedSoFar = 0;
    m_writer = [&](const QString& path, const QStringList& answers) {
        if (path == beside && (row.failingSaves < 0 || failedSoFar < row.failingSaves)) {
            ++failedSoFar;
            return testsupport::saveCutOff(path, answers, 0);
        }
        return writeSavedAnswers(path, answers);
    };
    m_realBox = true;
    start();
    m_window->Txt(2).setText(QStringLiteral("typed before closing"));
    const QStringList expected = fieldTexts();

    Player player(row.answers);
    close();

    EXPECT_TRUE(player.problems().isEmpty()) << player.problems().join('\n').toStdString();
    EXPECT_EQ(player.boxesSeen(), int(row.answers.size()));
    EXPECT_TRUE(m_fatalMessages.isEmpty()) << m_fatalMessages.join('\n').toStdString();
    switch (row.kept) {
    case Kept::Beside:
        EXPECT_EQ(readBytes(savedPath()), fileOf(expected));
        EXPECT_FALSE(QFileInfo::exists(copyPath()));
        break;
    case Kept::InTheDataFolder:
        EXPECT_EQ(readBytes(copyPath()), fileOf(expected));
        EXPECT_EQ(readBytes(savedPath()), OldFile);
        break;
    case Kept::Nowhere:
        EXPECT_EQ(readBytes(savedPath()), OldFile);
        EXPECT_FALSE(QFileInfo::exists(copyPath()));
        break;
    }
}

// While the box is on the screen the program is told that the player is being asked, and told
// again before the save is tried once more: what closing gave back (the one-window guard's
// socket) is taken again only while the player decides, never during a save.
TEST_F(ProgramTest, IsToldWhileThePlayerIsAskedAndNotDuringASave) {
    const QString beside = savedPath();
    QStringList steps;
    m_writer = [&](const QString& path, const QStringList& answers) {
        steps.append(QStringLiteral("save"));
        return path == beside ? testsupport::saveCutOff(path, answers, 0)
                              : writeSavedAnswers(path, answers);
    };
    m_asking = [&](bool asking) {
        const QWidget* box = QApplication::activeModalWidget();
        const bool boxShown = qobject_cast<const QMessageBox*>(box) != nullptr && box->isVisible();
        steps.append(asking ? (boxShown ? QStringLiteral("asked, box shown")
                                        : QStringLiteral("asked, no box"))
                            : QStringLiteral("answered"));
    };
    m_realBox = true;
    start();
    m_window->Txt(2).setText(QStringLiteral("typed before closing"));

    Player player({Answer::Escape, Answer::ClickQuit});
    close();

    EXPECT_EQ(steps, (QStringList{"save", "asked, box shown", "answered", "save",
                                  "asked, box shown", "answered"}));
    EXPECT_EQ(player.boxesSeen(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FailedSaveBox,
    ::testing::Values(
        BoxCase{"EscapeTriesAgain", 1, {Answer::Escape}, Kept::Beside},
        BoxCase{"EscapeTwiceThenQuit",
                -1,
                {Answer::Escape, Answer::Escape, Answer::ClickQuit},
                Kept::Nowhere},
        BoxCase{"EnterTriesAgain", 1, {Answer::Enter}, Kept::Beside},
        BoxCase{"RetryButtonTriesAgain", 2, {Answer::ClickRetry, Answer::ClickRetry}, Kept::Beside},
        BoxCase{"DataFolderButtonSavesThere", -1, {Answer::ClickDataFolder}, Kept::InTheDataFolder},
        BoxCase{"QuitButtonKeepsTheOldFile", -1, {Answer::ClickQuit}, Kept::Nowhere}),
    [](const auto& each) { return std::string(each.param.name); });
