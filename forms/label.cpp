#include "controls.h"

#include "twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextLine>

namespace forms {

Label::Label(Container& parent) : WindowlessControl(parent) {
    m_text.reset(m_caption, font(), container());
}

void Label::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    contentChanged();
    // A screen reader that has read the label (the count, the code, a verdict) hears it change.
    if (accessibleName().isEmpty())
        notifyAccessible(QAccessible::NameChanged);
}

void Label::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    repaint();
}

void Label::setTransparent(bool transparent) {
    m_transparent = transparent;
    repaint();
}

void Label::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    fit();
}

void Label::setWordWrap(bool wrap) {
    if (wrap != m_wordWrap) {
        m_wordWrap = wrap;
        contentChanged();
    } else {
        fit();
    }
}

void Label::setWidth(float twips) {
    Control::setWidth(twips);
    fit();
}

void Label::setHeight(float twips) {
    Control::setHeight(twips);
    fit();
}

int Label::textFlags() const {
    return int(m_alignment) | Qt::AlignTop | (m_wordWrap ? Qt::TextWordWrap : 0);
}

void Label::fontChanged() {
    contentChanged();
}

void Label::contentChanged() {
    m_text.reset(m_caption, font(), container());
    repaint();
    fit();
}

void Label::fit() {
    const double d = dpi();
    if (m_wordWrap) {
        // The label is exactly toPixels(width) wide, so this is the width it draws at.
        const int pixels = m_text.height(std::max(0, pixelRect().width()));
        Control::setHeight(static_cast<float>(toTwips(pixels, d)));
    } else if (m_autoSize) {
        const QSize size = QFontMetrics(font(), container()).size(Qt::TextSingleLine, m_caption);
        Control::setWidth(static_cast<float>(toTwips(size.width(), d)));
        Control::setHeight(static_cast<float>(toTwips(size.height(), d)));
    }
}

// The caption is drawn from the lines kept for measuring, placed as drawText places them: each
// line aligned on its own in the label's width, top-aligned. Re-shaping it with drawText on every
// paint is what made a repaint of the list slow. The container has clipped the painter to the
// label. A right-to-left or justified label is left to drawText.
void Label::paint(QPainter& painter) const {
    const QRect area = pixelRect();
    if (!m_transparent)
        painter.fillRect(area, backBrush());
    painter.setPen(foreColor());
    painter.setFont(font());
    const bool plain =
        container()->layoutDirection() == Qt::LeftToRight && !(m_alignment & Qt::AlignJustify);
    const QTextLayout* lines = plain ? m_text.lines(area.width(), m_wordWrap) : nullptr;
    if (lines == nullptr) {
        painter.drawText(area, textFlags(), m_caption);
        return;
    }
    for (int i = 0; i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        qreal x = 0;
        if (m_alignment & Qt::AlignRight)
            x = area.width() - line.horizontalAdvance();
        else if (m_alignment & Qt::AlignHCenter)
            x = (area.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, QPointF(area.left() + x, area.top()));
    }
}

void Label::clicked() {
    if (click)
        click();
}

QAccessible::Role Label::accessibleRole() const {
    return m_link ? QAccessible::Link : QAccessible::StaticText;
}

} // namespace forms
