#pragma once
// A caption laid out as QPainter::drawText lays it out, top-aligned (and QFontMetrics::boundingRect
// measures it): its height word-wrapped at a width, and the lines themselves for painting. The
// caption is shaped once and kept, so that measuring at another width only breaks the lines
// again and painting shapes nothing; the heights of the last few widths measured are remembered,
// as a window that is resized to and fro comes back to them.

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <array>
#include <memory>

class QPaintDevice;

namespace forms {

class WrappedText {
public:
    // Forgets every measure and every line: the caption or the font has changed. device: whose
    // dpi the font is measured at (the widget that draws it).
    void reset(const QString& text, const QFont& font, QPaintDevice* device);

    // Height in pixels, word-wrapped; counts the widths it really had to lay out.
    int height(int widthPixels);
    int measureCount() const { return m_measureCount; }

    // The lines as drawText places them in a rectangle widthPixels wide, word-wrapped or on
    // unbounded lines, each at x = 0 (the painter aligns each line itself). Null when there is
    // nothing to draw or when only drawText can lay the caption out (length variants).
    const QTextLayout* lines(int widthPixels, bool wordWrap);

private:
    bool drawnByQt() const;
    QTextLayout& layout();
    int breakLines(qreal lineWidth);

    struct Entry {
        int width = -1;
        int height = 0;
    };
    std::array<Entry, 4> m_recent{}; // most recent first
    QString m_text;
    QFont m_font;
    QPaintDevice* m_device = nullptr;
    std::unique_ptr<QTextLayout> m_layout; // shaped on first use after a reset
    qreal m_lineWidth = -1;                // what m_layout's lines are broken at; -1: none yet
    int m_measureCount = 0;
};

} // namespace forms
