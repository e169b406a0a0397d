#include "window/designapply.h"

#include "forms/controls.h"

#include <QCursor>

namespace mervane::window::design {

namespace {

void place(forms::Control& control, const Rect& r) {
    control.setGeometry(r.left, r.top, r.width, r.height);
}

// A label and a text box take the same look, one drawn by its container, the other a widget.
template <class Control>
void applyLook(Control& control, const Look& look, const forms::FontSpec& defaultFont) {
    control.setFont(look.font.value_or(defaultFont));
    if (look.foreColor)
        control.setForeColor(*look.foreColor);
    if (look.backColor)
        control.setBackColor(*look.backColor);
    if (!look.toolTip.isEmpty())
        control.setToolTip(look.toolTip);
    // The forms layer has no cursor kinds of its own; Qt's standard shapes are the system cursors.
    if (look.cursor)
        control.setCursor(QCursor(*look.cursor));
}

} // namespace

void apply(forms::Label& label, const LabelDesign& design, const forms::FontSpec& defaultFont) {
    // Place first: a wrapping label measures its caption at the width it already has, and a
    // self-sizing one must have the last word on its size.
    place(label, design.place);
    applyLook(label, design.look, defaultFont);
    label.setAlignment(design.alignment);
    label.setTransparent(design.transparent);
    label.setWordWrap(design.wordWrap);
    label.setAutoSize(design.autoSize);
    label.setCaption(design.caption);
}

void apply(forms::PictureBox& box, const PictureBoxDesign& design) {
    place(box, design.place);
    box.setBorder(design.border);
    if (design.look.backColor)
        box.setBackColor(*design.look.backColor);
    if (design.look.cursor)
        box.setCursor(QCursor(*design.look.cursor));
}

void apply(forms::Shape& shape, const ShapeDesign& design) {
    place(shape, design.place);
    shape.setFillColor(design.fill);
}

void apply(forms::TextBox& box, const TextBoxDesign& design, const forms::FontSpec& defaultFont) {
    place(box, design.place);
    applyLook(box, design.look, defaultFont);
    box.setAlignment(design.alignment);
    box.setBorder(design.border);
    if (design.maxLength > 0)
        box.setMaxLength(design.maxLength);
}

void apply(forms::VScrollBar& bar, const ScrollBarDesign& design) {
    place(bar, design.place);
    bar.setMin(design.min);
    bar.setMax(design.max);
    bar.setSmallChange(design.smallChange);
    bar.setLargeChange(design.largeChange);
}

} // namespace mervane::window::design
