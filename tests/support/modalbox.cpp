/*
 * A 10 ms timer, started on construction, looks for an active modal message box. The first visible
 * one stops the timer, has its contents copied into m_seen and is then handed to the answer, so
 * the record outlives the box. One object therefore answers one box.
 */
#include "tests/support/modalbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace mervane::testing {

ModalBoxAnswer::ModalBoxAnswer(Answer answer) : m_answer(std::move(answer)) {
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalBoxAnswer::look);
    m_timer.start();
}

void ModalBoxAnswer::look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Other modal widgets fail the cast; like a hidden box, they leave the timer running for
    // another look.
    if (box == nullptr || !box->isVisible())
        return;
    // Stopped before the answer runs, so a later tick cannot answer twice.
    m_timer.stop();
    m_seen.seen = true;
    m_seen.title = box->windowTitle();
    m_seen.text = box->text();
    m_seen.detail = box->informativeText();
    for (QAbstractButton* button : box->buttons())
        m_seen.buttons.append(button->text());
    if (box->defaultButton() != nullptr)
        m_seen.defaultButton = box->defaultButton()->text();
    m_seen.accessibleName = box->accessibleName();
    m_seen.interaction = box->textInteractionFlags();
    m_answer(*box);
}

ModalBoxAnswer::Answer ModalBoxAnswer::key(Qt::Key key) {
    return [key](QMessageBox& box) {
        QTest::keyClick(&box, key);
    };
}

ModalBoxAnswer::Answer ModalBoxAnswer::click(const QString& button) {
    return [button](QMessageBox& box) {
        for (QAbstractButton* shown : box.buttons()) {
            if (shown->text() == button) {
                // As from the keyboard: Tab brings the focus to the button, Space presses it.
                shown->setFocus();
                QTest::keyClick(shown, Qt::Key_Space);
                return;
            }
        }
        // Without an exact text match the test fails, and rejecting the box ends its event loop.
        ADD_FAILURE_AT(__FILE__, __LINE__);
        box.reject();
    };
}

} // namespace mervane::testing
