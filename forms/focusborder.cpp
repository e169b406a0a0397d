#include "forms/focusborder.h"

#include "forms/controls.h"

#include <QFrame>
#include <QPalette>

namespace forms {

void setBorderHighlighted(PictureBox& box, bool highlighted) {
    auto* frame = qobject_cast<QFrame*>(box.widget());
    if (frame == nullptr)
        return;
    // A plain box is drawn in the foreground colour, a sunken panel in the light and dark ones;
    // both one line wide, so the contents keep their place.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Active, QPalette::Highlight));
    frame->setPalette(palette);
    frame->setFrameStyle(highlighted ? QFrame::Box | QFrame::Plain
                                     : QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
}

} // namespace forms
