#include "forms/wrappedtext.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace forms {

namespace {

constexpr int wrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// The width drawText gives each line of a caption it does not wrap.
constexpr qreal unboundedLineWidth = 0x01000000;

// What drawText does to a caption before it lays it out: carriage returns and tabs (tabs are not
// expanded here) become spaces, line feeds break the line.
QString asDrawn(QString text) {
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return text;
}

} // namespace

void WrappedText::reset(const QString& text, const QFont& font, QPaintDevice* device) {
    m_text = text;
    m_font = font;
    m_device = device;
    for (Entry& entry : m_recent)
        entry = Entry{};
}

// An empty caption has the height of one line, and a caption with length variants (U+009C) is
// measured variant by variant; Qt does both best.
bool WrappedText::drawnByQt() const {
    return m_text.isEmpty() || m_text.contains(QChar(0x9c));
}

WrappedText::Entry& WrappedText::at(qreal lineWidth) {
    auto found = std::find_if(m_recent.begin(), m_recent.end(),
                              [&](const Entry& e) { return e.lineWidth == lineWidth; });
    if (found == m_recent.end()) {
        found = m_recent.end() - 1; // the oldest makes way
        found->lineWidth = lineWidth;
        layOut(*found);
        ++m_measureCount;
    }
    // Move it to the front.
    std::rotate(m_recent.begin(), found, found + 1);
    return m_recent.front();
}

int WrappedText::height(int widthPixels) {
    return at(std::max<qreal>(0, widthPixels)).height;
}

const QTextLayout* WrappedText::lines(int widthPixels, bool wordWrap) {
    if (drawnByQt())
        return nullptr;
    return at(wordWrap ? std::max<qreal>(0, widthPixels) : unboundedLineWidth).layout.get();
}

// The line loop of QPainter::drawText for a top-aligned text: each line starts on a whole pixel,
// the font's leading between lines, the height rounded up to a whole pixel.
void WrappedText::layOut(Entry& entry) const {
    if (drawnByQt()) {
        entry.layout.reset();
        const QFontMetrics metrics(m_font, m_device);
        const int width = static_cast<int>(std::min<qreal>(entry.lineWidth, INT_MAX / 2));
        entry.height = metrics
                           .boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2),
                                         wrapFlags, m_text)
                           .height();
        return;
    }
    // A recycled entry keeps its text object: the same caption in the same font.
    if (!entry.layout) {
        entry.layout = std::make_unique<QTextLayout>(asDrawn(m_text), m_font, m_device);
        entry.layout->setCacheEnabled(true);
        QTextOption option;
        // drawText aligns each line itself and lays out in the painter's direction.
        option.setAlignment(Qt::AlignLeft);
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::WordWrap);
        entry.layout->setTextOption(option);
    }
    QTextLayout& text = *entry.layout;

    const qreal leading = QFontMetricsF(m_font, m_device).leading();
    qreal height = -leading;
    text.beginLayout();
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        line.setLineWidth(entry.lineWidth);
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    text.endLayout();
    entry.height = static_cast<int>(std::ceil(height));
}

} // namespace forms
