#pragma once
// Puts a control into its design state from the design description.

#include "window/design.h"

namespace forms {
class Label;
class PictureBox;
class Shape;
class TextBox;
class VScrollBar;
} // namespace forms

namespace mervane::window::design {

// defaultFont: the window's font, for controls whose design names none.
void apply(forms::Label& label, const LabelDesign& design, const forms::FontSpec& defaultFont);
void apply(forms::PictureBox& box, const PictureBoxDesign& design);
void apply(forms::Shape& shape, const ShapeDesign& design);
void apply(forms::TextBox& box, const TextBoxDesign& design, const forms::FontSpec& defaultFont);
void apply(forms::VScrollBar& bar, const ScrollBarDesign& design);

} // namespace mervane::window::design
