#include "forms/controls.h"
#include "forms/fatal.h"
#include "forms/form.h"
#include "tests/support/qtprinters.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

class FatalTest : public testing::Test {
protected:
    std::optional<QString> reported;
    forms::EndingsInForce endings{{.fatal = [this](const QString& m) {
        reported = m;
    }}};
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
    forms::EndingsInForce endings({.end = [&](int s) {
        status = s;
    }});
    forms::endNow(3);
    EXPECT_EQ(status, 3);
}

// The newest endings alive are in force; when they go, the ones before them are again.
TEST(EndNow, TheNewestEndingsAliveAreInForce) {
    std::vector<int> outer, inner;
    forms::EndingsInForce first({.end = [&](int s) {
        outer.push_back(s);
    }});
    {
        auto second = std::make_unique<forms::EndingsInForce>(forms::Endings{.end = [&](int s) {
            inner.push_back(s);
        }});
        forms::endNow(1);
        forms::EndingsInForce third({.end = [&](int s) {
            inner.push_back(-s);
        }});
        second.reset(); // gone before the newer one: the newer one stays in force
        forms::endNow(2);
    }
    forms::endNow(3);
    EXPECT_EQ(inner, (std::vector<int>{1, -2}));
    EXPECT_EQ(outer, std::vector<int>{3});
}

} // namespace
