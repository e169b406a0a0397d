#include "controls.h"
#include "fatal.h"
#include "form.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

class FatalTest : public testing::Test {
protected:
    void SetUp() override {
        forms::setFatalHandler([this](const QString& message) { reported = message; });
    }
    void TearDown() override { forms::setFatalHandler({}); }
    std::optional<QString> reported;
};

// An exception escaping a handler goes to the fatal handler with its message.
TEST_F(FatalTest, RunHandlerReportsAnEscapingException) {
    forms::runHandler([] { throw std::runtime_error("indice hors limites"); });
    EXPECT_EQ(reported, QStringLiteral("indice hors limites"));

    reported.reset();
    forms::runHandler([] {});
    forms::runHandler({});
    EXPECT_FALSE(reported.has_value());
}

// Events raised by the layer go through runHandler too: a throwing Click is reported.
TEST_F(FatalTest, AnEventHandlerThatThrowsIsReported) {
    forms::Form form;
    forms::Label label(form);
    label.setGeometry(0, 0, 1500, 300);
    label.click = [] {
        throw std::logic_error("clic");
    };
    QTest::mouseClick(form.client(), Qt::LeftButton, {}, label.pixelRect().center());
    EXPECT_EQ(reported, QStringLiteral("clic"));
}

// A replaced end of the program returns to its caller with the status.
TEST(EndNow, AReplacementReceivesTheStatus) {
    int status = -1;
    forms::setEndHandler([&](int s) { status = s; });
    forms::endNow(3);
    forms::setEndHandler({});
    EXPECT_EQ(status, 3);
}

} // namespace
