/*
 * Ties a PictureBox to its PictureBoxWidget, passing on the widget's clicks and its client area.
 */
#include "forms/controls.h"

#include "forms/itemlayer.h"
#include "forms/pictureboxwidget.h"

namespace forms {

namespace {
// The unchecked cast holds because the constructor creates the widget as a PictureBoxWidget.
PictureBoxWidget* box(const WindowedControl& control) {
    return static_cast<PictureBoxWidget*>(control.widget());
}
} // namespace

PictureBox::PictureBox(Container& parent)
    : WindowedControl(new PictureBoxWidget(clientOf(parent))) {
    ItemLayer::of(client()); // before any interface is made for the client
    // click is looked up at the time of the click, so it may be set later.
    box(*this)->clicked = [this] {
        if (click)
            click();
    };
}

QWidget* PictureBox::client() const {
    const PictureBoxWidget* w = box(*this);
    return w ? w->client() : nullptr;
}

void PictureBox::setBorder(bool border) {
    if (PictureBoxWidget* w = box(*this))
        w->setBorder(border);
}

} // namespace forms
