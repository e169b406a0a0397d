#pragma once
// The top-level widget behind a Form. It passes what the window system does to the form.

#include <QWidget>

#include <functional>

class QWindow;

namespace forms {

class FormWidget : public QWidget {
    Q_OBJECT
public:
    FormWidget();

    std::function<void(bool spontaneous)> resized;
    std::function<void(bool spontaneous)> moved;
    std::function<void()> stateChanged;
    std::function<bool()> closing; // false keeps the window open
    std::function<void()> aboutToShow;
    std::function<void()> exposed; // the window system shows (part of) the window

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void watchWindow();
    QWindow* m_watched = nullptr;
};

} // namespace forms
