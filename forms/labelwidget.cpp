#include "labelwidget.h"

#include "fatal.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextLine>

namespace forms {

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {
    m_wrapped.reset(m_caption, font(), this);
}

void LabelWidget::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    contentChanged();
    // A screen reader that has read the label (the count, the code, a verdict) hears it change.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void LabelWidget::setAlignment(Qt::Alignment horizontal) {
    m_alignment = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

void LabelWidget::setTransparent(bool transparent) {
    m_transparent = transparent;
    update();
}

void LabelWidget::setWordWrap(bool wrap) {
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    contentChanged();
}

int LabelWidget::textFlags() const {
    return int(m_alignment) | Qt::AlignTop | (m_wordWrap ? Qt::TextWordWrap : 0);
}

int LabelWidget::wrappedHeight(int widthPixels) const {
    return m_wrapped.height(widthPixels);
}

QSize LabelWidget::singleLineSize() const {
    const QFontMetrics metrics(font(), this);
    return metrics.size(Qt::TextSingleLine, m_caption);
}

void LabelWidget::contentChanged() {
    m_wrapped.reset(m_caption, font(), this);
    update();
    if (measureAgain)
        measureAgain();
}

// The caption is drawn from the lines kept for measuring, placed as drawText places them: each
// line aligned on its own in the label's width, top-aligned. Re-shaping it with drawText on every
// paint is what made a repaint of the list slow. The painter is already clipped to the label, as
// drawText would clip it. A right-to-left or justified label is left to drawText.
void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), palette().brush(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    const bool plain = layoutDirection() == Qt::LeftToRight && !(m_alignment & Qt::AlignJustify);
    const QTextLayout* lines = plain ? m_wrapped.lines(width(), m_wordWrap) : nullptr;
    if (lines == nullptr) {
        painter.drawText(rect(), textFlags(), m_caption);
        return;
    }
    for (int i = 0; i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        qreal x = 0;
        if (m_alignment & Qt::AlignRight)
            x = width() - line.horizontalAdvance();
        else if (m_alignment & Qt::AlignHCenter)
            x = (width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, QPointF(x, 0));
    }
}

void LabelWidget::changeEvent(QEvent* event) {
    // Font changes come from setFont, setBold and from the parent's font alike.
    if (event->type() == QEvent::FontChange)
        contentChanged();
    QWidget::changeEvent(event);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runHandler(clicked);
}

} // namespace forms
