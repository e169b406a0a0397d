#pragma once
// The look the window's design was drawn against, whatever the desktop's theme. The design gives
// most controls their own colours and fonts and leaves the rest to the system (the text colour,
// the fields' background, the scroll bar), which it expects light: under a dark desktop theme
// the dialogue would turn near-white on the design's pale backgrounds.

class QObject;
class QPalette;
class QStyle;

namespace forms {

// Makes the application's font, palette and style the classic ones. Called before any control
// is built, so that no control is laid out with another font first and the application's own
// default font is never opened.
void useClassicLook();

// Qt's own light palette, the one it shows when no desktop theme speaks, every role set so that
// no theme fills one in.
QPalette classicPalette();

// The style that draws the scroll bar: the classic Windows one, which paints its arrows, groove
// and thumb directly. Fusion renders them through cached images and Qt's thread pool, at every
// repaint of the window several times the cost of all the rest. Owned by `owner`.
QStyle* scrollBarStyle(QObject* owner);

} // namespace forms
