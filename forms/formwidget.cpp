#include "forms/formwidget.h"

#include "forms/accessible.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWindow>

namespace forms {

// Before any of its widgets is shown, as Qt keeps the first interface made for a widget.
FormWidget::FormWidget() : QWidget(nullptr) {
    installAccessibility();
}

// The window's exposure is seen on the QWindow, before the widget paints.
void FormWidget::watchWindow() {
    QWindow* window = windowHandle();
    if (window == m_watched)
        return;
    if (m_watched != nullptr)
        m_watched->removeEventFilter(this);
    m_watched = window;
    if (window != nullptr)
        window->installEventFilter(this);
}

void FormWidget::setVisible(bool visible) {
    // Showing a window already visible does not call back again.
    if (visible && !isVisible() && aboutToShow)
        aboutToShow();
    QWidget::setVisible(visible);
}

bool FormWidget::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
        watchWindow();
    return QWidget::event(event);
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    // Qt marks the window exposed before it delivers the event.
    if (watched == m_watched && event->type() == QEvent::Expose && exposed)
        exposed();
    return QWidget::eventFilter(watched, event);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Spontaneous means the window system caused the event, not a call made by the program.
    if (resized)
        resized(event->spontaneous());
}

void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (moved)
        moved(event->spontaneous());
}

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && stateChanged)
        stateChanged();
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // With no callback the close is accepted; when closing returns false the window stays open.
    event->setAccepted(!closing || closing());
}

} // namespace forms
