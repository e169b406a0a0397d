/*
 * Draws a windowless caption, sizes the label to it and, if asked, lets its text be selected. The
 * laid-out lines kept in m_text serve measuring, painting and finding the character under the
 * mouse, so a new caption, font or wrap mode goes through contentChanged(), which resets them,
 * drops the selection and calls fit(). Mouse and menu events arrive from ItemLayer and are passed
 * to m_selection, which stays null until setSelectable().
 */
#include "forms/controls.h"

#include "forms/labelselection.h"
#include "forms/twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>
#include <QTextLine>

namespace forms {

Label::Label(Container& parent) : WindowlessControl(parent) {
    // setCaption() returns early for an unchanged caption, so a label left empty depends on this
    // reset for its font.
    m_text.reset(m_caption, font(), container());
}

Label::~Label() = default;

void Label::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    contentChanged();
}

void Label::setAlignment(Qt::Alignment alignment) {
    // Vertical flags are dropped here; textFlags() puts the text at the top.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    repaint();
}

void Label::setTransparent(bool transparent) {
    m_transparent = transparent;
    repaint();
}

void Label::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    // Switching it off leaves the label at its present size, since fit() then changes nothing
    // unless wrapping is on.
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
    // A wrapped label gets a new height for this width; an unwrapped auto-sized one goes back to
    // the width of its text.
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
    // The selection holds character positions in the old caption, which mean nothing in the new
    // one.
    if (m_selection)
        m_selection->clear();
    repaint();
    fit();
}

void Label::fit() {
    const double d = dpi();
    // Wrapping takes precedence over auto-size: the width is kept and only the height follows the
    // text.
    if (m_wordWrap) {
        // The label is exactly toPixels(width) wide, so this is the width it draws at.
        const int pixels = m_text.height(std::max(0, pixelRect().width()));
        // The base setters are named explicitly because Label's own call fit() and would recurse
        // without end.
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
    const bool selected = m_selection && !m_selection->isEmpty();
    for (int i = 0; i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        // The top is the same for every line, as each QTextLine carries its own y within the
        // layout.
        const QPointF at(area.left() + lineX(line), area.top());
        line.draw(&painter, at);
        if (selected)
            paintSelection(painter, line, at);
    }
}

// Each line aligned on its own in the label's width.
qreal Label::lineX(const QTextLine& line) const {
    const int width = pixelRect().width();
    if (m_alignment & Qt::AlignRight)
        return width - line.horizontalAdvance();
    if (m_alignment & Qt::AlignHCenter)
        return (width - line.horizontalAdvance()) / 2;
    return 0;
}

// The selected part of a line in the system's highlight colours, over the line as drawn.
void Label::paintSelection(QPainter& painter, const QTextLine& line, QPointF at) const {
    // The part of the selection on this line: selection 5 to 12 on a line holding 8 to 20 gives 8
    // to 12. A line outside it ends with from >= to.
    const int from = std::max(m_selection->start(), line.textStart());
    const int to = std::min(m_selection->end(), line.textStart() + line.textLength());
    if (from >= to)
        return;
    const qreal left = line.cursorToX(from);
    const qreal right = line.cursorToX(to);
    const QRectF band(at.x() + left, at.y() + line.y(), right - left, line.height());
    const QPalette& palette = container()->palette();
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    painter.fillRect(band, palette.brush(QPalette::Highlight));
    painter.setPen(palette.color(QPalette::HighlightedText));
    // The whole line is drawn again under the clip, not just the selected substring, so the glyphs
    // stay exactly where they were.
    line.draw(&painter, at);
    painter.restore();
}

void Label::setSelectable(const QString& copyText) {
    m_selection = std::make_unique<LabelSelection>(*this, copyText);
    setCursor(Qt::IBeamCursor);
}

QString Label::selectedText() const {
    return m_selection ? m_selection->selectedText() : QString();
}

void Label::selectAll() {
    // Taken as a double click, which selects the whole caption and ignores the point.
    if (m_selection)
        m_selection->mouseDown(QPoint(), true);
}

int Label::cursorAt(QPoint at) const {
    const QRect area = pixelRect();
    const QTextLayout* lines = m_text.lines(area.width(), m_wordWrap);
    if (lines == nullptr || lines->lineCount() == 0)
        return 0;
    const qreal y = at.y() - area.top();
    QTextLine line = lines->lineAt(lines->lineCount() - 1);
    for (int i = 0; i < lines->lineCount(); ++i) {
        if (y < lines->lineAt(i).naturalTextRect().bottom()) {
            line = lines->lineAt(i);
            break;
        }
    }
    // Takes off the offset that paint() adds, giving an x relative to the line.
    return line.xToCursor(at.x() - area.left() - lineX(line));
}

void Label::mouseDown(QPoint at, bool doubleClick) {
    if (m_selection)
        m_selection->mouseDown(at, doubleClick);
}

void Label::mouseDrag(QPoint at) {
    if (m_selection)
        m_selection->mouseDrag(at);
}

bool Label::contextMenu(QPoint globalPos) {
    if (!m_selection)
        return false;
    m_selection->contextMenu(globalPos);
    return true;
}

void Label::clicked() {
    if (click)
        click();
}

QAccessible::Role Label::accessibleRole() const {
    return m_link ? QAccessible::Link : QAccessible::StaticText;
}

} // namespace forms
