#include "forms/pictureboxwidget.h"

#include "forms/fatal.h"

#include <QMouseEvent>

namespace forms {

// A picture box paints its whole area in its back colour, given or not. That makes it opaque to
// Qt: a repaint of the window leaves its valid contents alone, and moving it (the list, as it
// scrolls) shifts the pixels already drawn and paints only the strip that comes into view.
PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QFrame(parent), m_client(new QWidget(this)) {
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void PictureBoxWidget::setBorder(bool border) {
    // One sunken line, drawn inside the box's own size.
    setFrameStyle(border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(1);
    placeClient();
}

void PictureBoxWidget::placeClient() {
    m_client->setGeometry(contentsRect());
}

void PictureBoxWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeClient();
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runHandler(clicked);
}

} // namespace forms
