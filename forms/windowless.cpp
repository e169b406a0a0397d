/*
 * Keeps the state of a control that has no window and turns changes to its look into repaints of
 * m_rect, the rectangle applyGeometry last stored. Whatever needs the container goes through
 * m_layer, which becomes null once the layer is destroyed; setters then still store their value
 * but paint nothing. A colour or font never set here is looked up in the container on each call,
 * so it follows the container's current one.
 */
#include "forms/windowless.h"

#include "forms/accessible.h"
#include "forms/fonts.h"
#include "forms/itemlayer.h"
#include "forms/twips.h"

#include <algorithm>

namespace forms {

WindowlessControl::WindowlessControl(Container& parent) : m_layer(ItemLayer::of(parent.client())) {
    m_layer->add(this);
}

// The container paints what lay under the item again. It may have gone first (a picture box
// destroyed before the labels in it); QPointer tells.
WindowlessControl::~WindowlessControl() {
    // Non-zero only once accessibleInterface() has registered an interface made from this object,
    // which must not outlive it.
    if (m_accessibleId != 0)
        QAccessible::deleteAccessibleInterface(m_accessibleId);
    if (m_layer) {
        if (isVisible())
            m_layer->repaint(m_rect);
        m_layer->remove(this);
    }
}

QWidget* WindowlessControl::container() const {
    return m_layer ? m_layer->client() : nullptr;
}

double WindowlessControl::dpi() const {
    return logicalDpi(container());
}

void WindowlessControl::repaint() const {
    if (m_layer && isVisible())
        m_layer->repaint(m_rect);
}

void WindowlessControl::applyGeometry() {
    const QWidget* client = container();
    if (client == nullptr)
        return;
    const QRect moved = pixelsIn(*client);
    if (moved == m_rect)
        return;
    // Two repaints, one on each side of the assignment: the first clears the old place, the second
    // draws the new one.
    repaint();
    m_rect = moved;
    repaint();
}

void WindowlessControl::setVisible(bool visible) {
    m_visible = visible;
    // Goes to the layer directly because repaint() does nothing for a hidden item, and hiding must
    // still clear its pixels.
    if (m_layer)
        m_layer->repaint(m_rect);
}

void WindowlessControl::setBold(bool bold) {
    if (isBold() == bold)
        return;
    // This may be the container's font; applyFont stores the copy as the item's own, so later font
    // changes in the container no longer reach it.
    QFont changed = font();
    changed.setWeight(bold ? QFont::Bold : QFont::Normal);
    applyFont(changed);
}

bool WindowlessControl::isBold() const {
    // DemiBold already counts as bold, so setBold(true) leaves such a font as it is, while
    // setBold(false) takes it to Normal.
    return font().weight() >= QFont::DemiBold;
}

void WindowlessControl::setToolTip(const QString& tip) {
    m_toolTip = tip;
}

void WindowlessControl::setBackColor(const QColor& colour) {
    m_back = colour;
    repaint();
}

// Unless given its own, the container's colour, as a child widget inherits its parent's palette.
QBrush WindowlessControl::backBrush() const {
    return m_back ? QBrush(*m_back) : containerBrush(&QWidget::backgroundRole);
}

QColor WindowlessControl::backColor() const {
    return backBrush().color();
}

void WindowlessControl::setForeColor(const QColor& colour) {
    m_fore = colour;
    repaint();
}

QColor WindowlessControl::foreColor() const {
    return m_fore ? *m_fore : containerBrush(&QWidget::foregroundRole).color();
}

QBrush WindowlessControl::containerBrush(QPalette::ColorRole (QWidget::*role)() const) const {
    const QWidget* client = container();
    // The role is asked of the widget itself, so a client with a changed background role is
    // matched. With no container the result is a default brush, which paints nothing and whose
    // colour is black.
    return client ? client->palette().brush((client->*role)()) : QBrush();
}

void WindowlessControl::setFont(const FontSpec& font) {
    applyFont(resolveFont(font, container()));
}

QFont WindowlessControl::font() const {
    if (m_font)
        return *m_font;
    const QWidget* client = container();
    return client ? client->font() : QFont();
}

void WindowlessControl::applyFont(const QFont& font) {
    // An unset m_font equals no font, so the first one is stored even if it matches the
    // container's.
    if (m_font == font)
        return;
    m_font = font;
    // Called after the assignment, so an override that asks font() gets the new one.
    fontChanged();
    repaint();
}

void WindowlessControl::setCursor(const QCursor& cursor) {
    m_cursor = cursor;
    if (m_layer)
        m_layer->trackCursor();
}

void WindowlessControl::zOrderBack() {
    if (m_layer)
        m_layer->toBack(this);
}

// Read afresh whenever a screen reader asks; no change is sent (see forms::describe).
void WindowlessControl::setAccessibleName(const QString& name) {
    m_accessibleName = name;
}

void WindowlessControl::setAccessibleDescription(const QString& description) {
    m_accessibleDescription = description;
}

QAccessibleInterface* WindowlessControl::accessibleInterface() const {
    if (m_accessibleId == 0)
        m_accessibleId = QAccessible::registerAccessibleInterface(
            makeItemAccessible(const_cast<WindowlessControl*>(this)));
    return QAccessible::accessibleInterface(m_accessibleId);
}

} // namespace forms
