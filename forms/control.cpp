#include "control.h"

#include "fonts.h"
#include "twips.h"

#include <QCursor>

#include <algorithm>

namespace forms {

Control::Control(QWidget* widget) : m_widget(widget) {}

// The container usually goes first and takes its child widgets with it; QPointer tells.
Control::~Control() {
    delete m_widget.data();
}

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

void Control::applyVisible(bool visible) {
    if (m_widget)
        m_widget->setVisible(visible);
}

void Control::setEnabled(bool enabled) {
    if (m_widget)
        m_widget->setEnabled(enabled);
}

void Control::setToolTip(const QString& tip) {
    if (m_widget)
        m_widget->setToolTip(tip);
}

QString Control::toolTip() const {
    return m_widget ? m_widget->toolTip() : QString();
}

void Control::setAccessibleName(const QString& name) {
    if (m_widget)
        m_widget->setAccessibleName(name);
}

void Control::setAccessibleDescription(const QString& description) {
    if (m_widget)
        m_widget->setAccessibleDescription(description);
}

void Control::setBackColor(const QColor& colour) {
    if (!m_widget)
        return;
    QPalette palette = m_widget->palette();
    palette.setColor(m_widget->backgroundRole(), colour);
    m_widget->setPalette(palette);
    if (!paintsOwnBackground())
        m_widget->setAutoFillBackground(true);
}

QColor Control::backColor() const {
    return m_widget ? m_widget->palette().color(m_widget->backgroundRole()) : QColor();
}

void Control::setForeColor(const QColor& colour) {
    if (!m_widget)
        return;
    QPalette palette = m_widget->palette();
    palette.setColor(m_widget->foregroundRole(), colour);
    m_widget->setPalette(palette);
}

QColor Control::foreColor() const {
    return m_widget ? m_widget->palette().color(m_widget->foregroundRole()) : QColor();
}

void Control::setFont(const FontSpec& font) {
    if (m_widget)
        m_widget->setFont(resolveFont(font));
}

void Control::setBold(bool bold) {
    if (!m_widget || isBold() == bold)
        return;
    QFont font = m_widget->font();
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    m_widget->setFont(font);
}

bool Control::isBold() const {
    return m_widget && m_widget->font().weight() >= QFont::DemiBold;
}

void Control::setCursor(const QCursor& cursor) {
    if (m_widget)
        m_widget->setCursor(cursor);
}

void Control::setFocus() {
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

void Control::setTabStop(bool stop) {
    if (!m_widget)
        return;
    const Qt::FocusPolicy policy = m_widget->focusPolicy();
    m_widget->setFocusPolicy(Qt::FocusPolicy(
        stop && policy != Qt::NoFocus ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void setTabOrder(const Control& first, const Control& second) {
    if (first.widget() && second.widget())
        QWidget::setTabOrder(first.widget(), second.widget());
}

void Control::zOrderBack() {
    if (m_widget)
        m_widget->lower();
}

void Control::applyGeometry() {
    if (!m_widget)
        return;
    const double dpi = logicalDpi(m_widget);
    m_widget->setGeometry(toPixels(m_left, dpi), toPixels(m_top, dpi),
                          std::max(0, toPixels(m_width, dpi)),
                          std::max(0, toPixels(m_height, dpi)));
}

QWidget* Control::clientOf(Container& parent) {
    return parent.client();
}

} // namespace forms
