/*
 * Twips are the record and pixels are derived from them, never read back into them. A setter
 * stores its side, then applyGeometry() places the widget by pixelsIn(). Colours and fonts have no
 * copy here: the getters ask the widget's own palette and font.
 */
#include "forms/control.h"

#include "forms/fonts.h"
#include "forms/twips.h"

#include <QAccessible>
#include <QCursor>

#include <algorithm>

namespace forms {

void Control::setGeometry(float left, float top, float width, float height) {
    // Stored directly, so nothing moves yet; setWidth() and setHeight() apply the new position
    // along with the size.
    m_left = left;
    m_top = top;
    setWidth(width); // through the override, so that a wrapping label measures once
    setHeight(height);
}

QRect Control::pixelsIn(const QWidget& container) const {
    // At 96 dpi a pixel is 15 twips, so a left of 150 inside a 2-pixel border lands at 12.
    // Position and size are rounded separately: left 22 and width 22 give 1 and 1, though 44 twips
    // alone would give 3.
    const double dpi = logicalDpi(&container);
    const QPoint origin = container.contentsRect().topLeft();
    return {toPixels(left(), dpi) + origin.x(), toPixels(top(), dpi) + origin.y(),
            std::max(0, toPixels(width(), dpi)), std::max(0, toPixels(height(), dpi))};
}

void WindowedControl::setBackColor(const QColor& colour) {
    QPalette palette = m_widget->palette();
    palette.setColor(m_widget->backgroundRole(), colour);
    m_widget->setPalette(palette);
    // Without this a plain child widget would not paint its background colour.
    m_widget->setAutoFillBackground(true);
}

QColor WindowedControl::backColor() const {
    return m_widget->palette().color(m_widget->backgroundRole());
}

void WindowedControl::setForeColor(const QColor& colour) {
    QPalette palette = m_widget->palette();
    palette.setColor(m_widget->foregroundRole(), colour);
    m_widget->setPalette(palette);
}

QColor WindowedControl::foreColor() const {
    return m_widget->palette().color(m_widget->foregroundRole());
}

void WindowedControl::setFont(const FontSpec& font) {
    m_widget->setFont(resolveFont(font, m_widget));
}

void WindowedControl::setBold(bool bold) {
    // A weight already on the wanted side is kept: DemiBold counts as bold and is not raised to
    // Bold.
    if (isBold() == bold)
        return;
    QFont changed = m_widget->font();
    changed.setWeight(bold ? QFont::Bold : QFont::Normal);
    m_widget->setFont(changed);
}

bool WindowedControl::isBold() const {
    return m_widget->font().weight() >= QFont::DemiBold;
}

void WindowedControl::setTabStop(bool stop) {
    // Only the Tab bit changes, so clicking still gives focus: StrongFocus (11) becomes 10 without
    // the stop, and 11 again with it.
    const Qt::FocusPolicy policy = m_widget->focusPolicy();
    m_widget->setFocusPolicy(Qt::FocusPolicy(
        stop && policy != Qt::NoFocus ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void setTabOrder(const WindowedControl& first, const WindowedControl& second) {
    QWidget::setTabOrder(first.widget(), second.widget());
}

void WindowedControl::zOrderBack() {
    m_widget->lower();
}

QRect WindowedControl::pixelRect() const {
    return m_widget->geometry();
}

QAccessibleInterface* WindowedControl::accessibleInterface() const {
    return QAccessible::queryAccessibleInterface(m_widget);
}

void WindowedControl::applyGeometry() {
    // A widget without a parent is not moved; its twips are just stored.
    if (const QWidget* container = m_widget->parentWidget())
        m_widget->setGeometry(pixelsIn(*container));
}

} // namespace forms
