#pragma once
// The widget behind a Label. It paints its caption itself with the very flags and font it
// measures with, so that the height it reports for a width is the height it draws at that width.

#include "wrappedtext.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace forms {

class LabelWidget : public QWidget {
    Q_OBJECT
public:
    explicit LabelWidget(QWidget* parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setAlignment(Qt::Alignment horizontal);
    void setTransparent(bool transparent);
    void setWordWrap(bool wrap);

    // Height in pixels of the caption wrapped at widthPixels; the answers for the last few widths
    // are kept until the caption or the font changes.
    int wrappedHeight(int widthPixels) const;
    // Size in pixels of the caption on one line.
    QSize singleLineSize() const;

    // Called when the caption or the font has changed, to size the label again.
    std::function<void()> measureAgain;
    std::function<void()> clicked;

    int measureCount() const { return m_wrapped.measureCount(); } // for tests of the cache

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int textFlags() const;
    void contentChanged();

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_transparent = false;
    bool m_wordWrap = false;
    mutable WrappedText m_wrapped;
};

} // namespace forms
