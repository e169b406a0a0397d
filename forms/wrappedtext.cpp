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

// A caption with length variants (U+009C) is measured variant by variant; Qt does that best.
bool hasLengthVariants(const QString& text) {
    return text.contains(QChar(0x9c));
}

} // namespace

void WrappedText::reset(const QString& text, const QFont& font, QPaintDevice* device) {
    m_text = text;
    m_font = font;
    m_device = device;
    m_layout.reset();
    m_recent.fill(Entry{});
}

int WrappedText::height(int widthPixels) {
    const auto found = std::find_if(m_recent.begin(), m_recent.end(),
                                    [&](const Entry& e) { return e.width == widthPixels; });
    Entry entry = found != m_recent.end() ? *found : Entry{widthPixels, layOut(widthPixels)};
    // Move it to the front; the oldest falls out at the back.
    const auto last = found != m_recent.end() ? found : m_recent.end() - 1;
    std::move_backward(m_recent.begin(), last, last + 1);
    m_recent.front() = entry;
    return entry.height;
}

// The line loop of QPainter::drawText for a top-aligned, word-wrapped text: each line starts on
// a whole pixel, the font's leading between lines, the height rounded up to a whole pixel.
int WrappedText::layOut(int widthPixels) {
    ++m_measureCount;
    if (m_text.isEmpty() || hasLengthVariants(m_text)) {
        const QFontMetrics metrics(m_font, m_device);
        return metrics
            .boundingRect(QRect(0, 0, widthPixels, std::numeric_limits<int>::max() / 2), wrapFlags,
                          m_text)
            .height();
    }
    if (!m_layout) {
        m_layout = std::make_unique<QTextLayout>(asDrawn(m_text), m_font, m_device);
        m_layout->setCacheEnabled(true);
        QTextOption option;
        option.setAlignment(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        m_layout->setTextOption(option);
    }
    const qreal leading = QFontMetricsF(m_font, m_device).leading();
    const qreal lineWidth = std::max<qreal>(0, widthPixels);
    qreal height = -leading;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    m_layout->endLayout();
    return static_cast<int>(std::ceil(height));
}

} // namespace forms
