#pragma once
// A picture box's border drawn in the highlight colour, to show that the control it frames has
// the focus. The border keeps its width and place: nothing inside or around the box moves.

namespace forms {

class PictureBox;

// The box must have its standard border; off gives that border back.
void setBorderHighlighted(PictureBox& box, bool highlighted);

} // namespace forms
