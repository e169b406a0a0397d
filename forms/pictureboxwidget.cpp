#include "pictureboxwidget.h"

#include "fatal.h"

#include <QMouseEvent>

namespace forms {

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QFrame(parent), m_client(new QWidget(this)) {
    setFrameStyle(QFrame::NoFrame);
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
