/*
 * Builds a FrmTalbry over a temporary folder for a test and drives it through load, typing and
 * unload. SetUp prepares m_options; start() copies them, fills in folder, name and screen and
 * shows the window, and close() unloads it. The saved-file helpers work on one path under that
 * folder, so a test can write answers before start() or read them after close().
 */
#include "tests/window/windowfixture.h"

#include "content/content.h"
#include "engine/savedanswers.h"
#include "engine/tables.h"
#include "tests/support/qtprinters.h"

#include <QFile>
#include <QTest>

namespace mervane::window::testing {

void WindowTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    // The error box would end the test program; record the message instead.
    m_options.fatal = [this](const QString& message) {
        m_fatalMessages.append(message);
    };
}

void WindowTest::TearDown() {
    m_window.reset();
}

FrmTalbry& WindowTest::start(QSizeF screen) {
    FrmTalbryOptions options = m_options;
    options.programFolder = m_dir.path();
    options.programName = programName();
    options.screenSize = screen;
    m_window = std::make_unique<FrmTalbry>(std::move(options));
    // Wrapped before loadAndShow(), so that runs during loading count too; inner keeps the first
    // handler, and a nested call through m_window->resize passes the counter again.
    auto inner = m_window->resize;
    m_window->resize = [this, inner] {
        ++m_resizeRuns;
        inner();
    };
    m_window->loadAndShow();
    return *m_window;
}

void WindowTest::close() {
    ASSERT_TRUE(m_window);
    EXPECT_TRUE(m_window->unload());
    m_window.reset();
}

QString WindowTest::savedPath() const {
    return SavedAnswersPath(m_dir.path(), programName());
}

void WindowTest::writeSaved(const QByteArray& bytes) const {
    QFile file(savedPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray WindowTest::readSaved() const {
    QFile file(savedPath());
    // A file that cannot be opened reads as empty, just like a file with no bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

namespace {

const CodeTable& shippedCodes() {
    static const CodeTable table = BuildCodes(content::codeStore(), content::storeKeys());
    return table;
}

} // namespace

QString WindowTest::code(int count) {
    return shippedCodes().code(count);
}

void WindowTest::typeAndEnter(int quote, const QString& text) {
    m_window->Txt(quote).setText(text);
    QTest::keyClick(m_window->Txt(quote).widget(), Qt::Key_Return);
}

} // namespace mervane::window::testing
