#include "wrappedtext.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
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
    m_layout.reset();
    m_lineWidth = -1;
    m_recent.fill(Entry{});
}

// An empty caption has the height of one line, and a caption with length variants (U+009C) is
// measured variant by variant; Qt does both best.
bool WrappedText::drawnByQt() const {
    return m_text.isEmpty() || m_text.contains(QChar(0x9c));
}

int WrappedText::height(int widthPixels) {
    const auto found = std::find_if(m_recent.begin(), m_recent.end(),
                                    [&](const Entry& e) { return e.width == widthPixels; });
    Entry entry;
    if (found == m_recent.end()) {
        ++m_measureCount;
        entry = {widthPixels, 0};
        if (drawnByQt()) {
            const QFontMetrics metrics(m_font, m_device);
            entry.height =
                metrics
                    .boundingRect(QRect(0, 0, widthPixels, std::numeric_limits<int>::max() / 2),
                                  wrapFlags, m_text)
                    .height();
        } else {
            entry.height = breakLines(std::max<qreal>(0, widthPixels));
        }
    } else {
        entry = *found;
    }
    // Move it to the front; the oldest falls out at the back.
    const auto last = found != m_recent.end() ? found : m_recent.end() - 1;
    std::move_backward(m_recent.begin(), last, last + 1);
    m_recent.front() = entry;
    return entry.height;
}

const QTextLayout* WrappedText::lines(int widthPixels, bool wordWrap) {
    if (drawnByQt())
        return nullptr;
    const qreal lineWidth = wordWrap ? std::max<qreal>(0, widthPixels) : unboundedLineWidth;
    if (lineWidth != m_lineWidth)
        breakLines(lineWidth);
    return m_layout.get();
}

QTextLayout& WrappedText::layout() {
    if (!m_layout) {
        m_layout = std::make_unique<QTextLayout>(asDrawn(m_text), m_font, m_device);
        m_layout->setCacheEnabled(true);
        QTextOption option;
        // drawText aligns each line itself and lays out in the painter's direction.
        option.setAlignment(Qt::AlignLeft);
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::WordWrap);
        m_layout->setTextOption(option);
    }
    return *m_layout;
}

// The line loop of QPainter::drawText for a top-aligned text: each line starts on a whole pixel,
// the font's leading between lines, the height rounded up to a whole pixel.
int WrappedText::breakLines(qreal lineWidth) {
    QTextLayout& text = layout();
    const qreal leading = QFontMetricsF(m_font, m_device).leading();
    qreal height = -leading;
    text.beginLayout();
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    text.endLayout();
    m_lineWidth = lineWidth;
    return static_cast<int>(std::ceil(height));
}

} // namespace forms
