#pragma once
// The widget behind a PictureBox: an optional sunken border, and inside it the client widget
// that holds the box's controls.

#include <QFrame>

#include <functional>

namespace forms {

class PictureBoxWidget : public QFrame {
    Q_OBJECT
public:
    explicit PictureBoxWidget(QWidget* parent);

    QWidget* client() const { return m_client; }
    void setBorder(bool border);

    std::function<void()> clicked;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeClient();
    QWidget* m_client;
};

} // namespace forms
