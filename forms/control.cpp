#include "forms/control.h"

#include "forms/accessible.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QAccessible>
#include <QCursor>

#include <algorithm>

namespace forms {

void Control::setLeft(float twips) {
    m_left = twips;
    applyGeometry();
}

void Control::setTop(float twips) {
    m_top = twips;
    applyGeometry();
}

void Control::setWidth(float twips) {
    m_width = twips;
    applyGeometry();
}

void Control::setHeight(float twips) {
    m_height = twips;
    applyGeometry();
}

void Control::setGeometry(float left, float top, float width, float height) {
    m_left = left;
    m_top = top;
    setWidth(width); // through the override, so that a wrapping label measures once
    setHeight(height);
}

bool Control::isVisible() const {
    return m_visible;
}

void Control::setVisible(bool visible) {
    m_visible = visible;
    applyVisible(visible);
}

void Control::setBold(bool bold) {
    if (isBold() == bold)
        return;
    QFont changed = font();
    changed.setWeight(bold ? QFont::Bold : QFont::Normal);
    applyFont(changed);
}

bool Control::isBold() const {
    return font().weight() >= QFont::DemiBold;
}

QWidget* Control::clientOf(Container& parent) {
    return parent.client();
}

WindowedControl::WindowedControl(QWidget* widget) : m_widget(widget) {}

// The container may go first and take its child widgets with it; QPointer tells.
WindowedControl::~WindowedControl() {
    delete m_widget.data();
}

void WindowedControl::applyVisible(bool visible) {
    if (m_widget)
        m_widget->setVisible(visible);
}

void WindowedControl::setToolTip(const QString& tip) {
    if (m_widget)
        m_widget->setToolTip(tip);
}

QString WindowedControl::toolTip() const {
    return m_widget ? m_widget->toolTip() : QString();
}

void WindowedControl::setAccessibleName(const QString& name) {
    if (m_widget)
        m_widget->setAccessibleName(name);
}

void WindowedControl::setAccessibleDescription(const QString& description) {
    if (m_widget)
        describe(m_widget, description);
}

void WindowedControl::setBackColor(const QColor& colour) {
    if (!m_widget)
        return;
    QPalette palette = m_widget->palette();
    palette.setColor(m_widget->backgroundRole(), colour);
    m_widget->setPalette(palette);
    if (!paintsOwnBackground())
        m_widget->setAutoFillBackground(true);
}

QColor WindowedControl::backColor() const {
    return m_widget ? m_widget->palette().color(m_widget->backgroundRole()) : QColor();
}

void WindowedControl::setForeColor(const QColor& colour) {
    if (!m_widget)
        return;
    QPalette palette = m_widget->palette();
    palette.setColor(m_widget->foregroundRole(), colour);
    m_widget->setPalette(palette);
}

QColor WindowedControl::foreColor() const {
    return m_widget ? m_widget->palette().color(m_widget->foregroundRole()) : QColor();
}

void WindowedControl::setFont(const FontSpec& font) {
    applyFont(resolveFont(font));
}

QFont WindowedControl::font() const {
    return m_widget ? m_widget->font() : QFont();
}

void WindowedControl::applyFont(const QFont& font) {
    if (m_widget)
        m_widget->setFont(font);
}

void WindowedControl::setCursor(const QCursor& cursor) {
    if (m_widget)
        m_widget->setCursor(cursor);
}

void WindowedControl::setFocus() {
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

void WindowedControl::setTabStop(bool stop) {
    if (!m_widget)
        return;
    const Qt::FocusPolicy policy = m_widget->focusPolicy();
    m_widget->setFocusPolicy(Qt::FocusPolicy(
        stop && policy != Qt::NoFocus ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void setTabOrder(const WindowedControl& first, const WindowedControl& second) {
    if (first.widget() && second.widget())
        QWidget::setTabOrder(first.widget(), second.widget());
}

void WindowedControl::zOrderBack() {
    if (m_widget)
        m_widget->lower();
}

QRect WindowedControl::pixelRect() const {
    return m_widget ? m_widget->geometry() : QRect();
}

QAccessibleInterface* WindowedControl::accessibleInterface() const {
    return m_widget ? QAccessible::queryAccessibleInterface(m_widget.data()) : nullptr;
}

void WindowedControl::applyGeometry() {
    if (!m_widget)
        return;
    const double dpi = logicalDpi(m_widget);
    m_widget->setGeometry(toPixels(left(), dpi), toPixels(top(), dpi),
                          std::max(0, toPixels(width(), dpi)),
                          std::max(0, toPixels(height(), dpi)));
}

} // namespace forms
