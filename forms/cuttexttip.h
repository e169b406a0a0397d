#pragma once
// A text box whose text is wider than the box shows the whole text as its tooltip; while the
// text fits, the box shows no tooltip (or its own, when it has one).

namespace forms {

class TextBox;

void showCutTextAsTip(TextBox& box);

} // namespace forms
