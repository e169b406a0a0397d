#pragma once
// The window started and active, for tests of scrolling, focus and the wheel.

#include "windowfixture.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <vector>

namespace mervane::window::testing {

// The scroll value at each repaint of the window: one entry per step of a glide.
class ValueAtEachPaint : public QObject {
public:
    explicit ValueAtEachPaint(const FrmTalbry& window);
    ~ValueAtEachPaint() override;
    std::vector<qint16> values;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const FrmTalbry& m_window;
};

// What the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class NavigationTest : public WindowTest {
protected:
    // Started, shown and active, so that focus changes are real ones.
    FrmTalbry& startActive(QSizeF screen = LargeScreen);
    // No field has the focus afterwards (the one that had it is judged, as on leaving it).
    void clearFocus();
    // The window height at which the layout sets this scroll maximum, at the current width.
    float heightForMaximum(qint16 maximum) const;
    // A wheel event at the widget's centre, sent as the window system would deliver it there.
    static void sendWheel(QWidget* widget, int amount);
};

} // namespace mervane::window::testing
