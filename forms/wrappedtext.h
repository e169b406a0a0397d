#pragma once
// The height of a caption word-wrapped at a width, as QPainter::drawText lays it out with
// Qt::TextWordWrap (and QFontMetrics::boundingRect measures it). The caption is shaped once and
// kept, so that measuring at another width only breaks the lines again; the last few widths
// measured are remembered, as a window that is resized to and fro comes back to them.

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <array>
#include <memory>

class QPaintDevice;

namespace forms {

class WrappedText {
public:
    // Forgets every measure: the caption or the font has changed. device: whose dpi the font is
    // measured at (the widget that draws it).
    void reset(const QString& text, const QFont& font, QPaintDevice* device);

    // Height in pixels, top-aligned; counts the widths it really had to lay out.
    int height(int widthPixels);
    int measureCount() const { return m_measureCount; }

private:
    int layOut(int widthPixels);

    struct Entry {
        int width = -1;
        int height = 0;
    };
    std::array<Entry, 4> m_recent{}; // most recent first
    QString m_text;
    QFont m_font;
    QPaintDevice* m_device = nullptr;
    std::unique_ptr<QTextLayout> m_layout; // shaped on first use after a reset
    int m_measureCount = 0;
};

} // namespace forms
