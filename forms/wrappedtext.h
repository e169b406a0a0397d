#pragma once
// A caption laid out as QPainter::drawText lays it out, top-aligned (and QFontMetrics::boundingRect
// measures it): its height word-wrapped at a width, and the lines themselves for painting.
//
// QTextLayout shapes the whole text again each time its lines are broken anew (beginLayout
// throws the shaped glyphs away), so a new width costs a shaping. What is kept is one laid-out
// text per width for the last few widths: the lines that measured a width are the lines drawn at
// it, a paint shapes nothing, and a window resized to and fro comes back to widths it has.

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
    struct Entry {
        qreal lineWidth = -1; // -1: free
        int height = 0;
        std::unique_ptr<QTextLayout> layout; // null when drawText lays the caption out
    };

    bool drawnByQt() const;
    // The entry for a line width, laid out now if it is not among the recent ones; it becomes
    // the most recent.
    Entry& at(qreal lineWidth);
    void layOut(Entry& entry) const;

    std::array<Entry, 4> m_recent{}; // most recent first
    QString m_text;
    QFont m_font;
    QPaintDevice* m_device = nullptr;
    int m_measureCount = 0;
};

} // namespace forms
