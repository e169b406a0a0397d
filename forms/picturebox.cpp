#include "forms/controls.h"

#include "forms/accessible.h"
#include "forms/fatal.h"
#include "forms/itemlayer.h"

#include <QMouseEvent>

namespace forms {

// A picture box paints its whole area in its back colour, given or not. That makes it opaque to
// Qt: a repaint of the window leaves its valid contents alone, and moving it (the list, as it
// scrolls) shifts the pixels already drawn and paints only the strip that comes into view.
PictureBox::PictureBox(Container& parent) : Windowed(parent.client()) {
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
    makeAccessibleContainer(*this);
}

QWidget* PictureBox::client() const {
    if (m_client == nullptr) {
        m_client = new QWidget(const_cast<PictureBox*>(this));
        m_client->setGeometry(contentsRect());
        ItemLayer::of(m_client);
        makeAccessibleContainer(*m_client); // before it shows: Qt would build its own
        if (isVisible())
            m_client->show(); // as the box's other children shown with it
    }
    return m_client;
}

void PictureBox::setBorder(bool border) {
    // One sunken line, drawn inside the box's own size.
    setFrameStyle(border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(1);
    if (m_client != nullptr)
        m_client->setGeometry(contentsRect());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (m_client != nullptr)
        m_client->setGeometry(contentsRect());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runHandler(click);
}

} // namespace forms
